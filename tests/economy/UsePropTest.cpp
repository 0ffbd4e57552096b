// Props dragged out of the bag bar of "tpe_1" and let go: the growth prop over a plot (aimed
// 200 px below the finger) by the plot's stage, a timed field prop and a farm tool over the
// field, a creature prop over the interface, the field or empty space, and a button whose
// stock has run out.
#include <map>

#include "economy/UI_prop_info_manager.h"
#include "economy/ui_prop_manageer.h"
#include "economy/use_prop.h"
#include "economy/use_prop_button.h"
#include "engine/input/ScriptedInput.h"
#include "model/Member_Tool.h"
#include "state/NewGuid.h"
#include "state/PropUse.h"
#include "tests/farm/FarmSceneFixture.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/ui_message.h"
#include "ui/ui_message_manager.h"

namespace {

// Compared with the box's text character by character, so the line break and the blank before it
// count; kAlreadyOnField has no such blank.
constexpr const char* kOnlyFullGrown = "無法使用 \n作物已成長完成！";
constexpr const char* kNoCrop = "田地裡沒有作物喔";
constexpr const char* kAlreadyOnField = "無法使用\n場上已有此道具";
constexpr const char* kEmpty = "無法使用 \n道具可用數量已為0";

// Drives the real farm scene by finger. A test puts stock into earth_sql, loads the scene, opens
// the bag and then drags; it judges the result by the stock left, the message box and the popup.
class UsePropTest : public farmtest::FarmSceneTest {
protected:
    // Uses EXPECT_TRUE because googletest's ASSERT macros return from the function, which a
    // constructor doesn't allow.
    UsePropTest() {
        std::vector<Sys_Tool> tools;
        EXPECT_TRUE(HubContext::sysTools(tools));
        for (const Sys_Tool& t : tools) guids[t.st_code] = t.gu_id;
    }

    // at() throws for a code that the tool list lacks, so a mistyped code fails the test instead
    // of making stock with an empty GUID.
    void hold(const std::string& code, int count) {
        Member_Tool stock;
        stock.gu_id = NewGuid::make();
        stock.st_gu_id = guids.at(code);
        stock.mt_count = count;
        stock.mt_source = 5;
        earth_sql::pubMemberTool.push_back(stock);
    }
    int held(const std::string& code) const {
        return PropUse::held(earth_sql::pubMemberTool, guids.at(code).toString());
    }
    // Opens the bar on the tab of farm props (1) or creature props (2).
    void openBag(int tab = 1) {
        engine::GameObject* manager = engine::GameObject::find("ui_prop_manageer");
        ASSERT_TRUE(manager);
        manager->getComponent<ui_prop_manageer>()->open_prop_Mode(tab);
        eng.step(60);
    }
    // Null when the bar has no such button, so the tests check the result before they drag.
    use_prop* button(const std::string& code) {
        engine::GameObject* use = engine::GameObject::find("prop_club/" + code + "/use");
        return use ? use->getComponent<use_prop>() : nullptr;
    }
    // Presses the button, moves the finger over `path` and lifts it on the last point.
    void drag(use_prop* use, std::vector<engine::Vector2> path) {
        engine::Vector2 from;
        ASSERT_TRUE(engine::ScriptedInput::screenPoint(*use->gameObject(), from));
        // The press lands on the button and then each point of the path follows in turn. An empty
        // path is therefore a plain tap, down and up in place.
        finger(from);
        for (engine::Vector2 at : path) finger(at);
        // No pointers means that the finger is lifted. The steps after it let the release take
        // effect before the caller looks.
        engine::Input::setPointers({});
        eng.step(2);
    }
    // `above` is added to y, which grows upwards. With the 200 pixels of the growth prop, a plot
    // at y 400 is aimed at by a finger at y 600.
    static engine::Vector2 plotOnScreen(int n, float above = 0) {
        engine::Vector2 at = onScreen(engine::GameObject::find("earth_" + std::to_string(n))->transform()->position());
        at.y += above;
        return at;
    }
    // Pixels above the field where no collider lies.
    static engine::Vector2 sky() { return {360, 1200}; }
    static engine::Vector2 overBar() { return onScreen(engine::GameObject::find("ui_block")->transform()->position()); }

