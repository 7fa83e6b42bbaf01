/*
 * Creates the entities and components that scene builders assemble into UI, and returns the
 * component a builder is most likely to adjust next. Rect is the base: Panel, Label and VideoPanel
 * place an entity through it and add their graphics, while LabeledButton stacks a stretched text
 * on a Panel. Entities are attached to the parent passed in, and the returned pointers and
 * references are plain views of components that their entities hold. VideoClipOf stands apart and
 * turns packed bytes into a clip.
 */
#include "scenes/UiBuild.h"

#include "assets/TextAsset.h"
#include "assets/audio/UiSoundComponents.h"
#include "assets/loading/Resources.h"
#include "engine/core/Log.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

#include "engine/ui/CanvasScaler.h"

namespace vg::ui_build {

using engine::Entity;
using engine::RectTransform;
using engine::Vector2;

// The anchors are left as a new RectTransform has them, so position and size are plain offsets and
// units around the parent's anchor point. The default size is 100 x 100.
RectTransform& Rect(const std::string& name, Entity* parent, Vector2 position, Vector2 size) {
    Entity* e = Entity::Create(name, parent);
    auto& rect = e->UseTransform<RectTransform>();
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(position);
    return rect;
}

void StretchOver(RectTransform& rect) {
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    // With the anchors at opposite corners, the size is counted as a difference from the parent's,
    // so zero means exactly as large. The rect then follows when the parent is resized.
    rect.sizeDelta = {0, 0};
    rect.SetAnchoredPosition({0, 0});
}

RectTransform& Stretch(const std::string& name, Entity* parent) {
    auto& rect = Rect(name, parent);
    StretchOver(rect);
    return rect;
}

// The root gets no size here, only a RectTransform. Builders can lay out in 1280 x 720 units,
// where x runs from -640 to 640 and y from -360 to 360 around the centre.
engine::Canvas* ScreenCanvas(const std::string& name, int sortingOrder, Entity* parent) {
    Entity* e = Entity::Create(name, parent);
    e->UseTransform<RectTransform>();
    auto* canvas = e->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    auto* scaler = e->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    scaler->matchWidthOrHeight = 0.5f;
    return canvas;
}

engine::Image* Panel(const std::string& name, Entity* parent, Vector2 position, Vector2 size,
                     engine::Color32 color) {
    auto& rect = Rect(name, parent, position, size);
    auto* image = rect.GetEntity().AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Text* Label(const std::string& name, Entity* parent, const std::string& text, Vector2 position,
                    Vector2 size, int fontSize, engine::Color32 color, engine::TextAnchor alignment) {
    auto& rect = Rect(name, parent, position, size);
    auto* label = rect.GetEntity().AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    // Texts let touches through, so a label lying over a button does not swallow its clicks.
    label->raycastTarget = false;
    return label;
}

engine::Button* LabeledButton(const std::string& name, Entity* parent, const std::string& label,
                              Vector2 position, Vector2 size, engine::Color32 color) {
    engine::Image* background = Panel(name, parent, position, size, color);
    auto* button = background->GetEntity().AddComponent<engine::Button>();
    button->targetGraphic = background;
    background->GetEntity().AddComponent<PlaySoundOnButtonClick>();
    // The child's name is part of the contract: builders find the label again by looking up "Text"
    // under the button. Being stretched, it needs no size of its own.
    auto& textRect = Stretch("Text", &background->GetEntity());
    auto* text = textRect.GetEntity().AddComponent<engine::Text>();
    text->text = label;
    text->fontSize = 24;
    text->color = {255, 255, 255, 255};
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->fontStyle = engine::Text::FontStyle::Bold;
    text->raycastTarget = false;
    return button;
}

VideoController* VideoPanel(const std::string& name, Entity* parent, Vector2 position, Vector2 size,
                            engine::Color32 placeholder) {
    auto& area = Rect(name, parent, position, size);
    // The still is created before the video image, which makes it the earlier sibling, and both
    // get the panel's full size. The player and the controller sit on the parent area, so
    // switching either picture off leaves them running.
    engine::Image* still = Panel("Placeholder", &area.GetEntity(), {0, 0}, size, placeholder);
    auto& image = Rect("VideoImage", &area.GetEntity(), {0, 0}, size);
    auto* raw = image.GetEntity().AddComponent<engine::RawImage>();
    for (engine::Graphic* g : {static_cast<engine::Graphic*>(still), static_cast<engine::Graphic*>(raw)})
        g->raycastTarget = false;
    auto* video = area.GetEntity().AddComponent<VideoController>();
    video->_placeholder = still;
    video->_rawImage = raw;
    video->_videoPlayer = area.GetEntity().AddComponent<engine::VideoPlayer>();
    return video;
}

std::shared_ptr<engine::VideoClip> VideoClipOf(const std::string& name, const std::string& bundle,
                                               const std::string& tag) {
    try {
        // A null asset falls through to the null return without a log, while a thrown exception is
        // logged first. Callers must therefore accept a null clip in both cases.
        if (auto asset = Resources::Load<TextAsset>(name, bundle))
            return std::make_shared<engine::VideoClip>(name, asset->bytes);
    } catch (const std::exception& e) {
        engine::Log::Warning(tag + " no clip " + name + ": " + e.what());
    }
    return nullptr;
}

}  // namespace vg::ui_build
