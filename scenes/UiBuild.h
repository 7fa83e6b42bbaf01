#pragma once
// Small helpers the builders use to lay out UI the way an editor would.

#include <memory>
#include <string>

#include "engine/core/Entity.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoClip.h"
#include "ui/effects/VideoController.h"

namespace vg::ui_build {

// A child rect anchored at the parent's centre.
engine::RectTransform& Rect(const std::string& name, engine::Entity* parent,
                            engine::Vector2 position = {0, 0}, engine::Vector2 size = {100, 100});
// A child rect covering its parent.
engine::RectTransform& Stretch(const std::string& name, engine::Entity* parent);
void StretchOver(engine::RectTransform& rect);
// A screen canvas scaled from a 1280 x 720 reference.
engine::Canvas* ScreenCanvas(const std::string& name, int sortingOrder, engine::Entity* parent = nullptr);
engine::Image* Panel(const std::string& name, engine::Entity* parent, engine::Vector2 position,
                     engine::Vector2 size, engine::Color32 color);
engine::Text* Label(const std::string& name, engine::Entity* parent, const std::string& text,
                    engine::Vector2 position, engine::Vector2 size, int fontSize,
                    engine::Color32 color = {40, 40, 40, 255},
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A button with a background and a centred label; the label is its first child "Text".
engine::Button* LabeledButton(const std::string& name, engine::Entity* parent, const std::string& label,
                              engine::Vector2 position, engine::Vector2 size,
                              engine::Color32 color = {70, 140, 230, 255});

// A panel that plays a looping clip over a still placeholder in `placeholder`'s colour: the
// video image, its player and the controller that switches between them.
VideoController* VideoPanel(const std::string& name, engine::Entity* parent, engine::Vector2 position,
                            engine::Vector2 size, engine::Color32 placeholder);
// The clip `name` of the bundle `bundle`, or none (logged by `tag`) when the bundle lacks it.
std::shared_ptr<engine::VideoClip> VideoClipOf(const std::string& name, const std::string& bundle,
                                               const std::string& tag);

}  // namespace vg::ui_build
