/*
 * Owns the root entities of one named scene through unique_ptr and shows them read-only; only the
 * friends Runtime and Entity can change the list or the loaded flag.
 */
#pragma once
// A loaded scene: the root entities one builder made.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return _name; }
    // Refers to the live vector: adding or removing a root invalidates iterators held over it.
    const std::vector<std::unique_ptr<Entity>>& Roots() const { return _roots; }
    bool IsLoaded() const { return _loaded; }

private:
    friend class Runtime;
    friend class Entity;
    std::string _name;
    std::vector<std::unique_ptr<Entity>> _roots;
    bool _loaded = true;
};

}  // namespace engine
