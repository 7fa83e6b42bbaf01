#pragma once
// A picture cut from a texture: its rectangle in texture pixels and a border (left, bottom,
// right, top) that sliced images keep unstretched.

#include <memory>

#include "engine/math/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct Sprite {
    std::shared_ptr<Texture2D> texture;
    Vector4 rect{0, 0, 0, 0};  // x, y, width, height in pixels; zero size: the whole texture
    Vector4 border{0, 0, 0, 0};

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Vector4 rect = Vector4(0),
                                          Vector4 border = Vector4(0)) {
        auto s = std::make_shared<Sprite>();
        s->texture = std::move(texture);
        s->rect = rect;
        s->border = border;
        return s;
    }
    Vector4 PixelRect() const {
        if ((rect.z <= 0 || rect.w <= 0) && texture)
            return {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        return rect;
    }
    Vector2 Size() const {
        Vector4 r = PixelRect();
        return {r.z, r.w};
    }
    // The rectangle in uv space (x, y, width, height).
    Vector4 UvRect() const {
        Vector4 r = PixelRect();
        if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return {0, 0, 1, 1};
        float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
        return {r.x / w, r.y / h, r.z / w, r.w / h};
    }
};

}  // namespace engine
