#pragma once
// The engine's unloading of unused assets: each asset store registers an unloader that
// releases what only the store still holds. Memory clean-ups run them all. Main thread only.

#include <cstddef>
#include <functional>

namespace engine {

class UnusedAssets {
public:
    // Returns how many assets it released.
    using Unloader = std::function<std::size_t()>;

    // Returns an id for RemoveUnloader.
    static int AddUnloader(Unloader unloader);
    static void RemoveUnloader(int id);

    // Runs every unloader, again while any of them releases something (a released asset may
    // have held the last use of an asset of another store). Returns how many were released.
    static std::size_t Unload();
};

}  // namespace engine
