#pragma once
// An RGBA8 picture, top row first as image files store it, with the few drawing operations the
// generated art needs.

#include <cstdint>
#include <string>
#include <vector>

namespace content {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Rgba Get(int x, int y) const;
    // Outside the picture nothing happens.
    void Set(int x, int y, Rgba c);
    // Mixes c over the pixel by c's alpha.
    void Blend(int x, int y, Rgba c);
    void Fill(int x0, int y0, int w, int h, Rgba c);
    void FillCircle(float cx, float cy, float radius, Rgba c);
    // A rounded box, with a darker rim of `border` pixels.
    void RoundedBox(int x0, int y0, int w, int h, int radius, Rgba fill, Rgba rim, int border);
    void Paste(const Canvas& from, int x, int y);
    // Nearest-neighbour enlargement.
    Canvas Scaled(int factor) const;
    bool WritePng(const std::string& path) const;

private:
    int _width, _height;
    std::vector<Rgba> _pixels;
};

Rgba Shade(Rgba c, float factor);
Rgba Mix(Rgba a, Rgba b, float t);

}  // namespace content
