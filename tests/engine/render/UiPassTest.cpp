// The UI list from the UI layer, drawn over the 3D passes: blending, textures, scissor, order.

#include "tests/engine/render/RenderFixture.h"

namespace enginetest {
namespace {

using UiPass = RenderFixture;

UiDrawCommand Rect(float x0, float y0, float x1, float y1, Color32 c) {
    UiDrawCommand cmd;
    // Corners are in pixels, not in the -1..1 units of the 3D quads, and all four share one colour
    // that the blending and texture tests rely on.
    cmd.vertices = {
        {{x0, y0}, c, {0, 0}}, {{x0, y1}, c, {0, 1}}, {{x1, y1}, c, {1, 1}}, {{x1, y0}, c, {1, 0}}};
    cmd.indices = {0, 1, 2, 2, 3, 0};
    return cmd;
}

TEST_F(UiPass, HalfAlphaQuadBlendsOverTheScene) {
    OrthoCamera({0, 0, 1, 1});
    UiDrawSource::SetProvider([](UiDrawList& out, int w, int h) {
        EXPECT_EQ(w, kScreen);
        EXPECT_EQ(h, kScreen);
        out.commands.push_back(Rect(0, 0, 32, 64, {255, 0, 0, 128}));
    });
    Texture2D img = Frame();
    // Red at alpha 128 over blue: 255 * 128 / 255 = 128 red, and the remaining 127 / 255 of the
    // blue gives 127.
    EXPECT_TRUE(Near(img.GetPixel(16, 32), {128, 0, 127, 255}));
    EXPECT_TRUE(Near(img.GetPixel(48, 32), {0, 0, 255, 255})) << "outside the quad";
    EXPECT_EQ(renderer.Stats().uiCommands, 1);
}

TEST_F(UiPass, DrawsWithoutAnyCameraOverBlack) {
    UiDrawSource::SetProvider([](UiDrawList& out, int, int) {
        out.commands.push_back(Rect(0, 0, 64, 64, {255, 255, 255, 128}));
    });
    Texture2D img = Frame();
    // Half-transparent white comes out as 128 only if the screen was cleared to black, although no
    // camera was there to do it.
    EXPECT_TRUE(Near(img.GetPixel(10, 10), {128, 128, 128, 255}));
}

TEST_F(UiPass, TexturedClippedAndOrderedCommands) {
    OrthoCamera();
    auto tex = SolidTexture({0, 255, 0, 255});
    // The lambda holds its own reference to the texture, which lasts until TearDown removes the
    // provider.
    UiDrawSource::SetProvider([tex](UiDrawList& out, int, int) {
        UiDrawCommand top = Rect(0, 0, 64, 64, {255, 255, 255, 255});
        top.texture = tex;
        top.sortOrder = 1;  // listed first, drawn last
        top.clip = true;
        top.clipRect = {0, 0, 32, 64};  // left half only
        out.commands.push_back(top);
        out.commands.push_back(Rect(0, 0, 64, 64, {255, 0, 0, 255}));
        // A command with an index past its vertices is dropped, not drawn from stray memory.
        UiDrawCommand broken = Rect(0, 0, 64, 64, {0, 0, 255, 255});
        // Only indices 0 to 3 exist in a quad of four vertices.
        broken.indices[5] = 40;
        // Sorted last and covering the full screen, this command would turn both sampled pixels
        // blue if it were drawn.
        broken.sortOrder = 2;
        out.commands.push_back(broken);
    });
    Texture2D img = Frame();
    EXPECT_TRUE(Near(img.GetPixel(10, 32), {0, 255, 0, 255})) << "textured, inside the clip";
    EXPECT_TRUE(Near(img.GetPixel(50, 32), {255, 0, 0, 255})) << "clipped away: the red one below shows";
    // The dropped command is not counted either.
    EXPECT_EQ(renderer.Stats().uiCommands, 2);
}

}  // namespace
}  // namespace enginetest
