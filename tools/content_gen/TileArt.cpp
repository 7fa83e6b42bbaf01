/*
 * Paints every tile pixel by pixel on a 16 by 16 canvas, with row 0 at the top. Most painters lay
 * down a base, often Noise or another painter's tile, and then draw details over it, so later
 * steps cover earlier ones. Randomness comes only from an Rng created inside the call, and a
 * second layer usually gets its own from the next seed. Nothing is shared between calls, but
 * within one, adding, dropping or reordering a draw changes all that follows from that generator.
 */
#include "tools/content_gen/TileArt.h"

#include <algorithm>
#include <cmath>

#include "tools/content_gen/Rng.h"

namespace content {

// Each draw is a statement of its own: the order in which a call's arguments are evaluated differs
// between compilers and processors, and the art must be the same everywhere. The orders below are
// the ones the art was first drawn with.
namespace {
constexpr int S = TileArt::Size;
constexpr Rgba kClear{0, 0, 0, 0};

// Makes one draw and applies it to the whole colour, so a pixel gets lighter or darker rather than
// shifting in tint.
Rgba Jitter(Rgba c, Rng& rng, float variation) {
    return Shade(c, 1 + rng.Range(-variation, variation));
}

// Converts hue, saturation and value, each from 0 to 1, to an opaque colour. The hue picks one of
// six sectors, c is the strongest channel before the grey part m is added, and x is the middle
// one. Hue(0.5, 0.6, 0.7) gives c 0.42, x 0.42, m 0.28 and sector 3, so red is 71 and green and
// blue are 178.
Rgba Hue(float h, float s, float v) {
    float c = v * s, x = c * (1 - std::fabs(std::fmod(h * 6, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    // The remainder folds a hue of exactly 1 back to sector 0, which is red again; without it no
    // sector would match and the result would be grey.
    int k = int(h * 6) % 6;
    if (k == 0) r = c, g = x;
    if (k == 1) r = x, g = c;
    if (k == 2) g = c, b = x;
    if (k == 3) g = x, b = c;
    if (k == 4) r = x, b = c;
    if (k == 5) r = c, b = x;
    return {uint8_t((r + m) * 255), uint8_t((g + m) * 255), uint8_t((b + m) * 255), 255};
}
}  // namespace

Canvas TileArt::Noise(Rgba base, float variation, uint64_t seed) {
    Canvas c(S, S);
    Rng rng(seed);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) c.Set(x, y, Jitter(base, rng, variation));
    return c;
}

Canvas TileArt::GrassTop(const ThemePalette& p) {
    Canvas c = Noise(p.grass, p.snowy ? 0.04f : 0.12f, p.seed + 1);
    Rng rng(p.seed + 2);
    for (int i = 0; i < 14; ++i) {
        int y = rng.Int(0, S - 1);
        int x = rng.Int(0, S - 1);
        c.Set(x, y, Shade(p.grass, p.snowy ? 0.9f : 0.75f));
    }
    return c;
}

// Lays a ragged fringe of grass over the top of the finished dirt tile, at least three pixels
// deep. Depths and pixel shades come from one generator, so a deeper column also alters the
// columns to its right.
Canvas TileArt::GrassSide(const ThemePalette& p) {
    Canvas c = Dirt(p);
    Rng rng(p.seed + 3);
    for (int x = 0; x < S; ++x) {
        int depth = 3 + rng.Int(0, 2);
        for (int y = 0; y < depth; ++y) c.Set(x, y, Jitter(p.grass, rng, 0.1f));
    }
    return c;
}

Canvas TileArt::Dirt(const ThemePalette& p) {
    Canvas c = Noise(p.dirt, 0.12f, p.seed + 4);
    Rng rng(p.seed + 5);
    for (int i = 0; i < 8; ++i) {
        int y = rng.Int(0, S - 1);
        int x = rng.Int(0, S - 1);
        c.Set(x, y, Shade(p.dirt, 1.3f));
    }
    return c;
}

Canvas TileArt::Stone(Rgba base, uint64_t seed) {
    Canvas c = Noise(base, 0.08f, seed);
    Rng rng(seed + 1);
    // Each crack wanders down five rows from a random start. One that starts at row 13 gets to row
    // 17, so this relies on Set coping with coordinates outside the tile.
    for (int crack = 0; crack < 3; ++crack) {
        int x = rng.Int(0, S - 1), y = rng.Int(0, S - 1);
        for (int step = 0; step < 5; ++step) {
            c.Set(x, y, Shade(base, 0.7f));
            x += rng.Int(-1, 1);
            y += 1;
        }
    }
    return c;
}

// Scatters seven centres and gives each pixel to the nearest one, whose shade colours the whole
// cobble. Pixels almost equally far from two centres become the dark gaps between cobbles.
Canvas TileArt::Cobble(Rgba base, uint64_t seed) {
    Canvas c(S, S);
    Rng rng(seed);
    float cx[7], cy[7], shade[7];
    for (int i = 0; i < 7; ++i)
        cx[i] = rng.Range(0, S), cy[i] = rng.Range(0, S), shade[i] = rng.Range(0.85f, 1.15f);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            float best = 1e9f, second = 1e9f;
            int k = 0;
            for (int i = 0; i < 7; ++i) {
                // Wrapped distance keeps the tile seamless.
                float dx = std::fabs(x - cx[i]), dy = std::fabs(y - cy[i]);
                // For a pixel at x 15 and a centre at 1, the direct distance is 14 but the way
                // round the edge is 2, so 2 counts.
                dx = std::min(dx, S - dx);
                dy = std::min(dy, S - dy);
                float d = dx * dx + dy * dy;
                // The old nearest centre has to become the second before it is overwritten, or the
                // gap test below would compare the wrong pair.
                if (d < best)
                    second = best, best = d, k = i;
                else if (d < second)
                    second = d;
            }
            // The search compares squared distances, but the gap needs real ones to keep an even
            // width: 3.0 and 3.6 differ by 0.6 and make a gap, 3 and 5 do not.
            bool edge = std::sqrt(second) - std::sqrt(best) < 1.0f;
            c.Set(x, y, edge ? Shade(base, 0.55f) : Jitter(Shade(base, shade[k]), rng, 0.05f));
        }
    return c;
}

Canvas TileArt::LogSide(const ThemePalette& p) {
    Canvas c(S, S);
    Rng rng(p.seed + 6);
    for (int x = 0; x < S; ++x) {
        float stripe = (x % 4 == 0) ? 0.7f : 1.0f;
        for (int y = 0; y < S; ++y) c.Set(x, y, Jitter(Shade(p.bark, stripe), rng, 0.08f));
    }
    return c;
}

Canvas TileArt::LogTop(const ThemePalette& p) {
    Canvas c(S, S);
    Rng rng(p.seed + 7);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            // Measured from the tile's centre, which lies between pixels 7 and 8. Beyond 6.5 is
            // bark, which covers the outer two pixels on every side; inside, whole-number
            // distances alternate as rings. Pixel (7, 4) is 3.54 away, so it falls in ring 3, a
            // darker one.
            float d = std::hypot(x - 7.5f, y - 7.5f);
            Rgba col = d > 6.5f ? p.bark : Shade(p.wood, (int(d) % 2) ? 0.85f : 1.0f);
            c.Set(x, y, Jitter(col, rng, 0.05f));
        }
    return c;
}

// Four boards of four rows, each with its own tone and one upright seam. The last row of each
// board, 3, 7, 11 and 15, is the dark gap below it.
Canvas TileArt::Planks(Rgba wood, uint64_t seed) {
    Canvas c(S, S);
    Rng rng(seed);
    for (int board = 0; board < 4; ++board) {
        float tone = rng.Range(0.88f, 1.1f);
        int seam = rng.Int(2, 13);
        for (int y = board * 4; y < board * 4 + 4; ++y)
            for (int x = 0; x < S; ++x) {
                bool edge = y == board * 4 + 3 || x == seam;
                c.Set(x, y, edge ? Shade(wood, 0.6f) : Jitter(Shade(wood, tone), rng, 0.05f));
            }
    }
    return c;
}

Canvas TileArt::Bricks(Rgba brick, Rgba mortar, uint64_t seed) {
    Canvas c(S, S);
    Rng rng(seed);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            int row = y / 4;
            int offset = (row % 2) ? 4 : 0;
            // Mortar fills every fourth row and every eighth column, with odd courses shifted by
            // half a brick: upright joints stand at x 7 and 15 in even courses and at 3 and 11 in
            // odd ones.
            bool joint = y % 4 == 3 || (x + offset) % 8 == 7;
            c.Set(x, y, joint ? mortar : Jitter(brick, rng, 0.08f));
        }
    return c;
}

