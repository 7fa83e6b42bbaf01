/*
 * Paints the switch pictures pixel by pixel, asking a shape function whether a point belongs to
 * the white symbol. Music and Sounds each pick a shape and a disc colour, and Pair paints both
 * states; nothing is cached, so each call makes new textures.
 */
#include "scenes/shell/SettingsIcons.h"

#include <cmath>
#include <functional>

#include "engine/render/Texture2D.h"

namespace vg {

namespace {

using engine::Color32;
using Shape = std::function<bool(float x, float y)>;

// A 64 x 64 disc with the shape in white; the off form is grey with a red stroke across it.
std::shared_ptr<engine::Sprite> Paint(const Shape& shape, Color32 disc, bool on) {
    constexpr int size = 64;
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    const Color32 background = on ? disc : Color32{150, 150, 160, 255};
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            // Moves the origin to the middle of the 64 pixels: columns 31 and 32 become -0.5 and
            // 0.5, so the disc is symmetric.
            const float x = static_cast<float>(px) - 31.5f;
            const float y = static_cast<float>(py) - 31.5f;
            Color32 c{0, 0, 0, 0};
            if (std::hypot(x, y) < 31) {
                c = shape(x, y) ? Color32{255, 255, 255, 255} : background;
                // Tested after the shape so the stroke covers the symbol; the limit of 26 ends it
                // short of the disc's edge at 31.
                if (!on && std::fabs(x + y) < 4 && std::hypot(x, y) < 26) c = Color32{220, 60, 50, 255};
            }
            texture->SetPixel(px, py, c);
        }
    texture->MarkChanged();
    return engine::Sprite::Create(texture);
}

bool Note(float x, float y) {
    const bool head = std::hypot((x + 6) * 0.8f, y + 12) < 7;
    const bool stem = x > -1 && x < 3 && y > -12 && y < 16;
    // The flag narrows as y grows: at y 11 it reaches x 11, at y 15 only x 3, where the stem ends.
    const bool flag = x > -1 && x < 12 && y > 10 && y < 16 && (x - 1) < (16 - y) * 2;
    return head || stem || flag;
}

bool Speaker(float x, float y) {
    const bool box = x > -18 && x < -8 && std::fabs(y) < 7;
    // Half the cone's height grows from 7 at x -8, matching the box, towards 19 at x 4.
    const bool cone = x >= -8 && x < 4 && std::fabs(y) < 7 + (x + 8);
    const bool wave = x > 6 && std::fabs(std::hypot(x - 2, y) - 11) < 2 && std::fabs(y) < 9;
    return box || cone || wave;
}

std::vector<std::shared_ptr<engine::Sprite>> Pair(const Shape& shape, Color32 disc) {
    return {Paint(shape, disc, false), Paint(shape, disc, true)};
}

}  // namespace

std::vector<std::shared_ptr<engine::Sprite>> SettingsIcons::Music() {
    return Pair(Note, Color32{150, 90, 220, 255});
}

std::vector<std::shared_ptr<engine::Sprite>> SettingsIcons::Sounds() {
    return Pair(Speaker, Color32{60, 150, 230, 255});
}

}  // namespace vg
