#pragma once
// Everything the player scene needs from gameplay as data: the characters (models, movements,
// sounds), the pickaxe's templates, the HUD's movement controls and the NPCs.

#include "engine/core/Runtime.h"
#include "gameplay/character/CharacterContent.h"
#include "gameplay/input/HudControls.h"
#include "gameplay/npc/NpcContent.h"
#include "gameplay/tools/ToolContent.h"

namespace vg {

struct PlayerSceneContent {
    static void Register(engine::Runtime& runtime) {
        CharacterContent::Register(runtime);
        ToolContent::Register(runtime);
        HudControls::Register(runtime);
        NpcContent::Register(runtime);
    }
};

}  // namespace vg
