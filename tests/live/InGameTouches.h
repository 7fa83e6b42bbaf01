#pragma once
// Touches on the in-game interface of a running player scene, as a player makes them: choosing a
// tool on the tool panel and tapping an open cell in front of the character to place a block.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/motor/KinematicCharacterMotor.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/interface/panels/ToolSelectionUiController.h"
#include "gameplay/skills/CharacterSkills.h"
#include "tests/support/GameFixture.h"
#include "world/Block.h"

namespace live {

inline engine::Vector2 At(engine::Entity& entity) {
    return static_cast<engine::RectTransform&>(entity.GetTransform()).WorldRect().Center();
}
inline engine::Vector2 At(engine::Component& c) { return At(c.GetEntity()); }

inline vg::ToolListCell* ToolCell(vg::ToolSelectionUiController& tools, vg::ToolKind kind) {
    for (auto& c : tools._toolSelectionList)
        if (c->CellType() == kind) return c.Get();
    return nullptr;
}

// Opens the tool list with its menu button (a chosen tool leaves it open) and taps the tool's
// cell; the character answers by taking the tool.
inline void ChooseTool(engine::Runtime& rt, vg::ToolSelectionUiController& tools, vg::CharacterSkills& skills,
                       vg::ToolKind kind) {
    using State = vg::RetractableListUiState;
    if (tools.CurrentState() != State::Shown) {
        vgtest::GameFixture<>::Tap(rt, At(*tools._toolSelectionArrowButton));
        vgtest::GameFixture<>::Run(rt, 2);
    }
    ASSERT_TRUE(vgtest::GameFixture<>::StepUntil(rt, 30, [&] { return tools.CurrentState() == State::Shown; }))
        << "the tool list opens";
    vg::ToolListCell* cell = ToolCell(tools, kind);
    ASSERT_NE(cell, nullptr);
    vgtest::GameFixture<>::Tap(rt, At(*cell->CellTransform()));
    ASSERT_TRUE(vgtest::GameFixture<>::StepUntil(rt, 30, [&] { return skills.CurrentToolSelected() == kind; }))
        << "the character takes the tool";
    vgtest::GameFixture<>::Run(rt, 10);
}

// An open cell in reach in front of the character, away from its feet, and the screen point a
// tap places a block at; nothing when none is in reach.
struct PlaceTarget {
    vg::Vector3i cell;
    engine::Vector2 screen;
};
inline std::optional<PlaceTarget> OpenCellInFront(engine::Runtime& rt, vg::CharacterSkills& skills) {
    const engine::Vector3 feet = rt.FindObjectOfType<engine::KinematicCharacterMotor>()->TransientPosition();
    for (float y = 340; y >= 200; y -= 10)
        for (float x : {640.f, 600.f, 680.f}) {
            engine::RaycastHit hit;
            vg::Block block = skills.GetBlock(hit, {x, y}, true, true);
            const engine::Vector3 c = block.Center();
            if (block.GetChunk() && !vg::Block::IsSolid(block.Type()) &&
                std::hypot(c.x - feet.x, c.z - feet.z) > 1.6f)
                return PlaceTarget{block.Position(), {x, y}};
        }
    return std::nullopt;
}

}  // namespace live
