#pragma once
// The templates of the world selection cell and the welcome character selection window.

namespace engine {
class Entity;
class Runtime;
}  // namespace engine

namespace vg {

struct StartWindows {
    static void Register(engine::Runtime& runtime);
    static void BuildWorldSelectionCell(engine::Entity& root);
    static void BuildWelcomeWindow(engine::Entity& root);
};

}  // namespace vg
