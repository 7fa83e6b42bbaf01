/*
 * Draws on a row-by-row pixel array that starts fully transparent. All drawing ends in Set, which
 * ignores pixels outside, so shapes may hang over the edges. Fill, RoundedBox and Paste replace
 * pixels, alpha included, while FillCircle blends.
 */
#include "tools/content_gen/Canvas.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace content {

namespace {
// Clamps before the cast, since converting an out-of-range float is undefined. Fractions are cut
// off: 25.7 becomes 25.
uint8_t Clamp8(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
}
}  // namespace

// Alpha is kept. Factors above 1 brighten up to the limit: 200 * 1.5 gives 255.
Rgba Shade(Rgba c, float f) {
    return {Clamp8(c.r * f), Clamp8(c.g * f), Clamp8(c.b * f), c.a};
}

Rgba Mix(Rgba a, Rgba b, float t) {
    return {Clamp8(a.r + (b.r - a.r) * t), Clamp8(a.g + (b.g - a.g) * t), Clamp8(a.b + (b.b - a.b) * t),
            Clamp8(a.a + (b.a - a.a) * t)};
}

Canvas::Canvas(int width, int height)
    : _width(width), _height(height), _pixels(size_t(width) * size_t(height), Rgba{0, 0, 0, 0}) {}

Rgba Canvas::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
    return _pixels[size_t(y) * size_t(_width) + size_t(x)];
}

void Canvas::Set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[size_t(y) * size_t(_width) + size_t(x)] = c;
}

void Canvas::Blend(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    Rgba under = Get(x, y);
    float t = c.a / 255.0f;
    Rgba out = Mix(under, c, t);
    // Replaces the alpha from Mix with accumulated coverage: 128 over 128 gives 191.
    out.a = Clamp8(under.a + c.a * (1 - under.a / 255.0f));
    Set(x, y, out);
}

void Canvas::Fill(int x0, int y0, int w, int h, Rgba c) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) Set(x, y, c);
}

void Canvas::FillCircle(float cx, float cy, float radius, Rgba c) {
    for (int y = int(cy - radius - 1); y <= int(cy + radius + 1); ++y)
        for (int x = int(cx - radius - 1); x <= int(cx + radius + 1); ++x) {
            // Measures from the pixel's centre, hence the 0.5.
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            if (dx * dx + dy * dy <= radius * radius) Blend(x, y, c);
        }
}

// Needs w and h of at least 2 * radius + 1, or std::clamp gets crossed limits.
void Canvas::RoundedBox(int x0, int y0, int w, int h, int radius, Rgba fill, Rgba rim, int border) {
    auto inside = [&](int x, int y, int inset) {
        int l = x0 + inset, t = y0 + inset, r = x0 + w - 1 - inset, b = y0 + h - 1 - inset;
        if (x < l || x > r || y < t || y > b) return false;
        int rad = std::max(0, radius - inset);
        // The nearest corner centre; along straight edges the distance stays within the radius.
        int cx = std::clamp(x, l + rad, r - rad), cy = std::clamp(y, t + rad, b - rad);
        int dx = x - cx, dy = y - cy;
        return dx * dx + dy * dy <= rad * rad;
    };
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            if (!inside(x, y, 0)) continue;
            Set(x, y, inside(x, y, border) ? fill : rim);
        }
}

// Transparent source pixels also overwrite what is below.
void Canvas::Paste(const Canvas& from, int x, int y) {
    for (int j = 0; j < from.Height(); ++j)
        for (int i = 0; i < from.Width(); ++i) Set(x + i, y + j, from.Get(i, j));
}

Canvas Canvas::Scaled(int factor) const {
    Canvas out(_width * factor, _height * factor);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) out.Set(x, y, Get(x / factor, y / factor));
    return out;
}

bool Canvas::WritePng(const std::string& path) const {
    // Relies on Rgba being four packed bytes in r, g, b, a order.
    return stbi_write_png(path.c_str(), _width, _height, 4, _pixels.data(), _width * 4) != 0;
}

}  // namespace content
