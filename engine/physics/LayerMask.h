#pragma once
// Entity layers 0..31 with a process-wide name table, and bit masks of layers.

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    static constexpr int kLayerCount = 32;

    static constexpr int AllLayers = ~0;
    // What queries use when no mask is given: everything but the ignore-raycast layer.
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycast);

    int value = AllLayers;

    // -1 for an unknown or empty name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Names a layer (the scene set-up does this); false for an index out of range. An empty name
    // clears it.
    static bool SetLayerName(int layer, std::string name);
    // Puts the table back to the built-in names.
    static void ResetLayerNames();
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }

    static constexpr int Bit(int layer) { return layer >= 0 && layer < kLayerCount ? int(1u << layer) : 0; }
    constexpr bool Contains(int layer) const { return (value & Bit(layer)) != 0; }
};

}  // namespace engine
