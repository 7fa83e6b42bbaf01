#pragma once
// A 2D texture: CPU-side RGBA8 pixels (row 0 at the bottom) that the backend uploads once and
// again after MarkChanged(). Kept on the CPU so a lost GL context can be rebuilt.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

class Texture2D {
public:
    Texture2D() = default;
    Texture2D(int width, int height) { Resize(width, height); }

    std::string name;
    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Clamp;

    int Width() const { return _width; }
    int Height() const { return _height; }
    void Resize(int width, int height) {
        _width = width;
        _height = height;
        _pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32{0, 0, 0, 0});
        MarkChanged();
    }
    Color32 GetPixel(int x, int y) const { return _pixels[Index(x, y)]; }
    void SetPixel(int x, int y, Color32 c) { _pixels[Index(x, y)] = c; }
    const std::vector<Color32>& Pixels() const { return _pixels; }
    std::vector<Color32>& MutablePixels() { return _pixels; }

    void MarkChanged() { ++_version; }
    uint64_t Version() const { return _version; }

private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x);
    }
    int _width = 0, _height = 0;
    std::vector<Color32> _pixels;
    uint64_t _version = 1;
};

}  // namespace engine
