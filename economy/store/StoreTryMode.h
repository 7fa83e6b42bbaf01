#pragma once
// Trying a character or a tool without buying it: the store takes the player into its try world
// (a demo map that always starts from its built-in state) and comes back to the store when the
// player returns to where they were.

#include <memory>
#include <string>

#include "vocabulary/ToolKind.h"
#include "vocabulary/WorldSelectionConfig.h"

namespace vg {

struct StoreTryMode {
    enum class Outcome { EnteredTryWorld, StayedInTryWorld, NothingOpened };

    // The try world wearing `characterId`.
    static Outcome TryCharacter(const std::shared_ptr<WorldSelectionConfig>& tryWorld, const std::string& characterId);
    // The try world with `tool` in hand, wearing the worn character.
    static Outcome TryTool(const std::shared_ptr<WorldSelectionConfig>& tryWorld, ToolKind tool);
};

}  // namespace vg