// Pixels keep their own position instead of being squeezed, so the result shows the top half of
// one tile above the bottom half of the other. Both inputs must be at least tile-sized.
Canvas TileArt::Halves(const Canvas& bottom, const Canvas& top) {
    Canvas c(S, S);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) c.Set(x, y, y < S / 2 ? top.Get(x, y) : bottom.Get(x, y));
    return c;
}

Canvas TileArt::Glass() {
    Canvas c(S, S);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            bool frame = x == 0 || y == 0 || x == S - 1 || y == S - 1;
            // Two neighbouring diagonals form the streak, running from x 5 to 11. The frame is
            // tested first when the colour is chosen.
            bool glint = (x - y == 3 || x - y == 4) && x > 4 && x < 12;
            c.Set(x, y,
                  frame   ? Rgba{220, 235, 245, 255}
                  : glint ? Rgba{255, 255, 255, 160}
                          : Rgba{190, 220, 240, 60});
        }
    return c;
}

Canvas TileArt::Leaves(Rgba base, uint64_t seed, float holes) {
    Canvas c = Noise(base, 0.2f, seed);
    Rng rng(seed + 1);
    // One draw is made for each pixel whether or not it is cut, so raising `holes` keeps the
    // existing gaps and adds more. The separate generator leaves the leaf shades unchanged.
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x)
            if (rng.Float() < holes) c.Set(x, y, kClear);
    return c;
}

