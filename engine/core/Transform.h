#pragma once
// Position, rotation and scale of an entity, relative to its parent's transform.

#include <cstdint>

#include "engine/math/Math.h"
#include "engine/math/Quaternions.h"  // QuaternionFromEuler, EulerFromQuaternion, LookRotation

namespace engine {

class Entity;

class Transform {
public:
    explicit Transform(Entity& entity) : _entity(&entity) {}
    virtual ~Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Entity& GetEntity() const { return *_entity; }
    Transform* Parent() const;

    const Vector3& LocalPosition() const { return _localPosition; }
    const Quaternion& LocalRotation() const { return _localRotation; }
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalPosition(const Vector3& p) {
        _localPosition = p;
        MarkChanged();
    }
    void SetLocalRotation(const Quaternion& r) {
        _localRotation = r;
        MarkChanged();
    }
    void SetLocalScale(const Vector3& s) {
        _localScale = s;
        MarkChanged();
    }
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 Position() const;
    void SetPosition(const Vector3& worldPosition);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& worldRotation);
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    // The product of the scales up the chain (rotation ignored).
    Vector3 LossyScale() const;

    Matrix4x4 LocalMatrix() const;
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;

    // Left-handed, y up, z forward: the axes the game's content was made with.
    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;

    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void LookAt(const Vector3& target, const Vector3& up = Vector3(0, 1, 0));

    // Grows whenever this transform or one above it changed or was moved to another parent: an
    // unchanged stamp means the world pose is the same as when it was read (main thread).
    uint64_t ChangeStamp() const;
    void MarkChanged() { _changed = ++_clock; }

private:
    static inline uint64_t _clock = 0;
    uint64_t _changed = 0;
    Entity* _entity;
    Vector3 _localPosition{0, 0, 0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1, 1, 1};
};

}  // namespace engine
