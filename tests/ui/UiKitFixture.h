/*
 * Provides the shared test base that installs input and the UI system on a fresh runtime, creates
 * the canvas and lays it out. Derived fixtures call this SetUp before their own work and this
 * TearDown after it, because their entities rely on the runtime set up here.
 */
#pragma once
// A runtime with an 800 x 600 screen canvas, for the UI kit's components.

#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace vg::testing {

class UiKitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::Reset();
        engine::Screen::SetSize(800, 600);
        engine::Input::Install(rt);
        engine::UiSystem::Install(rt);
        canvasEntity = engine::Entity::Create("Canvas");
        canvasEntity->AddComponent<engine::Canvas>();
        Layout();
    }
    void TearDown() override {
        engine::UiSystem::Uninstall(rt);
        engine::Input::Reset();
        engine::Screen::Reset();
    }
    // Reads the current screen size, so the size must be set before this is called.
    void Layout() { engine::UiSystem::UpdateLayout(engine::Screen::Width(), engine::Screen::Height()); }
    void Frames(int n, float dt = 1 / 60.f) {
        for (int i = 0; i < n; ++i) rt.Step(dt);
    }

    // A null parent places the rectangle under the canvas. No layout is run here.
    engine::RectTransform& Rect(const std::string& name, engine::Entity* parent,
                                engine::Vector2 size = {100, 100}) {
        engine::Entity* e = engine::Entity::Create(name, parent ? parent : canvasEntity);
        auto& r = e->UseTransform<engine::RectTransform>();
        r.sizeDelta = size;
        return r;
    }

    engine::Runtime rt;
    engine::Entity* canvasEntity = nullptr;
};

}  // namespace vg::testing
