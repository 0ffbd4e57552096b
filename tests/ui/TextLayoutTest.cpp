// Text layout widgets: character positions, no-wrap spaces, rect followers, the marker under
// a notice, digit offsets, the near-camera text and the count entry's limits.
#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Font.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/InputField_V001_public.h"
#include "ui/MorePosSet.h"
#include "ui/ShowText_Lerp.h"
#include "ui/TextSpace.h"
#include "ui/TextSpacing.h"
#include "ui/TextWidthAutoSet.h"
#include "ui/text_pos_set.h"

namespace {

// Most tests build a label of known size with text(), run a layout widget on it and compare the
// result with the quads the engine lays out for the same string. Expected positions are therefore
// taken from the loaded font, not written down as pixel numbers.
class TextLayoutTest : public uitest::ToolkitFixture {
protected:
    // The base constructor has already built the engine here. The default font is set before any
    // label exists, because quads cannot be measured without one.
    TextLayoutTest() { engine::Text::setDefaultFont(engine::Font::open(engine::Font::defaultPath)); }

    // Makes a 400 x 200 label on the main canvas. The default offset of (30, 40) keeps the pivot
    // away from the canvas centre, so a zero result is not mistaken for the pivot.
    engine::Text* text(const std::string& s, engine::Vector2 at = {30, 40}) {
        engine::GameObject* g = engine::GameObject::createRect("label", mainCanvas->transform());
        auto* r = static_cast<engine::RectTransform*>(g->transform());
        r->setSizeDelta({400, 200});
        r->setAnchoredPosition(at);
        auto* t = g->addComponent<engine::Text>();
        t->fontSize = 30;
        t->text = s;
        return t;
    }
    // Averages the four corners of one quad and adds the label's position. Rotation and scale are
    // not applied, so it suits only unrotated, unscaled labels, and quad must be below the number
    // of quads.
    static engine::Vector3 centre(engine::Text* t, std::size_t quad) {
        auto q = t->characterQuads()[quad];
        engine::Vector3 local{(q[0].x + q[1].x + q[2].x + q[3].x) / 4, (q[0].y + q[1].y + q[2].y + q[3].y) / 4, 0};
        return t->transform()->position() + local;
    }
    // Compares x and y only; z is left out.
    static void expectNear(engine::Vector3 a, engine::Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3);
        EXPECT_NEAR(a.y, b.y, 1e-3);
    }
    TextSpacing finder;
};

// Character indices count from one, and the label's pivot is the answer whenever no character
// matches. "ab\ncd" has five characters, so 0 and 6 are both out of range.
TEST_F(TextLayoutTest, CharacterPositions) {
    engine::Text* t = text("ab\ncd");
    engine::Canvas* c = engine::Canvas::of(*t);
    engine::Vector3 pivot = t->transform()->position();
    expectNear(finder.GetPosAtText(c, t, 0), pivot);
    expectNear(finder.GetPosAtText(c, t, 6), pivot);
    // Index 4 counts two pieces: the quad of vertices 16 to 19.
    expectNear(finder.GetPosAtText(c, t, 4), centre(t, 4));
    // Without a line feed, index 4 is simply quad 3. The same index in the two-line text above
    // gave quad 4, since the line feed shifts it by one.
    engine::Text* flat = text("abcde");
    expectNear(finder.GetPosAtText(c, flat, 4), centre(flat, 3));
    // Index 5 with a line feed before it points past the last quad: the pivot.
    expectNear(finder.GetPosAtText(c, t, 5), pivot);

    engine::Text* words = text("我們一起玩");
    // The searched word is characters 2 and 3, counted from zero, and the answer is the midpoint
    // of their centres. Each of these characters takes three bytes in UTF-8, so a byte offset
    // would point at the wrong quad.
    expectNear(finder.GetPosAtText(c, words, std::string("一起")), (centre(words, 2) + centre(words, 3)) * 0.5f);
    expectNear(finder.GetPosAtText(c, words, std::string("不在")), words->transform()->position());
}

// The replacement happens during layout. A no-break space keeps the line from wrapping there, and
// a second layout must leave the text unchanged.
TEST_F(TextLayoutTest, SpacesBecomeNoBreakSpacesOnce) {
    engine::Text* t = text("努嚕 農場 你好");
    t->gameObject()->addComponent<TextSpace>();
    t->layout();
    EXPECT_EQ(t->text, "努嚕\u00A0農場\u00A0你好");
    t->layout();
    EXPECT_EQ(t->text, "努嚕\u00A0農場\u00A0你好");
}

