#include "ui/extensions/TransformUtils.h"

#include "engine/core/Entity.h"

namespace vg {

void TransformUtils::SetParentAndKeepScale(engine::Transform& transform, engine::Transform* parent) {
    engine::Vector3 scale = transform.LocalScale();
    transform.GetEntity().SetParent(parent ? &parent->GetEntity() : nullptr, true);
    transform.SetLocalScale(scale);
}

void TransformUtils::SetPositionX(engine::Transform& transform, float value) {
    engine::Vector3 p = transform.Position();
    p.x = value;
    transform.SetPosition(p);
}
void TransformUtils::SetPositionY(engine::Transform& transform, float value) {
    engine::Vector3 p = transform.Position();
    p.y = value;
    transform.SetPosition(p);
}
void TransformUtils::SetPositionZ(engine::Transform& transform, float value) {
    engine::Vector3 p = transform.Position();
    p.z = value;
    transform.SetPosition(p);
}
void TransformUtils::SetLocalPositionX(engine::Transform& transform, float value) {
    engine::Vector3 p = transform.LocalPosition();
    p.x = value;
    transform.SetLocalPosition(p);
}
void TransformUtils::SetLocalPositionY(engine::Transform& transform, float value) {
    engine::Vector3 p = transform.LocalPosition();
    p.y = value;
    transform.SetLocalPosition(p);
}
void TransformUtils::SetLocalPositionZ(engine::Transform& transform, float value) {
    engine::Vector3 p = transform.LocalPosition();
    p.z = value;
    transform.SetLocalPosition(p);
}

}  // namespace vg
