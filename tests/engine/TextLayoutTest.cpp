/*
 * Lays out short Chinese and Latin strings with a real font and checks line breaks, truncation,
 * alignment, spacing and colour tags. Expected sizes are worked out from the font's own advances
 * and metrics at size 20 rather than from a table of glyph widths. One font is opened for the
 * whole suite and shared through a static pointer; each test builds its settings with box() and
 * hands both to preferredTextWidth or layoutText.
 */
#include <gtest/gtest.h>

#include "engine/draw/Font.h"
#include "engine/draw/TextLayout.h"

using namespace engine;

namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { font = Font::open(Font::defaultPath); }
    static void TearDownTestSuite() { font.reset(); }
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test dereferences a null
    // font.
    void SetUp() override { ASSERT_TRUE(font) << "fonts-wqy-microhei is not installed"; }

    // The default size must match the 20 passed to advance() and metrics() in the tests; fields
    // not set here keep the defaults of TextSettings.
    static TextSettings box(float width, float height, int size = 20) {
        TextSettings s;
        s.fontSize = size;
        s.width = width;
        s.height = height;
        return s;
    }
    static std::shared_ptr<Font> font;
};
std::shared_ptr<Font> TextLayoutTest::font;

}  // namespace

TEST_F(TextLayoutTest, ChineseCharactersHaveOneFullWidthEach) {
    float one = font->advance(U'努', 20);
    EXPECT_GT(one, 15.0f);
    // Every CJK character of the font is as wide as the font size.
    EXPECT_FLOAT_EQ(preferredTextWidth(*font, "努嚕努嚕", box(1000, 100)), 4 * one);
    EXPECT_FLOAT_EQ(preferredTextWidth(*font, "水量不足！", box(1000, 100)), 5 * one);
}

TEST_F(TextLayoutTest, AsciiWidthIsTheSumOfAdvances) {
    float expected = 0;
    for (char32_t c : std::u32string(U"Hello world")) expected += font->advance(c, 20);
    // The box is far narrower than the text, so an equal sum also shows that the preferred width
    // ignores wrapping.
    EXPECT_FLOAT_EQ(preferredTextWidth(*font, "Hello world", box(10, 10)), expected);
    EXPECT_LT(font->advance(U'i', 20), font->advance(U'W', 20));
}

TEST_F(TextLayoutTest, LineCounts) {
    float cjk = font->advance(U'努', 20);
    float lineHeight = font->metrics(20).lineHeight;
    struct Case {
        const char* text;
        float width;
        int lines;
    } cases[] = {
        {"", 100, 1},
        {"努嚕努嚕", 4 * cjk + 0.5f, 1},
        {"努嚕努嚕努", 4 * cjk + 0.5f, 2},  // CJK breaks between any two characters
        {"努嚕努嚕努嚕努嚕努", 4 * cjk + 0.5f, 3},
        {"一\n二\n三", 1000, 3},  // line feeds always break
        {"a\n", 1000, 2},
    };
    for (const Case& c : cases) {
        TextLayoutResult r = layoutText(*font, c.text, box(c.width, 100 * lineHeight));
        EXPECT_EQ(r.lineCount(), c.lines) << c.text;
    }
}

TEST_F(TextLayoutTest, LatinWrapsAtSpacesAndNoBreakSpaceKeepsWordsTogether) {
    float word = preferredTextWidth(*font, "farm", box(0, 0));
    float space = font->advance(U' ', 20);
    // Room for "farm f" and one unit more, but not for "farm farm", so the second word has to move
    // down whole.
    TextSettings s = box(word + space + font->advance(U'f', 20) + 1, 1000);
    TextLayoutResult r = layoutText(*font, "farm farm farm", s);
    ASSERT_EQ(r.lineCount(), 3);
    EXPECT_EQ(r.lines[1].firstGlyph, 5);      // each line starts at a word
    EXPECT_FLOAT_EQ(r.lines[0].width, word);  // the hanging space takes no width
    // With no-break spaces the whole text is one word, broken only where it overflows.
    r = layoutText(*font, "farm\u00a0farm\u00a0farm", s);
    ASSERT_GE(r.lineCount(), 2);
    // Glyphs 0 to 5, "farm", the no-break space and "f", fit the first line, so the break falls
    // inside the second word.
    EXPECT_GT(r.lines[1].firstGlyph, 5);
    // A word wider than the box breaks between characters.
    EXPECT_EQ(layoutText(*font, "farmfarmfarm", box(word + 1, 1000)).lineCount(), 3);
}

TEST_F(TextLayoutTest, TruncationShowsOnlyWholeLinesAndOverflowShowsAll) {
    float lh = font->metrics(20).lineHeight;
    TextSettings s = box(1000, lh * 2.2f);
    EXPECT_EQ(layoutText(*font, "1\n2\n3\n4", s).lineCount(), 2);
    // Glyphs of dropped lines stay in the result, marked invisible: the last one belongs to "4".
    EXPECT_FALSE(layoutText(*font, "1\n2\n3\n4", s).glyphs.back().visible);
    s.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(layoutText(*font, "1\n2\n3\n4", s).lineCount(), 4);
    s.height = 1;  // the first line shows even in a box too small for it
    s.verticalOverflow = VerticalWrapMode::Truncate;
    EXPECT_EQ(layoutText(*font, "1\n2", s).lineCount(), 1);
}

TEST_F(TextLayoutTest, AlignmentAndLineSpacingPlaceTheGlyphs) {
    float cjk = font->advance(U'田', 20);
    TextSettings s = box(100, 100);
    s.alignment = TextAnchor::MiddleCenter;
    TextLayoutResult r = layoutText(*font, "田", s);
    ASSERT_EQ(r.glyphs.size(), 1u);
    EXPECT_FLOAT_EQ(r.glyphs[0].x, (100 - cjk) / 2);
    EXPECT_FLOAT_EQ(r.glyphs[0].y, (100 - font->metrics(20).height) / 2);
    s.alignment = TextAnchor::LowerRight;
    r = layoutText(*font, "田", s);
    EXPECT_FLOAT_EQ(r.glyphs[0].x + r.glyphs[0].width, 100);
    s.alignment = TextAnchor::UpperLeft;
    s.lineSpacing = 2;
    r = layoutText(*font, "田\n田", s);
    // The line feed has a glyph too, index 1, so the second character is glyph 2.
    EXPECT_FLOAT_EQ(r.glyphs[2].y - r.glyphs[0].y, 2 * font->metrics(20).lineHeight);
}

TEST_F(TextLayoutTest, ColourTagsColourTheirCharactersAndBadTagsStayAsText) {
    TextSettings s = box(1000, 100);
    TextLayoutResult r = layoutText(*font, "a<color=#ff0000>b<color=blue>c</color>d</color>e", s);
    ASSERT_EQ(r.glyphs.size(), 5u);
    EXPECT_EQ(r.glyphs[0].color, Color::white());
    EXPECT_EQ(r.glyphs[1].color, Color::red());
    EXPECT_EQ(r.glyphs[2].color, Color::fromBytes(0, 0, 255));
    // Closing the blue tag returns to the enclosing red, not to the base colour.
    EXPECT_EQ(r.glyphs[3].color, Color::red());
    EXPECT_EQ(r.glyphs[4].color, Color::white());
    // An unknown colour leaves all 12 characters of the tag as glyphs, plus the x.
    EXPECT_EQ(layoutText(*font, "<color=nope>x", s).glyphs.size(), 13u);
    s.richText = false;
    EXPECT_EQ(layoutText(*font, "<color=red>x</color>", s).glyphs.size(), 20u);
}
