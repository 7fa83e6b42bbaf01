/*
 * Paints an alert icon pixel by pixel into a new 64 x 64 texture and wraps it in a sprite. Icon
 * picks the disc colour once, then asks Mark about each pixel inside the disc. Nothing is kept
 * between calls, so each one makes a new texture.
 */
#include "scenes/ShellIcons.h"

#include <cmath>

#include "engine/render/Texture2D.h"

namespace vg {

namespace {

using engine::Color32;

// Marks on a 64 x 64 grid around the centre: is (x, y) part of the type's white sign?
bool Mark(AlertIcon::AlertType type, float x, float y) {
    switch (type) {
        case AlertIcon::AlertType::ERROR:  // an exclamation mark
            // The bar spans y from -6 to 20 and the dot from -18 to -11, so a larger y means
            // higher up.
            return (std::fabs(x) < 4 && y > -6 && y < 20) || (std::fabs(x) < 4 && y > -18 && y < -11);
        case AlertIcon::AlertType::SUCCESS:  // a tick
            return (std::fabs(y + x + 4) < 5 && x > -16 && x < -2) ||
                   (std::fabs(y - x + 2) < 5 && x > -4 && x < 18);
        case AlertIcon::AlertType::GIFT:  // a box with a ribbon
            // Pixels more than 3 away from both middle lines are left out, which leaves a cross of
            // two bands: (0, 10) is white, (10, 10) keeps the disc colour.
            return (std::fabs(x) < 16 && std::fabs(y + 2) < 14) &&
                   !(std::fabs(x) > 3 && std::fabs(y + 2) > 3);
        case AlertIcon::AlertType::COINS:  // a ring
            return std::fabs(std::hypot(x, y) - 12) < 4;
        case AlertIcon::AlertType::STARHUNT: {  // a five-pointed star
            float angle = std::atan2(y, x);
            float radius = std::hypot(x, y);
            // The edge swings between 10 and 20 and repeats every 72 degrees, which gives the five
            // points; one lies at angle 0, along +x.
            float edge = 10 + 10 * std::fabs(std::cos(2.5f * angle));
            return radius < edge;
        }
        default:
            return false;
    }
}

Color32 Disc(AlertIcon::AlertType type) {
    switch (type) {
        case AlertIcon::AlertType::ERROR:
            return {226, 76, 64, 255};
        case AlertIcon::AlertType::SUCCESS:
            return {76, 186, 96, 255};
        case AlertIcon::AlertType::GIFT:
            return {170, 96, 220, 255};
        case AlertIcon::AlertType::COINS:
            return {240, 190, 40, 255};
        case AlertIcon::AlertType::STARHUNT:
            return {60, 140, 230, 255};
        default:
            return {160, 160, 160, 255};
    }
}

}  // namespace

std::shared_ptr<engine::Sprite> ShellIcons::Icon(AlertIcon::AlertType type) {
    constexpr int size = 64;
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    Color32 disc = Disc(type);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            // Measured from the middle of the grid: px 0 gives -31.5 and px 63 gives 31.5, so the
            // disc is symmetrical.
            float x = static_cast<float>(px) - 31.5f;
            float y = static_cast<float>(py) - 31.5f;
            float r = std::hypot(x, y);
            Color32 c{0, 0, 0, 0};
            if (r < 31) c = Mark(type, x, y) ? Color32{255, 255, 255, 255} : disc;
            texture->SetPixel(px, py, c);
        }
    texture->MarkChanged();
    return engine::Sprite::Create(texture);
}

std::vector<AlertIcon> ShellIcons::AlertIcons() {
    std::vector<AlertIcon> icons;
    for (auto type : {AlertIcon::AlertType::ERROR, AlertIcon::AlertType::GIFT, AlertIcon::AlertType::COINS,
                      AlertIcon::AlertType::SUCCESS, AlertIcon::AlertType::STARHUNT})
        icons.emplace_back(type, Icon(type));
    return icons;
}

}  // namespace vg
