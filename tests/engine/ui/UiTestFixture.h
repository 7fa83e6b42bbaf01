#pragma once
// A runtime with a screen-sized canvas of 800 x 600 and helpers to build UI under it.

#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Reset();
        Screen::SetSize(800, 600);
        Input::Install(rt);
        UiSystem::Install(rt);
        canvasEntity = Entity::Create("Canvas");
        canvas = canvasEntity->AddComponent<Canvas>();
        eventSystem = Entity::Create("EventSystem")->AddComponent<EventSystem>();
        Layout();
    }
    void TearDown() override {
        UiSystem::Uninstall(rt);
        Input::Reset();
        Screen::Reset();
    }

    void Layout() { UiSystem::UpdateLayout(800, 600); }

    // A child rect at a fixed place: anchored at the parent's centre with the given size.
    RectTransform& Rect(const std::string& name, Entity* parent, Vector2 position = {0, 0},
                        Vector2 size = {100, 100}) {
        Entity* e = Entity::Create(name, parent ? parent : canvasEntity);
        auto& rt = e->UseTransform<RectTransform>();
        rt.sizeDelta = size;
        rt.SetAnchoredPosition(position);
        return rt;
    }
    Image* AddImage(const std::string& name, Entity* parent, Vector2 position = {0, 0},
                    Vector2 size = {100, 100}) {
        auto& r = Rect(name, parent, position, size);
        return r.GetEntity().AddComponent<Image>();
    }
    // The canvas centre is the screen centre (400, 300).
    static Vector2 Screen(Vector2 fromCentre) { return Vector2(400, 300) + fromCentre; }

    Runtime rt;
    Entity* canvasEntity = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* eventSystem = nullptr;
};

}  // namespace engine::testing
