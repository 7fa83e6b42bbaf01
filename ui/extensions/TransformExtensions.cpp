#include "ui/extensions/TransformExtensions.h"

#include "engine/ui/RectTransform.h"

#include "engine/core/Entity.h"

namespace vg {

engine::Transform& TransformExtensions::CreateParentAndCopyTransform(engine::Transform& transform) {
    engine::Entity& entity = transform.GetEntity();
    engine::Entity* root = engine::Entity::Create("Root" + entity.GetName(), entity.Parent());
    engine::Transform& rootTransform = root->GetTransform();
    rootTransform.SetPosition(transform.Position());
    rootTransform.SetLocalScale(transform.LocalScale());
    entity.SetParent(root, true);
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalScale({1, 1, 1});
    return rootTransform;
}

void TransformExtensions::SetParentAndCopyTransform(engine::Transform& child, engine::Transform* parent) {
    engine::Vector3 position = child.LocalPosition();
    engine::Vector3 scale = child.LocalScale();
    engine::Quaternion rotation = child.LocalRotation();
    child.GetEntity().SetParent(parent ? &parent->GetEntity() : nullptr, true);
    child.SetLocalPosition(position);
    child.SetLocalScale(scale);
    child.SetLocalRotation(rotation);
}

void TransformExtensions::StretchInBothAxis(engine::RectTransform& rectTransform) {
    rectTransform.anchorMin = engine::Vector2(0, 0);
    rectTransform.anchorMax = engine::Vector2(1, 1);
    rectTransform.pivot = engine::Vector2(0.5f, 0.5f);
    rectTransform.sizeDelta = engine::Vector2(0, 0);
}

}  // namespace vg
