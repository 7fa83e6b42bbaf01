#include "tools/content_gen/StoreClips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/video/OggVideoWriter.h"
#include "tools/content_gen/Canvas.h"
#include "tools/content_gen/Rng.h"
#include "tools/content_gen/ThemePalette.h"
#include "tools/content_gen/TileArt.h"

namespace content {

namespace {

constexpr float Pi = 3.14159265f;
const Rgba Sky{120, 190, 240, 255}, Ground{90, 160, 70, 255};
const Rgba Handle{130, 85, 45, 255}, Metal{175, 180, 190, 255}, MetalDark{95, 100, 110, 255};

void Backdrop(Canvas& c) {
    for (int y = 0; y < c.Height(); ++y)
        c.Fill(0, y, c.Width(), 1, Mix(Sky, Rgba{200, 230, 250, 255}, float(y) / float(c.Height())));
    c.Fill(0, 52, c.Width(), 12, Ground);
    c.Fill(0, 52, c.Width(), 2, Shade(Ground, 1.2f));
}

// A thick line of round dabs.
void Stroke(Canvas& c, float x0, float y0, float x1, float y1, float radius, Rgba colour) {
    const float length = std::hypot(x1 - x0, y1 - y0);
    const int steps = std::max(1, int(length * 2));
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        c.FillCircle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, radius, colour);
    }
}

// The pickaxe turned about the grip at (gx, gy); angle 0 points the handle straight up.
void Pickaxe(Canvas& c, float gx, float gy, float angle) {
    const float dx = std::sin(angle), dy = -std::cos(angle);
    const float hx = gx + dx * 26, hy = gy + dy * 26;
    Stroke(c, gx, gy, hx, hy, 1.6f, Handle);
    // The head, across the handle's end, curving back at both points.
    const float px = -dy, py = dx;
    for (int side : {-1, 1}) {
        const float tipX = hx + px * 12 * float(side) - dx * 4, tipY = hy + py * 12 * float(side) - dy * 4;
        Stroke(c, hx, hy, tipX, tipY, 2.2f, Metal);
        c.FillCircle(tipX, tipY, 1.2f, MetalDark);
    }
}

void Cracks(Canvas& c, int x0, int y0, int size, int stage, uint64_t seed) {
    Rng rng(seed);
    for (int s = 0; s < stage; ++s) {
        float x = float(x0 + size / 2), y = float(y0 + size / 2);
        for (int i = 0; i < 6 + 3 * s; ++i) {
            x += rng.Range(-3, 3);
            y += rng.Range(-3, 3);
            c.Blend(int(x), int(y), Rgba{30, 20, 10, 200});
        }
    }
}

Canvas BlockPicture(const Canvas& tile, int factor) { return tile.Scaled(factor); }

// A square picture shrunk to `size` pixels a side (nearest neighbour): a block growing back.
Canvas Shrunk(const Canvas& block, int size) {
    size = std::max(1, size);
    Canvas small(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            small.Set(x, y, block.Get(x * block.Width() / size, y * block.Height() / size));
    return small;
}

std::vector<uint8_t> Pixels(const Canvas& c) {
    std::vector<uint8_t> rgba;
    rgba.reserve(size_t(c.Width() * c.Height() * 4));
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            const Rgba p = c.Get(x, y);
            rgba.insert(rgba.end(), {p.r, p.g, p.b, 255});
        }
    return rgba;
}

// Three swings at a grass block; the third breaks it into falling pieces, then it grows back.
Canvas PickaxeFrame(int f, const ThemePalette& palette) {
    Canvas c(StoreClips::Width, StoreClips::Height);
    Backdrop(c);
    const Canvas block = BlockPicture(TileArt::GrassSide(palette), 2);
    const int bx = 48, by = 52 - block.Height();
    const int swing = f % 8, hits = f / 8;  // a swing every 0.8 s
    if (hits < 3) {
        c.Paste(block, bx, by);
        Cracks(c, bx, by, block.Width(), hits, 7);
    } else {
        // Pieces fly and fall, then the block grows back for the loop.
        const int t = f - 24;
        Rng rng(11);
        for (int i = 0; i < 8; ++i) {
            const float vx = rng.Range(-2.5f, 2.5f), vy = rng.Range(-3.5f, -1.5f);
            const float x = float(bx + 16) + vx * float(t) * 2, y = float(by + 16) + vy * float(t) * 2 + 0.9f * float(t * t);
            c.Paste(TileArt::GrassSide(palette), int(x) - 8 + i % 3, int(y) - 8);
        }
        if (t >= 4) {
            const Canvas small = Shrunk(block, std::min(32, (t - 3) * 10));
            c.Paste(small, bx + 16 - small.Width() / 2, 52 - small.Height());
        }
    }
    // Raised back, then brought down onto the block's top-left corner.
    const float phase = float(swing) / 8.0f;
    const float angle = hits < 3 ? (phase < 0.6f ? -1.2f + phase * 0.5f : -0.9f + (phase - 0.6f) * 6.0f) : -1.1f;
    Pickaxe(c, 30, 50, angle);
    return c;
}

