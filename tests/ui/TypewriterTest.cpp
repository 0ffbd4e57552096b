// Typewriter texts: one character every 0.05 s, the 100 s quiet time, the retype request with
// its markers and the global stop request.
#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "engine/ui/Text.h"
#include "ui/text_type_public.h"
#include "ui/text_type_write_pro.h"
#include "ui/text_typewriter.h"

namespace {

class TypewriterTest : public uitest::ToolkitFixture {
protected:
    // Puts the Text on a rect object under the main canvas; tests reach that object through
    // gameObject() to add the typewriter beside it.
    engine::Text* textObject(const std::string& name) {
        return engine::GameObject::createRect(name, mainCanvas->transform())->addComponent<engine::Text>();
    }
};

TEST_F(TypewriterTest, BubbleTypesOneCharacterEveryTwentiethAndKeepsQuiet) {
    engine::Text* t = textObject("player_talk");
    auto* bubble = t->gameObject()->addComponent<text_type_public>();
    bubble->text = "努嚕好";
    bubble->type_set();
    bubble->speak_add_time();
    eng.step();
    EXPECT_EQ(t->text, "");
    eng.step(3);
    EXPECT_EQ(t->text, "努");
    eng.step(3);
    EXPECT_EQ(t->text, "努嚕");
    eng.step(10);
    EXPECT_EQ(t->text, "努嚕好");

    bubble->text = "再說";
    // The quiet time began with speak_add_time above, so this request has no effect and ten more
    // steps leave the first text standing.
    bubble->type_set();  // still within the 100 s
    eng.step(10);
    EXPECT_EQ(t->text, "努嚕好");
    eng.step(1, 100);
    // One 100 s step has used up the quiet time, and the request is made anew.
    bubble->type_set();
    eng.step(20);
    EXPECT_EQ(t->text, "再說");
    bubble->text_null();
    EXPECT_EQ(t->text, "");
}

TEST_F(TypewriterTest, RepeatBlocksTyping) {
    engine::Text* t = textObject("bubble");
    auto* bubble = t->gameObject()->addComponent<text_type_public>();
    bubble->repeat = true;
    bubble->text = "不說";
    // go_type is raised directly, without type_set. It must still be up after 20 steps: repeat
    // holds the request back and does not consume it.
    bubble->go_type = true;
    eng.step(20);
    EXPECT_EQ(t->text, "");
    EXPECT_TRUE(bubble->go_type);
}

TEST_F(TypewriterTest, PreparedTextTypesMarkersAsBreaksAndSpacesAsNoBreakSpaces) {
    engine::Text* t = textObject("shop_talk");
    auto* pro = t->gameObject()->addComponent<text_type_write_pro>();
    pro->string_ = "a b</n>c";
    eng.step(10);
    EXPECT_EQ(t->text, "") << "ShowText set in the resource types nothing";
    // Clearing ShowText is what starts the typing.
    pro->ShowText = false;
    eng.step();
    std::vector<std::string> seen{t->text};
    for (int i = 0; i < 6; ++i) {
        eng.step(3);
        seen.push_back(t->text);
    }
    // The eight source characters become five shown ones, because the marker counts as a single
    // tick. The last sample repeats, which proves that typing ends there.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"", "a", "a\u00A0", "a\u00A0b", "a\u00A0b\n", "a\u00A0b\nc", "a\u00A0b\nc"}));

    pro->SetBreak();
    pro->string_ = "新";
    pro->ShowText = false;
    eng.step(6);
    EXPECT_EQ(t->text, "新");
}

TEST_F(TypewriterTest, OneStopRequestEndsOneRoutine) {
    engine::Text* a = textObject("a");
    engine::Text* b = textObject("b");
    auto* owner = a->gameObject()->addComponent<text_type_public>();
    // Both routines run on one owner and share the static breakk flag. Whichever sees the flag
    // first clears it and ends, so the other finishes its text. The test accepts either one as the
    // loser.
    owner->startRoutine(text_typewriter::text_typewrite("一二三四", a));
    eng.step();
    owner->startRoutine(text_typewriter::text_typewrite("五六七八", b));
    text_typewriter::breakk = true;
    eng.step(30);
    EXPECT_FALSE(text_typewriter::breakk);
    bool aStopped = a->text != "一二三四";
    bool bStopped = b->text != "五六七八";
    EXPECT_NE(aStopped, bStopped);
}

}  // namespace
