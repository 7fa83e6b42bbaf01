#pragma once
// The NPC templates as data: a villager of the current family (idle, wander, interact) and a
// pup of the older family that follows the player, both blocky voxel models generated in code
// with their animations and sounds; and the "NPCsData" asset type the maps list them with.

#include <string>

namespace engine {
class Runtime;
}  // namespace engine

namespace vg {

struct NpcContent {
    static constexpr const char* VillagerTemplate = "NpcVillager";
    static constexpr const char* PupTemplate = "NpcPup";

    static void Register(engine::Runtime& runtime);
};

}  // namespace vg