Canvas TileArt::Grate(Rgba metal) {
    Canvas c(S, S);
    // Bars fall on 0, 5, 10 and 15, leaving openings of four by four pixels that are not painted
    // and so stay as a new canvas starts.
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x)
            if (x % 5 == 0 || y % 5 == 0 || x == S - 1 || y == S - 1)
                c.Set(x, y, Shade(metal, (x + y) % 2 ? 1 : 0.85f));
    return c;
}

Canvas TileArt::TallGrass(Rgba green, uint64_t seed) {
    Canvas c(S, S);
    Rng rng(seed);
    for (int blade = 0; blade < 9; ++blade) {
        // Declarators in one declaration are evaluated left to right, so x is drawn before lean
        // everywhere, unlike arguments of a single call.
        float x = rng.Range(1, S - 2), lean = rng.Range(-0.3f, 0.3f);
        int height = rng.Int(6, 14);
        // Grows from the bottom row up, brighter towards the tip: the factor is 0.8 at the root
        // and 1.0 at the eleventh pixel. With x 5 and lean 0.25, the ninth pixel has moved to x 7.
        for (int i = 0; i < height; ++i) c.Set(int(x + lean * i), S - 1 - i, Shade(green, 0.8f + 0.02f * i));
    }
    return c;
}

Canvas TileArt::Flowers(Rgba green, Rgba petal, uint64_t seed) {
    Canvas c = TallGrass(green, seed);
    Rng rng(seed + 1);
    for (int f = 0; f < 3; ++f) {
        int x = rng.Int(3, 12), y = rng.Int(3, 8);
        // The stem comes first, from the bloom down to the ground, so that the petals and then the
        // yellow centre cover its upper end.
        for (int i = y; i < S; ++i) c.Set(x, i, Shade(green, 0.8f));
        c.FillCircle(x + 0.5f, y + 0.5f, 1.8f, petal);
        c.Set(x, y, {250, 230, 80, 255});
    }
    return c;
}

Canvas TileArt::Bush(Rgba green, uint64_t seed) {
    Canvas c(S, S);
    Rng rng(seed);
    for (int i = 0; i < 10; ++i) {
        Rgba leaf = Jitter(green, rng, 0.2f);
        float radius = rng.Range(2, 4);
        float cy = rng.Range(6, 13);
        float cx = rng.Range(4, 12);
        c.FillCircle(cx, cy, radius, leaf);
    }
    return c;
}

