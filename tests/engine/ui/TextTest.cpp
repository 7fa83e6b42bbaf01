/*
 * Checks text from the generator's glyph layout up to the draw commands of a Text component.
 * Generate takes a string, settings and a box, and returns glyphs, lines and the measured size, so
 * most tests need no canvas or runtime. Expected values are mostly relations between results, or
 * widths and heights measured from a first layout, which keeps them from depending on exact font
 * metrics. Box coordinates have y upward, so a lower line has a smaller y.
 */
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace engine::testing {
namespace {

// The colour differs from every colour used in the tags, so a glyph that falls back to it can be
// recognised.
TextSettings Settings(int size = 20) {
    TextSettings s;
    s.fontSize = size;
    s.color = {10, 20, 30, 255};
    return s;
}

TEST(TextLayoutTest, TheDefaultFontHasGlyphs) {
    auto font = Font::Default();
    ASSERT_TRUE(font->HasFaces());
    auto& g = font->GetGlyph(U'A', 20, false);
    EXPECT_TRUE(g.visible);
    EXPECT_GT(g.advance, 5);
    // A visible glyph needs an area in the atlas to draw from; equal coordinates would make it
    // empty.
    EXPECT_GT(g.uvMax.x, g.uvMin.x);
    EXPECT_GT(font->Atlas()->GetPixel(0, 0).a, 0);
}

TEST(TextLayoutTest, EveryVisibleCharacterGetsAGlyphAndSpacesNone) {
    auto layout = TextGenerator::Generate("Hi you", Settings(), {0, 0, 500, 100});
    ASSERT_EQ(layout.glyphs.size(), 5u);
    EXPECT_EQ(layout.glyphs[0].codepoint, U'H');
    // The string has six characters but the space yields no glyph, so index 2 is already the y.
    // Glyph indexes are not string indexes.
    EXPECT_EQ(layout.glyphs[2].codepoint, U'y');
    EXPECT_LT(layout.glyphs[1].rect.x, layout.glyphs[2].rect.x);
    EXPECT_EQ(layout.lines.size(), 1u);
}

TEST(TextLayoutTest, LineBreaksAndWordWrap) {
    auto hard = TextGenerator::Generate("one\ntwo", Settings(), {0, 0, 500, 200});
    ASSERT_EQ(hard.lines.size(), 2u);
    EXPECT_EQ(hard.lines[1].text, U"two");
    // The line break yields no glyph either, which makes index 3 the t of "two".
    EXPECT_LT(hard.glyphs[3].rect.y, hard.glyphs[0].rect.y);  // the second line is lower

    float wordWidth = TextGenerator::Generate("word", Settings(), {0, 0, 500, 200}).width;
    // The box is sized from a measured word. Room for 2.2 words holds two words and the space
    // between them but not a third, and the space at the break appears in neither line.
    auto wrapped = TextGenerator::Generate("word word word", Settings(), {0, 0, wordWidth * 2.2f, 200});
    ASSERT_EQ(wrapped.lines.size(), 2u);
    EXPECT_EQ(wrapped.lines[0].text, U"word word");
    EXPECT_EQ(wrapped.lines[1].text, U"word");

    TextSettings truncate = Settings();
    truncate.truncateVertically = true;
    float lineHeight = hard.height / 2;
    // Two and a half lines of room keep two lines: one that fits only in part is dropped whole.
    EXPECT_EQ(TextGenerator::Generate("a\nb\nc", truncate, {0, 0, 500, lineHeight * 2.5f}).lines.size(), 2u);

    TextSettings noWrap = Settings();
    noWrap.wrap = false;
    EXPECT_EQ(TextGenerator::Generate("word word word", noWrap, {0, 0, wordWidth, 200}).lines.size(), 1u);
}

TEST(TextLayoutTest, AlignmentMovesTheBlock) {
    UiRect rect{0, 0, 400, 200};
    struct Case {
        TextAnchor anchor;
        bool right, bottom, centredX;
    };
    // The default alignment is upper left, which the last two checks confirm, and this layout is
    // the reference for the vertical check in the loop.
    auto left = TextGenerator::Generate("abc", Settings(), rect);
    for (auto c :
         {Case{TextAnchor::UpperRight, true, false, false}, Case{TextAnchor::LowerLeft, false, true, false},
          Case{TextAnchor::MiddleCenter, false, false, true}}) {
        TextSettings s = Settings();
        s.alignment = c.anchor;
        auto l = TextGenerator::Generate("abc", s, rect);
        float lastRight = l.glyphs.back().rect.XMax();
        // The margin of 3 allows for the gap between a glyph's visible edge and the space it
        // occupies.
        if (c.right) {
            EXPECT_NEAR(lastRight, 400, 3);
        }
        if (c.bottom) {
            EXPECT_LT(l.glyphs[0].rect.y, 20);
        }
        if (c.centredX) {
            EXPECT_NEAR((l.glyphs.front().rect.x + lastRight) / 2, 200, 3);
        }
        // Only the UpperRight case gets here. Moving text to the right must leave its height in
        // the box unchanged.
        if (!c.bottom && !c.centredX) {
            EXPECT_NEAR(l.glyphs[0].rect.y, left.glyphs[0].rect.y, 1e-3);
        }
    }
    EXPECT_LT(left.glyphs[0].rect.x, 3);
    EXPECT_GT(left.glyphs[0].rect.YMax(), 180);
}

TEST(TextLayoutTest, TagsChangeColourSizeAndWeight) {
    auto l = TextGenerator::Generate(
        "a<color=#ff0000>b</color><color=lime>c</color><size=40>d</size><size=50%>e</size><b>f</b>g",
        Settings(20), {0, 0, 800, 200});
    // Tags yield no glyphs, so the letters a to g sit at indexes 0 to 6, and each closing tag must
    // restore the earlier style.
    ASSERT_EQ(l.glyphs.size(), 7u);
    EXPECT_EQ(l.glyphs[0].color, (Color32{10, 20, 30, 255}));
    EXPECT_EQ(l.glyphs[1].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(l.glyphs[2].color, (Color32{0, 255, 0, 255}));
    EXPECT_EQ(l.glyphs[3].size, 40);
    EXPECT_GT(l.glyphs[3].rect.height, l.glyphs[0].rect.height * 1.5f);
    // A percentage is taken of the base size: 50% of 20 is 10, while the plain 40 above is
    // absolute.
    EXPECT_EQ(l.glyphs[4].size, 10);
    EXPECT_TRUE(l.glyphs[5].bold);
    EXPECT_FALSE(l.glyphs[6].bold);
    EXPECT_EQ(l.glyphs[6].size, 20);
}

TEST(TextLayoutTest, UnknownOrBrokenTagsShowAsText) {
    // Only tags that are understood are removed. The i tag is not supported, zz is not hexadecimal
    // and a size cannot be negative, so those strings come back unchanged.
    EXPECT_EQ(RichText::StripTags("<i>x</i>"), "<i>x</i>");
    EXPECT_EQ(RichText::StripTags("<color=#zz0000>x"), "<color=#zz0000>x");
    EXPECT_EQ(RichText::StripTags("<size=-3>x"), "<size=-3>x");
    EXPECT_EQ(RichText::StripTags("a < b"), "a < b");
    EXPECT_EQ(RichText::StripTags("<color=red>é</color>"), "é");
    TextSettings plain = Settings();
    plain.richText = false;
    // With rich text off the markup is drawn: three characters for the opening tag, one x and four
    // for the closing tag make 8.
    EXPECT_EQ(TextGenerator::Generate("<b>x</b>", plain, {0, 0, 800, 100}).glyphs.size(), 8u);
}

TEST(TextLayoutTest, BestFitShrinksUntilTheTextFits) {
    TextSettings s = Settings();
    s.bestFit = true;
    s.bestFitMinSize = 8;
    s.bestFitMaxSize = 60;
    auto big = TextGenerator::Generate("Hello", s, {0, 0, 1000, 1000});
    // Best fit ignores the fontSize of 20 and takes the largest size in its range, so a roomy box
    // gives the maximum.
    EXPECT_EQ(big.fontSizeUsed, 60);
    auto small = TextGenerator::Generate("Hello there everyone", s, {0, 0, 100, 40});
    EXPECT_LT(small.fontSizeUsed, 60);
    EXPECT_GE(small.fontSizeUsed, 8);
    // The extra 0.01 only absorbs float rounding; the text must really fit the 40 high box.
    EXPECT_LE(small.height, 40.01f);
}

class TextComponentTest : public UiFixture {};

TEST_F(TextComponentTest, DrawsFromTheAtlasWithTheTextColour) {
    auto& r = Rect("label", nullptr, {0, 0}, {300, 50});
    auto* text = r.GetEntity().AddComponent<Text>();
    text->text = "OK";
    text->color = {1, 2, 3, 255};
    UiDrawList list;
    UiSystem::BuildDrawList(list, 800, 600);
    ASSERT_EQ(list.commands.size(), 1u);
    auto& cmd = list.commands[0];
    EXPECT_EQ(cmd.texture, Font::Default()->Atlas());
    // Each glyph is a quad of four vertices, and both letters share one command because they draw
    // from the same atlas.
    EXPECT_EQ(cmd.vertices.size(), 8u);
    EXPECT_EQ(cmd.vertices[0].color, (Color32{1, 2, 3, 255}));
    for (auto& v : cmd.vertices) {
        // The label covers x from 250 to 550 and y from 275 to 325, so the glyphs must start at
        // its left edge and stay below its top, give or take half a unit.
        EXPECT_GE(v.position.x, 250);
        EXPECT_LE(v.position.y, 325.5f);
    }
    EXPECT_GT(text->PreferredWidth(), 10);
}

}  // namespace
}  // namespace engine::testing
