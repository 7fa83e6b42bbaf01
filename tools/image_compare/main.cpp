// image_compare A.png B.png [--tolerance N] [--max-fraction F] [--diff OUT.png]
// Two pictures match when they have the same size and at most the fraction F (default 0.01) of
// their pixels differ in some colour channel by more than N (default 24). Two software
// rasterisers on different processors round a few edges and blends differently, so a bit-exact
// match is not asked for. Prints what it found; exits 0 on a match, 1 on a mismatch, 2 on misuse.
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Image {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels{nullptr, &stbi_image_free};
};

bool Load(const char* path, Image& out) {
    int channels = 0;
    out.pixels.reset(stbi_load(path, &out.width, &out.height, &channels, 4));
    if (!out.pixels) std::fprintf(stderr, "image_compare: cannot read %s: %s\n", path, stbi_failure_reason());
    return out.pixels != nullptr;
}

bool ParseNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0' && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    const char* paths[2] = {nullptr, nullptr};
    int pathCount = 0;
    double tolerance = 24, maxFraction = 0.01;
    std::string diffPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--tolerance" && hasValue && ParseNumber(argv[i + 1], tolerance)) {
            ++i;
        } else if (arg == "--max-fraction" && hasValue && ParseNumber(argv[i + 1], maxFraction)) {
            ++i;
        } else if (arg == "--diff" && hasValue) {
            diffPath = argv[++i];
        } else if (arg.rfind("--", 0) != 0 && pathCount < 2) {
            paths[pathCount++] = argv[i];
        } else {
            pathCount = -1;
            break;
        }
    }
    if (pathCount != 2) {
        std::fprintf(
            stderr, "usage: image_compare A.png B.png [--tolerance N] [--max-fraction F] [--diff OUT.png]\n");
        return 2;
    }
    Image a, b;
    if (!Load(paths[0], a) || !Load(paths[1], b)) return 2;
    if (a.width != b.width || a.height != b.height) {
        std::printf("image_compare: sizes differ: %dx%d and %dx%d\n", a.width, a.height, b.width, b.height);
        return 1;
    }

    const size_t count = size_t(a.width) * size_t(a.height);
    const unsigned char* pa = a.pixels.get();
    const unsigned char* pb = b.pixels.get();
    std::vector<unsigned char> diff(diffPath.empty() ? 0 : count * 3);
    size_t over = 0;
    int largest = 0;
    for (size_t i = 0; i < count; ++i) {
        int d = 0;
        for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(int(pa[i * 4 + c]) - int(pb[i * 4 + c])));
        largest = std::max(largest, d);
        if (d > tolerance) ++over;
        if (!diff.empty()) {
            // Differences bright, the rest a dim copy of A, so a person sees where they are.
            for (int c = 0; c < 3; ++c)
                diff[i * 3 + c] = d > tolerance ? 255 : static_cast<unsigned char>(pa[i * 4 + c] / 4);
        }
    }
    if (!diff.empty() && !stbi_write_png(diffPath.c_str(), a.width, a.height, 3, diff.data(), a.width * 3))
        std::fprintf(stderr, "image_compare: cannot write %s\n", diffPath.c_str());

    const double fraction = double(over) / double(count);
    const bool match = fraction <= maxFraction;
    std::printf("image_compare: %zu of %zu pixels (%.3f%%) differ by more than %g, the largest by %d: %s\n",
                over, count, fraction * 100, tolerance, largest, match ? "match" : "MISMATCH");
    return match ? 0 : 1;
}
