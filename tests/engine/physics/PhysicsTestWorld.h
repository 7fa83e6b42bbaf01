#pragma once
// A runtime with a physics world and helpers that make small worlds of colliders.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace engine::test {

struct PhysicsTestWorld {
    Runtime rt;
    PhysicsWorld& world = PhysicsWorld::Install(rt);

    BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size = Vector3(1), int layer = 0) {
        Entity* e = Entity::Create(name);
        e->layer = layer;
        e->GetTransform().SetPosition(position);
        auto* box = e->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
    SphereCollider* Sphere(const std::string& name, Vector3 position, float radius, bool trigger = false) {
        Entity* e = Entity::Create(name);
        e->GetTransform().SetPosition(position);
        auto* s = e->AddComponent<SphereCollider>();
        s->radius = radius;
        s->isTrigger = trigger;
        return s;
    }
    // A row of unit boxes with their tops at y = 0, centres at x = 0.5 .. count - 0.5.
    std::vector<BoxCollider*> Floor(int count) {
        std::vector<BoxCollider*> out;
        for (int i = 0; i < count; ++i)
            out.push_back(Box("floor" + std::to_string(i), Vector3(i + 0.5f, -0.5f, 0.5f)));
        return out;
    }
    void FixedStep() { rt.Step(0.02f); }
};

// The six faces (two triangles each) of the unit cube at an integer cell.
void AddCubeFaces(std::vector<Vector3>& vertices, std::vector<uint32_t>& indices, Vector3 cell);
// Unit cubes at integer cells without the faces they share, the way chunk meshes are made.
std::shared_ptr<TriangleList> CubesMesh(const std::vector<Vector3>& cells);

}  // namespace engine::test
