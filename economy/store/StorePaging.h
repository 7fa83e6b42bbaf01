#pragma once
// The arrows of the detail windows: through the tab's products, wrapping at both ends.

namespace vg {

struct StorePaging {
    static int Previous(int index, int count) { return count <= 0 ? -1 : index <= 0 ? count - 1 : index - 1; }
    static int Next(int index, int count) { return count <= 0 ? -1 : index + 1 >= count ? 0 : index + 1; }
    // The nearest valid page of a list of `count` (-1 for an empty one).
    static int Clamp(int index, int count) { return count <= 0 ? -1 : index < 0 ? 0 : index >= count ? count - 1 : index; }
};

}  // namespace vg
