/*
 * Paints small sprites pixel by pixel, with no image files behind them. Icon picks the drawing by
 * name: names in the palette table become a landscape, two more become a round badge, and the
 * result goes back as a sprite on its own 128 by 96 texture.
 */
#include "scenes/start/WorldIcons.h"

#include <cmath>
#include <map>

#include "engine/render/Texture2D.h"

namespace vg {

namespace {

using engine::Color32;

struct Palette {
    Color32 sky, ground, hill, water;
    float hillHeight;  // share of the icon's height
    float waterLevel;  // share of the icon's height; 0 for none
};

// Built on the first call and kept, so the references and iterators Icon takes from it stay valid.
const std::map<std::string, Palette>& Palettes() {
    static const std::map<std::string, Palette> palettes = {
        {"IconMeadow", {{120, 200, 250, 255}, {96, 170, 70, 255}, {70, 140, 55, 255}, {0, 0, 0, 0}, 0.45f, 0}},
        {"IconFlatland", {{150, 210, 250, 255}, {120, 190, 80, 255}, {120, 190, 80, 255}, {0, 0, 0, 0}, 0.3f, 0}},
        {"IconIsles", {{110, 190, 245, 255}, {230, 210, 140, 255}, {90, 170, 70, 255}, {50, 120, 220, 255}, 0.5f, 0.35f}},
        {"IconHighlands", {{160, 190, 230, 255}, {110, 110, 120, 255}, {240, 240, 250, 255}, {0, 0, 0, 0}, 0.8f, 0}},
        {"IconTryWorld", {{250, 220, 120, 255}, {200, 140, 70, 255}, {230, 170, 90, 255}, {0, 0, 0, 0}, 0.4f, 0}},
        {"IconStarHunt", {{40, 40, 110, 255}, {70, 90, 140, 255}, {90, 110, 170, 255}, {0, 0, 0, 0}, 0.4f, 0}},
    };
    return palettes;
}

std::shared_ptr<engine::Sprite> Landscape(const Palette& p, bool stars) {
    constexpr int w = 128, h = 96;
    auto texture = std::make_shared<engine::Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float fx = static_cast<float>(x) / w, fy = static_cast<float>(y) / h;
            // One sine wave spans the width, and the ridge runs between 0.2 and 1.0 of hillHeight:
            // for 0.45 that is 0.09 to 0.45 of the icon.
            const float hill = p.hillHeight * (0.6f + 0.4f * std::sin(fx * 6.3f + 0.8f));
            Color32 c = p.sky;
            // Stars go in before the ground, which then covers the low ones. Pixel (13, 90) is
            // one: 91 + 1170 = 1261 = 13 * 97.
            if (stars && (x * 7 + y * 13) % 97 == 0) c = {255, 230, 90, 255};
            if (fy < hill) c = fy > hill - 0.06f ? p.hill : p.ground;
            // Water fills from 0.7 of the ridge up to its level, over ground and sky alike. With
            // level 0.35, a ridge at 0.1 gets water from 0.07 up, while a crest at 0.5 starts at
            // 0.35 and stays dry.
            if (p.waterLevel > 0 && fy < p.waterLevel && fy >= hill * 0.7f) c = p.water;
            texture->SetPixel(x, y, c);
        }
    texture->MarkChanged();
    return engine::Sprite::Create(texture);
}

// A round badge with a mark: a sun for the season, an arrow for another app.
std::shared_ptr<engine::Sprite> Badge(Color32 disc, bool arrow) {
    constexpr int w = 128, h = 96;
    auto texture = std::make_shared<engine::Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = static_cast<float>(x) - 63.5f, dy = static_cast<float>(y) - 47.5f;
            const float r = std::hypot(dx, dy);
            Color32 c{255, 255, 255, 0};
            if (r < 40) c = disc;
            // The arrow is a shaft plus a head narrowing from dx 8 to a tip at 24. The sun is a
            // core plus rays: the angle falls into 16 sectors and the even ones are white, giving
            // 8 rays. Adding 16 keeps the value positive, so the cast rounds down everywhere and
            // no sector around zero comes out double width.
            const bool mark = arrow ? (std::fabs(dy) < 5 && dx > -22 && dx < 14) || (std::fabs(dx - 8) + std::fabs(dy) < 16 && dx > 8)
                                    : r < 16 || (r < 30 && static_cast<int>(std::atan2(dy, dx) * 8 / 3.1416f + 16) % 2 == 0 && r > 20);
            if (r < 40 && mark) c = {255, 255, 255, 255};
            texture->SetPixel(x, y, c);
        }
    texture->MarkChanged();
    return engine::Sprite::Create(texture);
}

}  // namespace

// Each call paints a new texture, so a caller that needs the icon again should hold on to the
// sprite.
std::shared_ptr<engine::Sprite> WorldIcons::Icon(const std::string& name) {
    std::shared_ptr<engine::Sprite> sprite;
    if (auto it = Palettes().find(name); it != Palettes().end())
        sprite = Landscape(it->second, name == "IconStarHunt");
    else if (name == "IconSeason")
        sprite = Badge({240, 150, 40, 255}, false);
    else if (name == "IconCrossApp")
        sprite = Badge({150, 80, 210, 255}, true);
    return sprite;
}

}  // namespace vg
