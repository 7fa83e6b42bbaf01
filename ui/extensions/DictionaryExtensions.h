#pragma once

namespace vg {

struct DictionaryExtensions {
    // Every key of the source overwrites the destination's; the destination's other keys stay.
    template <class Map>
    static void Merge(Map& dest, const Map& source) {
        for (const auto& [key, value] : source) dest[key] = value;
    }
};

}  // namespace vg