// A drill pushes into a stone block, which sinks away in pieces.
Canvas DrillFrame(int f, const ThemePalette& palette) {
    Canvas c(StoreClips::Width, StoreClips::Height);
    Backdrop(c);
    const Canvas stone = BlockPicture(TileArt::Stone(palette.stone, 5), 2);
    const int bx = 52, by = 52 - stone.Height();
    const int eaten = f < 20 ? f * 32 / 20 : 32;
    if (f < 26) {
        Canvas left(32, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) left.Set(x, y, x < eaten ? Rgba{0, 0, 0, 0} : stone.Get(x, y));
        for (int y = 0; y < 32; ++y)
            for (int x = eaten; x < 32; ++x) c.Set(bx + x, by + y, left.Get(x, y));
    }
    // The drill: a grey body and a turning bit whose stripes move frame by frame.
    const float tipX = float(bx - 2 + eaten), tipY = float(by + 16) + (f % 2 ? 0.5f : -0.5f);
    c.Fill(int(tipX) - 30, int(tipY) - 6, 16, 12, MetalDark);
    c.Fill(int(tipX) - 32, int(tipY) - 3, 4, 6, Handle);
    for (int i = 0; i < 14; ++i) {
        const float half = 5.0f * (1.0f - float(i) / 14.0f);
        const Rgba stripe = ((i + f) % 3 == 0) ? MetalDark : Metal;
        c.Fill(int(tipX) - 14 + i, int(tipY - half), 1, int(half * 2) + 1, stripe);
    }
    Rng rng(uint64_t(f) + 3);
    for (int i = 0; i < 6 && f < 22; ++i)
        c.FillCircle(tipX + rng.Range(-2, 6), tipY + rng.Range(-8, 8), 1.2f, Shade(palette.stone, 0.8f));
    return c;
}

// Blocks of the theme drop one by one into a small house: two walls, then the roof.
Canvas BuildFrame(int f, const ThemePalette& palette) {
    Canvas c(StoreClips::Width, StoreClips::Height);
    Backdrop(c);
    const Canvas tiles[] = {TileArt::Planks(palette.wood, 3), TileArt::Bricks(palette.brickA, palette.brickB, 4),
                            TileArt::Cobble(palette.stone, 6)};
    const struct {
        int x, y, tile;
    } places[] = {{24, 36, 1}, {56, 36, 1}, {24, 20, 0}, {56, 20, 0}, {40, 36, 2}, {40, 20, 0}, {32, 4, 2}, {48, 4, 2}};
    int placed = 0;
    for (const auto& p : places) {
        const int start = placed * 3;  // one block every 0.3 s
        ++placed;
        if (f < start) break;
        const int t = f - start;
        const int y = t >= 3 ? p.y : p.y - (3 - t) * 12;
        c.Paste(tiles[p.tile], p.x, y);
    }
    return c;
}

// The TNT charge: a red bundle of sticks with a white band across it.
Canvas TntPicture(bool flash) {
    Canvas c(TileArt::Size, TileArt::Size);
    const Rgba red{205, 45, 35, 255}, band{240, 240, 235, 255}, mark{40, 30, 30, 255};
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) c.Set(x, y, x % 4 == 3 ? Shade(red, 0.75f) : red);
    c.Fill(0, 6, c.Width(), 4, band);
    // Three dark marks on the band, where the word would be.
    for (int x : {3, 7, 11}) c.Fill(x, 7, 2, 2, mark);
    if (flash)
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x) c.Blend(x, y, Rgba{255, 255, 255, 170});
    return c;
}