Canvas TileArt::Mushroom(Rgba cap) {
    Canvas c(S, S);
    c.Fill(7, 8, 2, 8, {235, 225, 205, 255});
    // Only rows 3 to 8 of a circle of radius 6 round (8, 9) are painted, which leaves a dome: 4
    // pixels wide at the top, 12 at the bottom. Coming after the stem, it hides the stem's first
    // row.
    for (int y = 3; y < 9; ++y)
        for (int x = 2; x < 14; ++x) {
            float dx = (x + 0.5f - 8) / 6, dy = (y + 0.5f - 9) / 6;
            if (dx * dx + dy * dy <= 1) c.Set(x, y, cap);
        }
    c.Set(5, 5, {255, 255, 255, 255});
    c.Set(9, 4, {255, 255, 255, 255});
    c.Set(11, 6, {255, 255, 255, 255});
    return c;
}

Canvas TileArt::Water(Rgba base, uint64_t seed) {
    Canvas c(S, S);
    Rng rng(seed);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            // Crests run diagonally because y counts half. A wave is about 7.9 pixels long across
            // and 15.7 down, close to whole waves per tile, so neighbouring tiles nearly match.
            float wave = std::sin((x + y * 0.5f) * 0.8f) * 0.08f;
            c.Set(x, y, Jitter(Shade(base, 1 + wave), rng, 0.04f));
        }
    return c;
}

Canvas TileArt::Lava(uint64_t seed) {
    Canvas c = Noise({220, 80, 20}, 0.1f, seed);
    Rng rng(seed + 1);
    for (int i = 0; i < 6; ++i) {
        float radius = rng.Range(1, 2.5f);
        float cy = rng.Range(0, S);
        float cx = rng.Range(0, S);
        c.FillCircle(cx, cy, radius, {255, 200, 60, 255});
    }
    return c;
}

Canvas TileArt::Lamp(Rgba glow) {
    Canvas c(S, S);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            bool frame = x < 2 || y < 2 || x > S - 3 || y > S - 3 || x == 7 || x == 8 || y == 7 || y == 8;
            // The panes lie between about 2.1 and 7.8 pixels from the centre, so the mix runs from
            // 0.19 to 0.71 and reaches neither pure colour.
            float d = std::hypot(x - 7.5f, y - 7.5f) / 11;
            c.Set(x, y, frame ? Rgba{90, 70, 50, 255} : Mix(Rgba{255, 255, 230, 255}, glow, d));
        }
    return c;
}

Canvas TileArt::Bookshelf(Rgba wood, uint64_t seed) {
    Canvas c = Planks(wood, seed);
    Rng rng(seed + 1);
    // Each shelf takes eight rows. Books are one pixel wide and stop at row 6 or 14, so rows 7 and
    // 15 of the planks stay visible as the boards they stand on.
    for (int shelf = 0; shelf < 2; ++shelf)
        for (int x = 1; x < S - 1; ++x) {
            Rgba book = Hue(rng.Float(), 0.6f, 0.7f);
            int top = shelf * 8 + 1 + rng.Int(0, 1);
            for (int y = top; y < shelf * 8 + 7; ++y) c.Set(x, y, book);
        }
    return c;
}

Canvas TileArt::Wool(Rgba colour, uint64_t seed) {
    Canvas c = Noise(colour, 0.06f, seed);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x)
            if ((x + y) % 4 == 0) c.Set(x, y, Shade(c.Get(x, y), 0.9f));
    return c;
}

Canvas TileArt::Premium(uint64_t seed, bool cutout) {
    Canvas c(S, S);
    Rng rng(seed);
    float valueA = rng.Range(0.75f, 1.0f);
    float saturationA = rng.Range(0.5f, 0.9f);
    Rgba a = Hue(rng.Float(), saturationA, valueA);
    float valueB = rng.Range(0.45f, 0.9f);
    float saturationB = rng.Range(0.4f, 0.9f);
    Rgba b = Hue(rng.Float(), saturationB, valueB);
    // Cutouts get the lattice without a draw; solid blocks draw one of the other patterns. Both
    // colours are drawn before this, so for one seed colour a is the same either way.
    int pattern = cutout ? 5 : rng.Int(0, 4);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            bool on = false;
            switch (pattern) {
                case 0:
                    on = ((x / 4) + (y / 4)) % 2 == 0;
                    break;  // checks
                case 1:
                    on = ((x + y) / 3) % 2 == 0;
                    break;  // stripes
                case 2:
                    on = std::abs(x - 7.5f) + std::abs(y - 7.5f) < 6;
                    break;  // gem
                case 3:
                    on = std::hypot(float(x % 8) - 3.5f, float(y % 8) - 3.5f) < 2.5f;
                    break;  // dots
                case 4:
                    // The chance of colour a grows with the row, from 0 at the top to 8 in 16
                    // halfway down. This is the one pattern that draws for each pixel.
                    on = rng.Float() < float(y) / S;
                    break;  // fade
                default:
                    on = x % 4 == 0 || y % 4 == 0;
                    break;  // lattice
            }
            bool rim = x == 0 || y == 0 || x == S - 1 || y == S - 1;
            // A cutout keeps its rim solid in colour a and clears what is off the pattern, so b
            // never shows; a solid block frames itself in darker b.
            if (cutout)
                c.Set(x, y, on || rim ? a : kClear);
            else
                c.Set(x, y, rim ? Shade(b, 0.7f) : on ? a : b);
        }
    return c;
}

