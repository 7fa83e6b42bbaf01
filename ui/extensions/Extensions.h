#pragma once
// Collection and scene-object helpers shared across the game.

#include <random>
#include <type_traits>
#include <utility>

#include "engine/core/Entity.h"

namespace vg {

struct Extensions {
    template <class C>
    static bool IsNullOrEmpty(const C* collection) {
        return !collection || collection->size() == 0;
    }
    template <class C>
    requires(!std::is_pointer_v<C>) static bool IsNullOrEmpty(const C& collection) {
        return collection.size() == 0;
    }

    // Fisher-Yates in place with a freshly seeded random source.
    template <class List>
    static void Shuffle(List& list) {
        std::mt19937 random{std::random_device{}()};
        size_t n = list.size();
        while (n > 1) {
            size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(random);
            n -= 1;
            using std::swap;
            swap(list[k], list[n]);
        }
    }

    // The object and every descendant set active or inactive.
    static void ForceSetActive(engine::Entity& rootObject, bool active);
};

}  // namespace vg
