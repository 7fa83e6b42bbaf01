/*
 * Keeps the registered unloaders in a map, ordered by ids that count up from 1, and sweeps them
 * repeatedly on request.
 */
#include "engine/core/UnusedAssets.h"

#include <map>
#include <vector>

namespace engine {

namespace {

struct Registry {
    std::map<int, UnusedAssets::Unloader> unloaders;
    int nextId = 1;
};

Registry& State() {
    static Registry registry;
    return registry;
}

}  // namespace

int UnusedAssets::AddUnloader(Unloader unloader) {
    Registry& state = State();
    const int id = state.nextId++;
    state.unloaders.emplace(id, std::move(unloader));
    return id;
}

void UnusedAssets::RemoveUnloader(int id) {
    State().unloaders.erase(id);
}

std::size_t UnusedAssets::Unload() {
    std::size_t total = 0;
    for (;;) {
        // A copy: an unloader may add or remove unloaders while it runs.
        std::vector<Unloader> unloaders;
        // Empty functions are skipped, since calling one would throw.
        for (const auto& [id, unloader] : State().unloaders)
            if (unloader) unloaders.push_back(unloader);
        std::size_t released = 0;
        for (const auto& unloader : unloaders) released += unloader();
        // Sweeps that release 3, 1 and 0 assets return 4; the loop ends only once every unloader
        // reports 0 in the same sweep.
        if (released == 0) return total;
        total += released;
    }
}

}  // namespace engine
