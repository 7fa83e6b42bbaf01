#pragma once

#include <random>
#include <utility>
#include <vector>

namespace vg {

struct ListExtensions {
    // In place with the caller's random source: item i swaps with one picked from [i, count).
    template <class T, class Random>
    static void Shuffle(std::vector<T>& list, Random& rnd) {
        if (list.size() < 2) return;
        for (size_t i = 0; i + 1 < list.size(); ++i)
            Swap(list, i, std::uniform_int_distribution<size_t>(i, list.size() - 1)(rnd));
    }

    template <class T>
    static void Swap(std::vector<T>& list, size_t i, size_t j) {
        using std::swap;
        swap(list.at(i), list.at(j));
    }

    // A new list with the same items in the same order.
    template <class T>
    static std::vector<T> Clone(const std::vector<T>& listToClone) {
        return listToClone;
    }
};

}  // namespace vg