// A TNT charge on a row of stone burns down its fuse, flashes and blows the blocks beside it
// away; the blocks grow back and a new charge drops in for the loop.
Canvas TntFrame(int f, const ThemePalette& palette) {
    Canvas c(StoreClips::Width, StoreClips::Height);
    Backdrop(c);
    const Canvas stone = TileArt::Stone(palette.stone, 5);
    const int rowY = 52 - TileArt::Size, tntX = 40, tntY = rowY - TileArt::Size;
    constexpr int Blast = 12;  // the frame it goes off
    // The row: the two middle blocks go with the blast and grow back from frame 20.
    for (int i = 0; i < 4; ++i) {
        const int x = 16 + i * TileArt::Size;
        const bool blown = i == 1 || i == 2;
        if (!blown || f < Blast) {
            c.Paste(stone, x, rowY);
        } else if (f >= 20) {
            const Canvas small = Shrunk(stone, std::min(TileArt::Size, (f - 19) * 3));
            c.Paste(small, x + (TileArt::Size - small.Width()) / 2, 52 - small.Height());
        }
    }
    if (f < Blast) {
        // The fuse shortens frame by frame, its spark flickering at the end.
        c.Paste(TntPicture(f >= 8 && f % 2 == 0), tntX, tntY);
        const int fuse = 7 - f * 7 / Blast;
        c.Fill(tntX + 7, tntY - fuse, 2, fuse, Rgba{60, 45, 35, 255});
        Rng rng(uint64_t(f) + 17);
        for (int i = 0; i < 4; ++i)
            c.FillCircle(float(tntX + 8) + rng.Range(-2.5f, 2.5f),
                         float(tntY - fuse) + rng.Range(-2.5f, 1.0f), 0.9f,
                         i % 2 ? Rgba{255, 220, 80, 255} : Rgba{255, 140, 40, 255});
    } else if (f < 20) {
        // The blast grows and fades while pieces of stone fly out and fall.
        const int t = f - Blast;
        const float radius = 6.0f + float(t) * 4.0f;
        const uint8_t alpha = uint8_t(220 - t * 25);
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x) {
                const float d = std::hypot(float(x - tntX - 8), float(y - tntY - 8));
                if (d < radius * 0.55f)
                    c.Blend(x, y, Rgba{255, 240, 150, alpha});
                else if (d < radius)
                    c.Blend(x, y, Rgba{250, 130, 40, alpha});
            }
        Rng rng(23);
        for (int i = 0; i < 10; ++i) {
            const float vx = rng.Range(-4.0f, 4.0f), vy = rng.Range(-4.5f, -2.0f);
            const float x = float(tntX + 8) + vx * float(t) * 2,
                        y = float(tntY + 10) + vy * float(t) * 2 + 0.8f * float(t * t);
            Canvas piece(5, 5);
            for (int py = 0; py < 5; ++py)
                for (int px = 0; px < 5; ++px)
                    piece.Set(px, py, stone.Get(px + (i % 3) * 5, py + (i % 2) * 5));
            c.Paste(piece, int(x) - 2, int(y) - 2);
        }
    }
    // A new charge drops onto the mended row for the next loop.
    if (f >= 26) c.Paste(TntPicture(false), tntX, tntY - (29 - f) * 5);
    return c;
}

bool WriteClip(const std::string& path, const std::function<Canvas(int)>& frame, std::string& error) {
    std::vector<std::vector<uint8_t>> frames;
    for (int f = 0; f < StoreClips::Frames; ++f) frames.push_back(Pixels(frame(f)));
    std::vector<uint8_t> bytes;
    if (!engine::OggVideoWriter::Encode(StoreClips::Width, StoreClips::Height, StoreClips::FramesPerSecond, frames,
                                        bytes, error))
        return false;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace

bool StoreClips::Write(const std::string& folder, std::string& error) {
    std::filesystem::create_directories(folder);
    const ThemePalette palette = ThemePalette::GreenHills();
    return WriteClip(
               folder + "/StoreVideo_Pickaxe.bytes", [&](int f) { return PickaxeFrame(f, palette); },
               error) &&
           WriteClip(
               folder + "/StoreVideo_Drill.bytes", [&](int f) { return DrillFrame(f, palette); }, error) &&
           WriteClip(
               folder + "/StoreVideo_Blocks.bytes", [&](int f) { return BuildFrame(f, palette); }, error) &&
           WriteClip(
               folder + "/StoreVideo_Tnt.bytes", [&](int f) { return TntFrame(f, palette); }, error);
}

}  // namespace content
