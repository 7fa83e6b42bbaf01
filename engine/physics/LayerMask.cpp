/*
 * Keeps one process-wide table of 32 layer names and translates between names, indices and bit
 * masks. Lookups and writes go through the same table, built on first use, so a rename shows in
 * the next NameToLayer or GetMask call.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {
namespace {

using NameTable = std::array<std::string, LayerMask::kLayerCount>;

NameTable BuiltInNames() {
    NameTable t;
    t[LayerMask::Default] = "Default";
    t[1] = "TransparentFX";
    t[LayerMask::IgnoreRaycast] = "IgnoreRaycast";
    t[LayerMask::Water] = "Water";
    t[LayerMask::UI] = "UI";
    return t;
}

// The table is project configuration, like the tag list: one per process.
NameTable& Names() {
    static NameTable table = BuiltInNames();
    return table;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this test an empty name would match layer 3 of
    // the built-in table.
    if (name.empty()) return -1;
    const NameTable& t = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (t[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[layer];
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) return false;
    Names()[layer] = std::move(name);
    return true;
}

void LayerMask::ResetLayerNames() {
    Names() = BuiltInNames();
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // "Water" and "UI" give 16 | 32 = 48; the -1 of an unknown name becomes 0 in Bit.
    for (std::string_view n : names) mask |= Bit(NameToLayer(n));
    return mask;
}

}  // namespace engine
