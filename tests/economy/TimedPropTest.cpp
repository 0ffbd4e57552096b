// Timed field props: starting one from the bag (stock, catalogue and running checks, the take
// before the placement), the slots' countdown badges in total hours, the slots after the field
// is replaced, the badges' size by the camera's depth, and the slots of the real farm scene.
#include "economy/UI_prop_info_manager.h"
#include "economy/prop_time_apear.h"
#include "economy/ui_prop_manageer.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "economy/s_prop_open.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Text.h"
#include "model/Member_Farm_Tool.h"
#include "model/Member_Tool.h"
#include "state/DeviceTime.h"
#include "state/NewGuid.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/farm/FarmSceneFixture.h"
#include "ui/button_ani_public.h"
#include "ui/lerp_move_ani_public.h"

namespace {

using economytest::EconomyTest;
using rulestest::guid;

// The GUIDs stay as text because get_gu_from_obj is compared with them as text, while guid() turns
// them into the key that the records carry.
const char* kBird = "00000000-0000-0000-0000-00000000c002";
const char* kCover = "00000000-0000-0000-0000-00000000c007";
const char* kLamp = "00000000-0000-0000-0000-00000000c008";

// A small scene built by hand instead of the real farm: a field, three slots with their badges, a
// camera and the s_prop_open that ties them together. Stock and running props are plain lists in
// earth_sql, so a test sets them directly and then lets frames pass for the slots to follow.
class TimedPropTest : public EconomyTest {
protected:
    TimedPropTest() {
        // In each code the middle number is the slot's kind and the last one equals the hours the
        // prop runs: "prop_7_48" belongs to "s_prop_7" and counts down from 48:00:00.
        catalogue({}, {rulestest::toolRow(kBird, "prop_2_24", "厭世鳥", 24),
                       rulestest::toolRow(kCover, "prop_7_48", "遮雨罩", 48),
                       rulestest::toolRow(kLamp, "prop_8_1", "日照燈", 1)});
        farmScene(0);
        // z -20 is the depth at which a badge's size is left alone, so the tests that don't move
        // the camera stay on that limit.
        engine::GameObject* eye = object("Main Camera", {0, 0, -20});
        eye->setTag("MainCamera");
        camera = eye->addComponent<engine::Camera>();
        camera->orthographic = false;
        field = object("notian_dry");
        // The slots hang on an "earth_pos" made apart from the field object, so a test that
        // replaces the field has to destroy both.
        slotsOn(object("earth_pos"));
        slots = object("Game_manager")->addComponent<s_prop_open>();
    }
    // The three slots and their badges under `parent`, as the field carries them.
    static void slotsOn(engine::GameObject* parent) {
        // This order is also the index order in s_prop_open's lists: kind 2 is at 0, kind 7 at 1
        // and kind 8 at 2. Tests that read prop[1] count on it.
        for (int kind : {2, 7, 8}) {
            engine::GameObject* slot =
                engine::GameObject::create("s_prop_" + std::to_string(kind), parent->transform());
            engine::GameObject* badge =
                engine::GameObject::createRect("prop_time_" + std::to_string(kind), slot->transform());
            // Both components sit on the badge itself, because prop_time_apear drives the
            // button_ani_public beside it, for taps as well as for the camera's depth.
            badge->addComponent<button_ani_public>();
            badge->addComponent<prop_time_apear>();
            engine::GameObject* frame = engine::GameObject::createRect("frame", badge->transform());
            engine::GameObject::createRect("time", frame->transform())->addComponent<engine::Text>();
        }
    }
    // Adds a new record on each call and does not merge with an earlier one, so a prop can be
    // spread over several records, some of them holding 0.
    void own(const char* prop, int count) {
        Member_Tool t;
        t.gu_id = NewGuid::make();
        t.st_gu_id = guid(prop);
        t.mt_count = count;
        earth_sql::pubMemberTool.push_back(t);
    }
    // Sums over all records of the prop: records of 0, 2 and 4 give 6.
    int owned(const char* prop) const {
        int n = 0;
        for (const Member_Tool& t : earth_sql::pubMemberTool)
            if (t.st_gu_id == guid(prop)) n += t.mt_count;
        return n;
    }
    // Builds a record without listing it; the caller puts it into pubMemberFarmTool. Only the end
    // depends on hoursLeft, and a negative value makes an expired record: -1 ends 3600 seconds
    // before now.
    Member_Farm_Tool running(const char* prop, double hoursLeft, const char* farm = rulestest::kFarm) {
        Member_Farm_Tool t;
        t.gu_id = NewGuid::make();
        t.mf_gu_id = guid(farm);
        t.st_gu_id = guid(prop);
        t.mft_start_time = now();
        t.mft_end_time = DeviceTime::addSeconds(now(), hoursLeft * 3600);
        return t;
    }
    static engine::GameObject* slot(int kind) {
        return engine::GameObject::find("earth_pos/s_prop_" + std::to_string(kind));
    }
    // Goes through the list of s_prop_open and not through a scene path, so after a change of
    // field it tells about the slots now bound. A kind that isn't listed counts as not shown.
    bool shown(int kind) const {
        int k = slots->slotOf("s_prop_" + std::to_string(kind));
        return k >= 0 && slots->prop[static_cast<std::size_t>(k)]->activeSelf();
    }
    // Reads the badge's own active flag, so a slot that is merely inactive does not give
    // "(hidden)". That word can't be mistaken for a time, not even for "00:00:00".
    std::string badge(int kind) const {
        int k = slots->slotOf("s_prop_" + std::to_string(kind));
        engine::GameObject* b = slots->prop_time_obj[static_cast<std::size_t>(k)].get();
        if (!b || !b->activeSelf()) return "(hidden)";
        return b->transform()->find("frame/time")->gameObject()->getComponent<engine::Text>()->text;
    }