    ui_message_manager* box() {
        return engine::GameObject::find("ui_message_manager")->getComponent<ui_message_manager>();
    }
    // The message shown since the last call, "" when none; the box is closed again.
    std::string message() {
        // Closing the box is part of the reading: without it a later call would return the same
        // message again. The text is copied before the box closes.
        ui_message_manager* b = box();
        if (!b->isOpen()) return {};
        const std::string text = b->message_text->text;
        b->ui_Message->touch_pro();  // the box's OK button
        eng.step(1);
        return text;
    }
    // Null both when no popup is open and when it lacks its manager.
    UI_prop_info_manager* popup() {
        engine::GameObject* made = engine::GameObject::find("UI_prop_info(Clone)");
        if (!made) return nullptr;
        engine::Transform* holder = made->transform()->find("UI_prop_info_manager");
        return holder ? holder->gameObject()->getComponent<UI_prop_info_manager>() : nullptr;
    }

    std::map<std::string, Guid> guids;
};

TEST_F(UsePropTest, GrowthPropActsOnThePlotAimedBelowTheFingerByItsStage) {
    hold("prop_1_50", 3);
    load();
    openBag();
    use_prop* growth = button("prop_1_50");
    ASSERT_TRUE(growth);
    const DateTime ripeBefore = plotInfo(1)->end_time;

    struct Case {
        int plot;
        bool used;
        const char* message;
    };
    // Plot 1 has a growing crop, plot 5 a full-grown one and plot 2 none. Only the first use is
    // paid for, so the stock goes from 3 to 2 and stays there.
    const Case cases[] = {{1, true, ""}, {5, false, kOnlyFullGrown}, {2, false, kNoCrop}};
    int stock = 3;
    for (const Case& c : cases) {
        // The drag is written out here because the aim and the raised plot can only be seen while
        // the finger is still down; drag() would lift it first.
        engine::Vector2 from;
        ASSERT_TRUE(engine::ScriptedInput::screenPoint(*growth->gameObject(), from));
        finger(from);
        finger(plotOnScreen(c.plot, use_prop::kGrowthAimBelow));
        finger(plotOnScreen(c.plot, use_prop::kGrowthAimBelow));
        engine::GameObject* aimed = engine::GameObject::find("earth_" + std::to_string(c.plot));
        EXPECT_EQ(growth->use_t.get(), aimed) << c.plot;
        EXPECT_FLOAT_EQ(aimed->transform()->localScale().x, 1.2f) << "the aimed plot is raised";
        engine::Input::setPointers({});
        eng.step(2);
        EXPECT_FLOAT_EQ(aimed->transform()->localScale().x, 1.0f);
        stock -= c.used ? 1 : 0;
        EXPECT_EQ(held("prop_1_50"), stock) << c.plot;
        EXPECT_EQ(message(), c.message) << c.plot;
        // The second child of the bag's entry holds the count as text, which must follow the stock
        // after refused uses too.
        EXPECT_EQ(engine::GameObject::find("prop_club/prop_1_50")
                      ->transform()
                      ->child(1)
                      ->gameObject()
                      ->getComponent<engine::Text>()
                      ->text,
                  std::to_string(stock));
    }
    EXPECT_LT(plotInfo(1)->end_time, ripeBefore) << "its crop ripens earlier";
    EXPECT_FALSE(growth->open_ray);

    // Let go over no plot: nothing happens.
    drag(growth, {sky()});
    EXPECT_EQ(held("prop_1_50"), stock);
    EXPECT_EQ(message(), "");
}

// The entry stays in the bar at 0. It refuses even over empty space, where a button with stock
// does nothing and shows no message.
TEST_F(UsePropTest, TheLastItemUsedLeavesAButtonThatRefusesEveryDrag) {
    hold("prop_1_50", 1);
    load();
    openBag();
    use_prop* growth = button("prop_1_50");
    ASSERT_TRUE(growth);
    drag(growth, {plotOnScreen(1, use_prop::kGrowthAimBelow)});
    EXPECT_EQ(held("prop_1_50"), 0);
    for (engine::Vector2 to : {plotOnScreen(1, use_prop::kGrowthAimBelow), sky()}) {
        drag(growth, {to});
        EXPECT_EQ(message(), kEmpty);
    }
}

// A tap on a bag button (down and up in place) looks its tool up and uses nothing.
TEST_F(UsePropTest, ATapOnABagButtonLooksItsToolUpAndUsesNothing) {
    hold("prop_1_50", 2);
    load();
    openBag();
    use_prop* growth = button("prop_1_50");
    ASSERT_TRUE(growth);
    auto* tapped = growth->transform()->parent()->gameObject()->getComponent<use_prop_button>();
    ASSERT_NE(tapped, nullptr) << "on the bag button";
    // One GUID is in the catalogue and the other text is no GUID at all, so the lookup must cope
    // with text it can't match.
    for (const auto& [gu, known] : {std::pair<std::string, bool>{guids.at("prop_1_50").toString(), true},
                                    std::pair<std::string, bool>{"not-a-tool", false}}) {
        tapped->gu = gu;
        drag(growth, {});
        EXPECT_EQ(tapped->inCatalogue(), known) << gu;
        EXPECT_EQ(held("prop_1_50"), 2);
        EXPECT_EQ(message(), "");
    }
}

TEST_F(UsePropTest, TimedFieldPropStartsWhenItsDragPassedTheFieldAndOnlyOnce) {
    // Two items, so that the second drag is refused because the cover already runs and not because
    // the stock is empty.
    hold("prop_7_48", 2);
    load();
    openBag();
    use_prop* cover = button("prop_7_48");
    ASSERT_TRUE(cover);
    // Over the field, then let go over empty space: still a use on the field.
    drag(cover, {plotOnScreen(5), sky()});
    EXPECT_EQ(held("prop_7_48"), 1);
    EXPECT_EQ(message(), "");
    drag(cover, {plotOnScreen(5)});
    EXPECT_EQ(message(), kAlreadyOnField);
    EXPECT_EQ(held("prop_7_48"), 1);
    // Never over the field: nothing.
    drag(cover, {sky()});
    // The cover still runs here, yet no message comes: whether the drag passed the field is
    // decided before the check for a running prop.
    EXPECT_EQ(held("prop_7_48"), 1);
    EXPECT_EQ(message(), "");
}

TEST_F(UsePropTest, FarmToolIsPlacedOnTheFieldOnceAndTheOtherWaterToolIsRefused) {
    hold("prop_15", 1);
    hold("prop_16", 1);
    load();
    openBag();
    drag(button("prop_15"), {plotOnScreen(5)});
    EXPECT_EQ(held("prop_15"), 0);
    // The placed tool's object appears in the scene only once a frame has run.
    eng.step(1);
    EXPECT_TRUE(engine::GameObject::find("RainrainPro(Clone)"));
    // A different tool with its own stock of 1, so the refusal comes from the tool already
    // standing on the field. The item must not be taken.
    drag(button("prop_16"), {plotOnScreen(5)});
    EXPECT_EQ(message(), kAlreadyOnField);
    EXPECT_EQ(held("prop_16"), 1);
}

// Unlike the field props, a creature prop needs no target. Let go over the field or over empty
// space, it opens the popup, and the drag itself costs no item.
TEST_F(UsePropTest, CreaturePropOpensItsPopupUnlessLetGoOverTheInterface) {
    hold("prop_3", 4);
    load();
    openBag(2);
    use_prop* water = button("prop_3");
    ASSERT_TRUE(water);
    drag(water, {overBar()});
    EXPECT_FALSE(popup()) << "over an object tagged \"ui\"";
    for (engine::Vector2 to : {plotOnScreen(5), sky()}) {
        // Fetched again on each pass, which also proves that the bar and its button outlived the
        // popup before.
        water = button("prop_3");
        ASSERT_TRUE(water) << "the bar stays open";
        drag(water, {to});
        UI_prop_info_manager* info = popup();
        ASSERT_TRUE(info);
        EXPECT_EQ(info->prop_name, "prop_3");
        // The upper limit offered by the popup is the whole stock held.
        EXPECT_EQ(info->get_max_count, 4);
        EXPECT_EQ(info->jud_x, 2);
        engine::GameObject* made = engine::GameObject::find("UI_prop_info(Clone)");
        EXPECT_EQ(made->transform()->parent()->gameObject()->name(), "canvas_500");
        // Closed before the next pass, or popup() would find the old one and the second drag would
        // prove nothing.
        made->getComponent<lerp_move_ani_public>()->CloseButPro();  // its close button
        eng.step(2);
    }
    EXPECT_EQ(held("prop_3"), 4) << "the popup's buttons use it";
}

}  // namespace
