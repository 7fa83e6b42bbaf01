/*
 * Checks which camera counts as the main one and how world points, screen points and rays convert
 * into each other. Each test makes its own Runtime before any entity and needs no renderer. The
 * screen size belongs to Camera as a whole, so the second test sets it before converting and sets
 * 1280 by 720 when done.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

namespace enginetest {
namespace {

using namespace engine;

TEST(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    Runtime rt;
    Entity::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), nullptr);
    Entity* e = Entity::Create("Main Camera");
    e->tag = "MainCamera";
    auto* cam = e->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), cam);
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(CameraTest, ScreenPointsAndRaysAgreeWithTheViewDirection) {
    Runtime rt;
    Camera::SetScreenPixelSize(200, 100);
    Entity* e = Entity::Create("Camera");
    auto* cam = e->AddComponent<Camera>();
    e->GetTransform().SetPosition({1, 2, 3});
    e->GetTransform().SetEulerAngles({0, 90, 0});  // looking along +x

    // Ten units ahead of (1, 2, 3) along +x lands mid-screen, at half of 200 and half of 100, with
    // z holding the distance.
    Vector3 ahead = cam->WorldToScreenPoint({11, 2, 3});
    EXPECT_NEAR(ahead.x, 100, 1e-3);
    EXPECT_NEAR(ahead.y, 50, 1e-3);
    EXPECT_NEAR(ahead.z, 10, 1e-3);
    EXPECT_LT(cam->WorldToScreenPoint({-9, 2, 3}).z, 0) << "behind";
    EXPECT_GT(cam->WorldToScreenPoint({11, 4, 3}).y, 50) << "higher is further up the screen";
    EXPECT_LT(cam->WorldToScreenPoint({11, 2, 4}).x, 100) << "+z is to the left when looking along +x";

    Ray centre = cam->ScreenPointToRay({100, 50});
    EXPECT_NEAR(centre.direction.x, 1, 1e-4);
    EXPECT_NEAR(glm::length(centre.origin - Vector3(1, 2, 3)), cam->nearClipPlane, 1e-3);
    // A ray through a pixel passes through the point that maps to it.
    Vector3 p(8, 3, 1.5f);
    Vector3 s = cam->WorldToScreenPoint(p);
    Ray r = cam->ScreenPointToRay({s.x, s.y});
    Vector3 toP = p - r.origin;
    // The cross product vanishes when p lies on the ray's line.
    EXPECT_NEAR(glm::length(glm::cross(r.direction, toP)), 0, 1e-3);
    Camera::SetScreenPixelSize(1280, 720);
}

}  // namespace
}  // namespace enginetest
