#pragma once
// The game's own model templates (the characters and the tools in the hand), built by the game's
// template builders in a runtime of the generator's own and read back as triangles.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tools/content_gen/ModelPicture.h"

namespace engine {
class Runtime;
}

namespace content {

class GameModels {
public:
    GameModels();
    ~GameModels();
    GameModels(const GameModels&) = delete;
    GameModels& operator=(const GameModels&) = delete;

    // The model's boxes in the template's own space; empty for a template the game does not have.
    ModelTriangles Of(const std::string& templateName);
    // Every playable character: its id and its model template, in the catalogue's order.
    std::vector<std::pair<std::string, std::string>> Characters() const;

private:
    std::unique_ptr<engine::Runtime> _runtime;
};

}  // namespace content
