#pragma once
// An off-screen colour target (RGBA8, with a depth buffer) a camera can draw into. The GPU side
// lives in the backend and is rebuilt from the size after a lost context.

#include <cstdint>
#include <string>

namespace engine {

class RenderTexture {
public:
    RenderTexture(int width, int height) : _width(width > 0 ? width : 1), _height(height > 0 ? height : 1) {}

    std::string name;
    int Width() const { return _width; }
    int Height() const { return _height; }
    void Resize(int width, int height) {
        _width = width > 0 ? width : 1;
        _height = height > 0 ? height : 1;
        ++_version;
    }
    uint64_t Version() const { return _version; }

private:
    int _width, _height;
    uint64_t _version = 1;
};

}  // namespace engine