    // Plain pointers to objects that live in the scene. The test that replaces the field destroys
    // the one behind `field` and must not use it afterwards.
    engine::Camera* camera = nullptr;
    engine::GameObject* field = nullptr;
    s_prop_open* slots = nullptr;
};

TEST(TimedPropTime, BadgesCountInTotalHours) {
    using std::chrono::seconds;
    // The hours are not folded into days: 100 * 3600 seconds give three digits, "100:00:00". The
    // first case is one second short of two days, 172799 seconds, and gives 47 hours, 59 minutes
    // and 59 seconds.
    struct Case {
        std::int64_t left;
        const char* shown;
    } cases[] = {
        {48 * 3600 - 1, "47:59:59"}, {3605, "01:00:05"}, {59, "00:00:59"}, {100 * 3600, "100:00:00"}, {0, "00:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(s_prop_open::timeLeft(seconds(c.left)), c.shown) << c.left;
    // Rounding would show "00:01:00" here, a minute that is no longer left.
    EXPECT_EQ(s_prop_open::timeLeft(std::chrono::milliseconds(59999)), "00:00:59") << "parts of a second are cut";
}

// Follows one prop through its whole life: started, refused while it runs, expired, and started
// again from the second item.
TEST_F(TimedPropTest, ARainCoverStartsOnceTakesOneItemAndCountsDown) {
    own(kCover, 2);
    frames(2);
    EXPECT_FALSE(shown(7));
    EXPECT_EQ(badge(7), "(hidden)");

    ASSERT_TRUE(slots->start_prop("prop_7_48"));
    EXPECT_EQ(owned(kCover), 1);
    // The order of the calls matters: the record goes up first and the lowered stock second,
    // although the local count has dropped by the time start_prop returns.
    EXPECT_EQ(link.names(), (std::vector<std::string>{"FarmTool", "Tool"})) << "placed, then the stock uploaded";
    ASSERT_EQ(earth_sql::pubMemberFarmTool.size(), 1u);
    EXPECT_EQ(earth_sql::pubMemberFarmTool[0].st_gu_id, guid(kCover));
    EXPECT_EQ(slots->get_gu_from_obj(slot(7)), kCover);
    EXPECT_EQ(slots->get_time_from_obj(slot(7)), earth_sql::pubMemberFarmTool[0].mft_end_time);
    // No frame has passed since start_prop, so the call itself must show the slot.
    EXPECT_TRUE(shown(7));
    // The clock moves by a second and one frame redraws the text: 48 hours less one second is
    // 47:59:59.
    advance(1);
    frames(1);
    EXPECT_EQ(badge(7), "47:59:59");
    EXPECT_EQ(badge(2), "(hidden)");

    // Emptied so that the check below sees just what the refused start sends, which must be
    // nothing.
    link.calls.clear();
    EXPECT_FALSE(slots->start_prop("prop_7_48")) << "one runs on this farm";
    EXPECT_EQ(owned(kCover), 1);
    EXPECT_TRUE(link.calls.empty());

    // Together with the second above, 48 hours and one second have passed since the start, so the
    // end lies one second back.
    advance(48 * 3600);
    frames(1);
    EXPECT_FALSE(shown(7));
    EXPECT_EQ(badge(7), "(hidden)");
    // Expiry is judged by the end time and not by the record's presence, so code that looks for a
    // running prop has to compare times.
    ASSERT_EQ(earth_sql::pubMemberFarmTool.size(), 1u) << "the expired record is still listed";
    EXPECT_TRUE(slots->start_prop("prop_7_48")) << "an expired record does not block a new one";
    EXPECT_EQ(owned(kCover), 0);
    frames(1);
    // The clock has not moved since the second start, so the full 48 hours are shown.
    EXPECT_EQ(badge(7), "48:00:00");
}

// Each row runs through the same checks, and the one row that starts guards against a start_prop
// that refuses everything. There the farm GUID makes the difference: the same lamp runs, but on
// another farm.
TEST_F(TimedPropTest, RefusedStartsChangeNothing) {
    struct Case {
        const char* why;
        const char* code;
        int owned;
        bool runningHere;
        bool runningElsewhere;
        bool starts;
    } cases[] = {{"not in the catalogue", "prop_7_99", 3, false, false, false},
                 {"no stock", "prop_8_1", 0, false, false, false},
                 {"running on this farm", "prop_8_1", 3, true, false, false},
                 {"running on another farm only", "prop_8_1", 3, false, true, true}};
    for (const Case& c : cases) {
        earth_sql::pubMemberTool.clear();
        earth_sql::pubMemberFarmTool.clear();
        // An empty record stands ahead of the real stock, so the search for an item has to go past
        // it. In the "no stock" row both records hold 0.
        own(kLamp, 0);
        own(kLamp, c.owned);
        if (c.runningHere) earth_sql::pubMemberFarmTool.push_back(running(kLamp, 0.5));
        if (c.runningElsewhere)
            earth_sql::pubMemberFarmTool.push_back(running(kLamp, 0.5, "aaaaaaaa-0000-0000-0000-000000000002"));
        // Counted after the running records are added, so the check below measures growth alone.
        // In the last row it goes from 1 to 2 while the stock falls from 3 to 2.
        const std::size_t placed = earth_sql::pubMemberFarmTool.size();
        link.calls.clear();
        EXPECT_EQ(slots->start_prop(c.code), c.starts) << c.why;
        EXPECT_EQ(owned(kLamp), c.owned - (c.starts ? 1 : 0)) << c.why;
        EXPECT_EQ(earth_sql::pubMemberFarmTool.size(), placed + (c.starts ? 1 : 0)) << c.why;
        // A refused start must not reach the link either, or the server would be told of something
        // that did not happen locally.
        EXPECT_EQ(link.calls.empty(), !c.starts) << c.why;
    }
}

// The item is taken before the placement is tried, so a placement that fails must put the count
// back or the item would be lost. No upload may leave in between.
TEST_F(TimedPropTest, APlacementTheLocalCatalogueRefusesGivesTheItemBack) {
    // Known to the hub's lists, missing from the local table.
    const char* stray = "00000000-0000-0000-0000-00000000c0ff";
    // st_code and st_gu are matched by position, so the two entries must be added together.
    earth_sql::st_code.push_back("prop_2_48");
    earth_sql::st_gu.push_back(stray);
    own(stray, 1);
    EXPECT_FALSE(slots->start_prop("prop_2_48"));
    EXPECT_EQ(owned(stray), 1);
    EXPECT_TRUE(earth_sql::pubMemberFarmTool.empty());
    EXPECT_TRUE(link.calls.empty());
}

// The single records are checked, since the sum would be 5 whichever one had paid. The empty first
// record is passed over, the second drops from 2 to 1 and the third is not touched.
TEST_F(TimedPropTest, TheItemIsTakenFromTheFirstRecordHoldingOne) {
    own(kBird, 0);
    own(kBird, 2);
    own(kBird, 4);
    ASSERT_TRUE(slots->start_prop("prop_2_24"));
    EXPECT_EQ(earth_sql::pubMemberTool[0].mt_count, 0);
    EXPECT_EQ(earth_sql::pubMemberTool[1].mt_count, 1);
    EXPECT_EQ(earth_sql::pubMemberTool[2].mt_count, 4);
}

TEST_F(TimedPropTest, ANewFieldTakesTheRunningPropsWithItsSlots) {
    // The cover has 30 hours left and the bird ended an hour ago, so slot 7 alone may show, before
    // the change of field and after it.
    earth_sql::pubMemberFarmTool = {running(kCover, 30), running(kBird, -1)};
    frames(2);
    EXPECT_TRUE(shown(7));
    EXPECT_FALSE(shown(2));

    // The field is replaced by one carrying its own slots below "earth".
    engine::GameObject* skin = object("notian_dry");
    // The slots sit one level deeper here, at earth/earth_pos/s_prop_N, so they have to be found
    // below the new field and not at a fixed depth.
    engine::GameObject* earth = engine::GameObject::create("earth", skin->transform());
    slotsOn(engine::GameObject::create("earth_pos", earth->transform()));
    engine::destroy(engine::GameObject::find("earth_pos"));
    engine::destroy(field);
    // One frame passes so that the destroyed objects are gone before the slots are bound again.
    frames(1);
    // Binds the slots of the field passed in. The checks that follow look at what has to move
    // along: slot objects, active flags, GUIDs, end times and badges.
    slots->Check_S_propActive(*skin);
    // Two steps up from a slot is the parent of "earth_pos". Finding the new "earth" there proves
    // that the old slots were let go.
    EXPECT_EQ(slots->prop[0]->transform()->parent()->parent()->gameObject(),
              skin->transform()->find("earth")->gameObject());
    EXPECT_TRUE(shown(7));
    EXPECT_FALSE(shown(2));
    EXPECT_FALSE(shown(8));
    EXPECT_EQ(slots->get_gu_from_obj(slots->prop[1].get()), kCover) << "the GUIDs stay with their slots";
    EXPECT_EQ(slots->get_time_from_obj(slots->prop[1].get()), earth_sql::pubMemberFarmTool[0].mft_end_time);
    // One of the 30 hours passes, which leaves 29:00:00.
    advance(3600);
    frames(1);
    EXPECT_EQ(badge(7), "29:00:00") << "the new slot's own badge counts on";
    // Slots and badges are held in separate lists, so this makes sure that entry 1 of both belongs
    // to the same new slot.
    EXPECT_EQ(slots->prop_time_obj[1]->transform()->parent()->gameObject(), slots->prop[1].get());
}

// Moves the camera along z to both sides of the limit at -20. `ok` tells whether the badge is at
// its full size, and button_ani_public carries out the change of scale.
TEST_F(TimedPropTest, BadgesShrinkAwayBeyondTheirDepthAndComeBack) {
    earth_sql::pubMemberFarmTool = {running(kCover, 30)};
    frames(2);
    auto* squeeze = slot(7)->transform()->find("prop_time_7")->gameObject()->getComponent<button_ani_public>();
    auto* look = squeeze->getComponent<prop_time_apear>();
    camera->transform()->setPosition({0, 0, -12});
    frames(1);
    EXPECT_TRUE(look->ok);
    EXPECT_FALSE(squeeze->touch);
    camera->transform()->setPosition({0, 0, -30});
    frames(1);
    EXPECT_FALSE(look->ok);
    // One frame sets the goal, touch with size 0; the scale itself follows over later frames, so
    // it is read only after 60 more.
    EXPECT_TRUE(squeeze->touch);
    EXPECT_EQ(squeeze->size, 0);
    frames(60);
    EXPECT_NEAR(squeeze->transform()->localScale().x, 0, 1e-3) << "shrunk to nothing";
    camera->transform()->setPosition({0, 0, -20});
    // Exactly at the limit the earlier state holds. Coming from -30 the badge stays away, and it
    // takes a nearer camera, here -15, to bring it back.
    frames(1);
    EXPECT_FALSE(look->ok) << "at the depth itself nothing changes";
    camera->transform()->setPosition({0, 0, -15});
    frames(60);
    EXPECT_TRUE(look->ok);
    EXPECT_NEAR(squeeze->transform()->localScale().x, 1, 1e-3);
}

TEST_F(TimedPropTest, ATappedBadgeSqueezesAndOpensThePopupOfItsSlot) {
    own(kCover, 1);
    frames(2);
    ASSERT_TRUE(slots->start_prop("prop_7_48"));
    advance(1);
    frames(1);
    engine::GameObject* badge = slot(7)->transform()->find("prop_time_7")->gameObject();
    auto* look = badge->getComponent<prop_time_apear>();
    auto* squeeze = badge->getComponent<button_ani_public>();
    // The press squeezes the badge to 0.7 and the release both lets it go and opens the popup, so
    // the two calls must come in this order.
    look->touch_down();
    EXPECT_TRUE(squeeze->touch);
    EXPECT_FLOAT_EQ(squeeze->size, 0.7f);
    look->touch_up();
    EXPECT_FALSE(squeeze->touch);
    engine::GameObject* popup = engine::GameObject::find("UI_prop_info(Clone)");
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->transform()->parent(), mainCanvas->transform());
    EXPECT_TRUE(popup->getComponent<lerp_move_ani_public>()->go_move);
    auto* info = popup->transform()->find("UI_prop_info_manager")->gameObject()->getComponent<UI_prop_info_manager>();
    // The popup is given the badge's name, not the slot's "s_prop_7", while the end time below is
    // the slot's.
    EXPECT_EQ(info->prop_name, "prop_time_7");
    EXPECT_EQ(info->jud_x, 1) << "a timed prop's popup";
    EXPECT_EQ(info->end_time, slots->get_time_from_obj(slot(7)));
}

// Runs on the farm scene as loaded, so these tests also cover the object names and paths that the
// hand-built scene above takes for granted.
class TimedPropSceneTest : public farmtest::FarmSceneTest {};

TEST_F(TimedPropSceneTest, TheFarmShowsItsRunningPropsWhenItStarts) {
    std::vector<Sys_Tool> tools;
    ASSERT_TRUE(HubContext::sysTools(tools));
    // Finds a tool's GUID by its code in the system's tool list. An unknown code gives an empty
    // GUID.
    auto guidOf = [&](const std::string& code) {
        for (const Sys_Tool& t : tools)
            if (t.st_code == code) return t.gu_id;
        return Guid();
    };
    auto placed = [&](const std::string& code, double hoursLeft) {
        Member_Farm_Tool t;
        t.gu_id = NewGuid::make();
        t.mf_gu_id = guid(testsupport::kFarm);
        t.st_gu_id = guidOf(code);
        t.mft_start_time = HubContext::now();
        t.mft_end_time = DeviceTime::addSeconds(HubContext::now(), hoursLeft * 3600);
        return t;
    };
    // A rain cover with 40 hours left; a bird whose time ran out while the game was closed.
    earth_sql::pubMemberFarmTool = {placed("prop_7_48", 40), placed("prop_2_24", -2)};
    // The records are in place before the scene loads, since the test is about what the slots show
    // from their first frames.
    load();
    auto* slots = engine::GameObject::find("Game_manager")->getComponent<s_prop_open>();
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(slots->name, (std::vector<std::string>{"s_prop_2", "s_prop_7", "s_prop_8"}));
    EXPECT_EQ(slots->prop_time_obj[1]->name(), "prop_time_7");
    EXPECT_TRUE(engine::GameObject::find("earth_pos/s_prop_7"));
    // Slots 2 and 8 are listed in slots->name above, so they exist; find gives nothing because
    // they are not active.
    EXPECT_FALSE(engine::GameObject::find("earth_pos/s_prop_2"));
    EXPECT_FALSE(engine::GameObject::find("earth_pos/s_prop_8"));
    engine::GameObject* text = engine::GameObject::find("prop_time_7/frame/time");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getComponent<engine::Text>()->text, "40:00:00") << "the device clock stood still";
}

// Both props run for five hours, so both slots are active and their touch areas can be found.
TEST_F(TimedPropSceneTest, TappingAPlacedBirdOrLampOnTpe1OpensItsPopup) {
    std::vector<Sys_Tool> tools;
    ASSERT_TRUE(HubContext::sysTools(tools));
    auto placed = [&](const std::string& code) {
        Member_Farm_Tool t;
        t.gu_id = NewGuid::make();
        t.mf_gu_id = guid(testsupport::kFarm);
        for (const Sys_Tool& tool : tools)
            if (tool.st_code == code) t.st_gu_id = tool.gu_id;
        t.mft_start_time = HubContext::now();
        t.mft_end_time = DeviceTime::addSeconds(HubContext::now(), 5 * 3600);
        return t;
    };
    earth_sql::pubMemberFarmTool = {placed("prop_2_24"), placed("prop_8_1")};
    load();
    for (const char* tap :
         {"earth_pos/s_prop_2/prop_touch/bird_in_touch", "earth_pos/s_prop_8/prop_touch/lamp_in_touch"}) {
        SCOPED_TRACE(tap);
        engine::GameObject* button = engine::GameObject::find(tap);
        ASSERT_TRUE(button);
        button->getComponent<engine::Button>()->press();
        eng.step(2);
        engine::GameObject* popup = engine::GameObject::find("main_canvas/UI_prop_info(Clone)");
        ASSERT_TRUE(popup);
        EXPECT_TRUE(popup->getComponent<lerp_move_ani_public>()->go_move);
        auto* info =
            popup->transform()->find("UI_prop_info_manager")->gameObject()->getComponent<UI_prop_info_manager>();
        EXPECT_EQ(info->jud_x, 1) << "a timed prop's popup";
        EXPECT_FALSE(info->chName().empty());
        // The touch area lies two levels below its slot: the button, then "prop_touch", then
        // "s_prop_N". The end time is looked up by that slot.
        engine::Transform* slot = button->transform()->parent()->parent();
        EXPECT_EQ(info->end_time, engine::GameObject::find("Game_manager")
                                      ->getComponent<s_prop_open>()
                                      ->get_time_from_obj(slot->gameObject()));
        // Removed at once, so that the next pass can't find this popup under the same name and
        // test it in place of its own.
        eng.destroyImmediate(popup);
    }
}

TEST_F(TimedPropSceneTest, TheBagOfTpe1StaysOpenForTapsOnItselfAndClosesForTapsOnTheGround) {
    load();
    engine::GameObject::find("prop_bag_button")->getComponent<engine::Button>()->press();
    // Gives the bag time to finish opening before taps are aimed at its parts.
    eng.step(60);
    auto* bag = engine::GameObject::find("ui_prop_manageer")->getComponent<ui_prop_manageer>();
    ASSERT_TRUE(bag->isOpen());
    // The tap on "nubu_use" also switches the mode. The tap on the window after it must leave that
    // choice alone, which the checks after the loop confirm.
    for (const char* on : {"notian_skin", "nubu_use", "UI_prop/prop_window"}) {
        engine::Vector2 at;
        ASSERT_TRUE(engine::ScriptedInput::screenPoint(*engine::GameObject::find(on), at)) << on;
        engine::Input::addTap({0, at});
        eng.step(3);
        EXPECT_TRUE(bag->isOpen()) << "a tap on " << on;
    }
    EXPECT_EQ(bag->which_button.get(), engine::GameObject::find("nubu_use"));
    EXPECT_EQ(bag->NowMode, ui_prop_manageer::ButtonMode::Nuru);
    engine::Input::addTap({0, {300, 240}});  // the ground between the bar and the field
    eng.step(3);
    EXPECT_FALSE(bag->isOpen());
}

}  // namespace
