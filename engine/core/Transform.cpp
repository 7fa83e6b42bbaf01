/*
 * Computes world poses on demand from the local position, rotation and scale by walking up the
 * parent chain; no world value is cached. World setters convert their argument into the parent's
 * space and store it as a local value, so a root's local and world values coincide. Each change of
 * a local value also takes a new stamp, from which ChangeStamp tells whether a pose may have
 * moved.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "engine/core/Entity.h"

namespace engine {

Transform* Transform::Parent() const {
    Entity* parent = _entity->Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

uint64_t Transform::ChangeStamp() const {
    uint64_t stamp = _changed;
    // Stamps come from one counter shared by all transforms, so the newest change on the chain has
    // the largest. With the parent at 7 and this one at 5 the result is 7; a later change here
    // takes a higher number and raises it.
    for (const Transform* t = Parent(); t; t = t->Parent()) stamp = std::max(stamp, t->_changed);
    return stamp;
}

Vector3 Transform::LocalEulerAngles() const {
    return EulerFromQuaternion(_localRotation);
}
void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    _localRotation = QuaternionFromEuler(degrees);
    MarkChanged();
}

Matrix4x4 Transform::LocalMatrix() const {
    Matrix4x4 m = glm::translate(Matrix4x4(1.0f), _localPosition);
    m = m * glm::mat4_cast(_localRotation);
    // Points are scaled first, then rotated, then moved: with scale 2, no rotation and position
    // (5, 0, 0), the point (1, 0, 0) lands on (7, 0, 0).
    return glm::scale(m, _localScale);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    Transform* parent = Parent();
    return parent ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
    // Needs non-zero scales along the whole chain, as a zero scale leaves a matrix without an
    // inverse.
    return glm::inverse(LocalToWorldMatrix());
}

Vector3 Transform::Position() const {
    Transform* parent = Parent();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vector3& worldPosition) {
    Transform* parent = Parent();
    _localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
    MarkChanged();
}

Quaternion Transform::Rotation() const {
    Transform* parent = Parent();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const Quaternion& worldRotation) {
    Transform* parent = Parent();
    // Solves parent * local = world for local: under a parent yawed 90 degrees, a world yaw of 120
    // is stored as 30.
    _localRotation = parent ? glm::inverse(parent->Rotation()) * worldRotation : worldRotation;
    MarkChanged();
}

Vector3 Transform::EulerAngles() const {
    return EulerFromQuaternion(Rotation());
}
void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(QuaternionFromEuler(degrees));
}

Vector3 Transform::LossyScale() const {
    Transform* parent = Parent();
    return parent ? parent->LossyScale() * _localScale : _localScale;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(LocalToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(WorldToLocalMatrix() * Vector4(world, 1.0f));
}

Vector3 Transform::TransformDirection(const Vector3& local) const {
    // Rotation alone is applied, so the vector keeps its length whatever the scales are.
    return Rotation() * local;
}
Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return glm::inverse(Rotation()) * world;
}

Vector3 Transform::Forward() const {
    return Rotation() * Vector3(0, 0, 1);
}
Vector3 Transform::Right() const {
    return Rotation() * Vector3(1, 0, 0);
}
Vector3 Transform::Up() const {
    return Rotation() * Vector3(0, 1, 0);
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    if (worldSpace) {
        SetPosition(Position() + delta);
    } else {
        // The delta follows this transform's own axes but is measured in world units: (0, 0, 2)
        // moves it 2 units along Forward even under a scaled parent.
        SetPosition(Position() + TransformDirection(delta));
    }
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    Quaternion q = QuaternionFromEuler(eulerDegrees);
    if (worldSpace) {
        SetRotation(q * Rotation());
    } else {
        // Multiplying on the right turns about the transform's own axes, on the left, as above,
        // about the world's. Normalizing keeps rounding errors from building up over repeated
        // turns.
        _localRotation = glm::normalize(_localRotation * q);
        MarkChanged();
    }
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    SetRotation(LookRotation(target - Position(), up));
}

}  // namespace engine