// The last digit of `family` picks the picture, and for doors 10 and up switches wood to metal: 0
// is a wooden door, 10 a metal one. The seed affects only the cloth colour, so just beds and vases
// vary with it.
Canvas TileArt::FurnitureIcon(int family, uint64_t seed) {
    Canvas c(S, S);
    Rng rng(seed);
    Rgba wood{150, 100, 60, 255}, dark{70, 50, 35, 255}, metal{150, 155, 165, 255},
        cloth = Hue(rng.Float(), 0.6f, 0.85f);
    switch (family % 10) {
        case 0:  // doors
            c.Fill(4, 1, 8, 15, family >= 10 ? metal : wood);
            c.Fill(5, 2, 6, 6, Shade(family >= 10 ? metal : wood, 0.8f));
            c.Set(10, 9, {240, 210, 80, 255});
            break;
        case 1:  // windows
            c.Fill(2, 3, 12, 10, dark);
            c.Fill(3, 4, 10, 8, {170, 210, 240, 255});
            c.Fill(7, 4, 2, 8, dark);
            break;
        case 2:  // tables
            c.Fill(1, 5, 14, 2, wood);
            c.Fill(2, 7, 2, 8, dark);
            c.Fill(12, 7, 2, 8, dark);
            break;
        case 3:  // chairs
            c.Fill(4, 2, 2, 13, wood);
            c.Fill(4, 8, 9, 2, wood);
            c.Fill(11, 10, 2, 5, wood);
            break;
        case 4:  // beds
            c.Fill(1, 8, 14, 4, cloth);
            c.Fill(1, 6, 4, 2, {240, 240, 240, 255});
            c.Fill(1, 12, 2, 3, dark);
            c.Fill(13, 12, 2, 3, dark);
            break;
        case 5:  // vases
            c.FillCircle(8, 10, 4.5f, cloth);
            c.Fill(6, 2, 4, 5, Shade(cloth, 0.85f));
            break;
        case 6:  // screens
            c.Fill(1, 3, 14, 9, dark);
            c.Fill(2, 4, 12, 7, {80, 140, 200, 255});
            c.Fill(6, 12, 4, 3, dark);
            break;
        case 7:  // radio
            c.Fill(2, 5, 12, 9, {170, 60, 50, 255});
            c.FillCircle(6, 10, 2.5f, dark);
            c.Fill(10, 7, 3, 1, dark);
            c.Fill(11, 1, 1, 4, metal);
            break;
        case 8:  // manhole
            c.FillCircle(8, 8, 7, metal);
            for (int i = 3; i < 13; i += 3) c.Fill(3, i, 10, 1, Shade(metal, 0.7f));
            break;
        default:  // star
            for (int y = 0; y < S; ++y)
                for (int x = 0; x < S; ++x) {
                    float dx = x + 0.5f - 8, dy = y + 0.5f - 8;
                    float ang = std::atan2(dy, dx), r = std::hypot(dx, dy);
                    // The outline swings between radius 7 and 1 five times round the centre,
                    // giving five points, one of them aimed straight right where the angle is 0.
                    float edge = 4 + 3 * std::cos(5 * ang);
                    if (r < edge) c.Set(x, y, {255, 215, 60, 255});
                }
            break;
    }
    return c;
}

}  // namespace content
