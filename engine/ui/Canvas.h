#pragma once
// The root of a screen-space UI tree. Its rect covers the screen, shrunk by the scale factor
// (from a canvas scaler on the same entity), so children lay out in reference units while world
// space is screen pixels. Canvases draw in order of sortingOrder, higher ones on top.

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Graphic;
class RectTransform;

class Canvas : public Component {
public:
    int sortingOrder = 0;

    Canvas();
    ~Canvas() override;
    void OnCreate() override;

    RectTransform& Rect() const;
    float ScaleFactor() const { return _scaleFactor; }
    // A canvas inside another canvas is laid out as a plain rectangle of its parent.
    bool IsRootCanvas() const;
    // Fits the root rect to the screen.
    void UpdateForScreen(int screenWidth, int screenHeight);
    // Active, enabled graphics in drawing order (parents before children, siblings in order).
    std::vector<Graphic*> CollectGraphics() const;

private:
    float _scaleFactor = 1;
};

}  // namespace engine
