#pragma once
// Template builders of the tools in the player's hand (the pickaxe, first and third person).

namespace engine {
class Runtime;
}

namespace vg {

struct ToolContent {
    static constexpr const char* PickaxeFirstPerson = "PickaxeFirstPerson";
    static constexpr const char* PickaxeThirdPerson = "PickaxeThirdPerson";
    static void Register(engine::Runtime& runtime);
};

}  // namespace vg