// For an empty notice the marker is placed from the pivot: down by Space, 10, and up by AddSpace,
// 25, which is 15 above it. Its x stays at 77.
TEST_F(TextLayoutTest, MarkerSitsUnderTheLastCharacterAndShiftsForAnEmptyText) {
    engine::Text* notice = text("");
    engine::GameObject* g = engine::GameObject::createRect("more", mainCanvas->transform());
    g->transform()->setLocalPosition({77, 0, 0});
    auto* more = g->addComponent<MorePosSet>();
    more->t_text = notice;
    more->Space = 10;
    more->AddSpace = 25;
    eng.step();
    float pivotY = notice->transform()->localPosition().y;
    EXPECT_NEAR(g->transform()->localPosition().x, 77, 1e-3);
    EXPECT_NEAR(g->transform()->localPosition().y, pivotY - 10 + 25, 1e-3);
    notice->text = "公告內容";
    // Reset places the marker again for the new text. It now sits Space below the centre of the
    // fourth and last character, quad 3, and AddSpace no longer counts.
    more->Reset();
    EXPECT_NEAR(g->transform()->position().y, centre(notice, 3).y - 10, 1e-3);
}

// The text holds four digits, 1, 2, 3 and 4; the full-width letter and the "a" are not counted.
// The icon moves by 4 * 7 = 28, from 5 to 33, and its width becomes the label's 400 plus 20.
TEST_F(TextLayoutTest, FollowersAndDigitOffsets) {
    engine::Text* counter = text("Ｘ12a34");
    engine::GameObject* icon = engine::GameObject::createRect("icon", mainCanvas->transform());
    icon->transform()->setLocalPosition({5, 6, 0});
    auto* offset = icon->addComponent<text_pos_set>();
    offset->text = counter;
    offset->j = 7;
    auto* width = icon->addComponent<TextWidthAutoSet>();
    width->GetRect = static_cast<engine::RectTransform*>(counter->transform());
    width->RectAdd = 20;
    eng.step();
    EXPECT_FLOAT_EQ(icon->transform()->localPosition().x, 5 + 4 * 7);
    EXPECT_FLOAT_EQ(static_cast<engine::RectTransform*>(icon->transform())->rect().width, 420);
}

// The camera stays at the origin, so z is the distance. At 19.5 the text still grows; at 19.6 it
// shrinks.
TEST_F(TextLayoutTest, NearCameraTextGrowsAtExactlyTheLimit) {
    engine::GameObject* cam = engine::GameObject::create("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<engine::Camera>();
    engine::GameObject* g = engine::GameObject::create("sign");
    g->transform()->setPosition({0, 0, 19.5f});
    g->addComponent<ShowText_Lerp>();
    eng.step();
    // Zeroed after the first step so the next change starts from a known scale. One step covers
    // 0.4 of the way to the target: from 0 towards 1 gives 0.4, then from 0.4 towards 0 gives
    // 0.24.
    g->transform()->setLocalScale({0, 0, 0});
    eng.step();
    EXPECT_NEAR(g->transform()->localScale().x, 0.4f, 1e-4);
    g->transform()->setPosition({0, 0, 19.6f});
    eng.step();
    EXPECT_NEAR(g->transform()->localScale().x, 0.24f, 1e-4);
}

// While typing, a minus sign is dropped and the maximum applied, but the minimum waits until
// editing ends. An empty field or a "0" can thus stand for a moment and becomes "1" at the end.
TEST_F(TextLayoutTest, CountEntryLimits) {
    engine::GameObject* g = engine::GameObject::createRect("usecount", mainCanvas->transform());
    auto* field = g->addComponent<engine::InputField>();
    auto* count = g->addComponent<InputField_V001_public>();
    count->Min_Count = 1;
    count->Max_Count = 99;
    eng.step();
    struct Case {
        const char* typed;
        const char* whileTyping;
        const char* atEnd;
    };
    // The two long entries exceed 32-bit and 64-bit integers. They must end at the maximum of 99
    // like any other large number, not wrap round or fail to convert.
    for (const Case& c : {Case{"-5", "5", "5"}, Case{"150", "99", "99"}, Case{"", "", "1"}, Case{"0", "0", "1"},
                          Case{"99999999999", "99", "99"}, Case{"123456789012345678901234567890", "99", "99"}}) {
        field->setTextWithoutNotify(c.typed);
        // The text was set without notification, so the handler runs once, by hand. OnEditEnd then
        // works on what this call left: "150" is already "99" by then.
        count->OnValueChange();
        EXPECT_EQ(field->text, c.whileTyping) << c.typed;
        count->OnEditEnd();
        EXPECT_EQ(field->text, c.atEnd) << c.typed;
    }
}

}  // namespace
