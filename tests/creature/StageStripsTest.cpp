// The creature stage's item and skin strips on "tpe_1": the player's tool rows merged per tool
// in catalogue order into creature item buttons with the grocery shortcut after them, the
// shortcut alone for no items, and the skin strip built once and only slid afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "CreatureSceneFixture.h"
#include "creature/NuruStage_manager.h"
#include "creature/StageStrips.h"
#include "creature/find_nubu_check.h"
#include "creature/m_skin_pos.h"
#include "creature/s_elf_touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "model/Member_Mascot_Skin.h"
#include "model/Member_Tool.h"
#include "model/Sys_Tool.h"
#include "state/ports/use_propPort.h"
#include "tests/support/TestGuid.h"
#include "ui/lerp_move_ani_public.h"

namespace creaturetest {
namespace {

// Checks the stage's item strip, skin strip and bag by driving the real scene and reading back
// child names, count texts and local x. The constructor fills the player's data, a test then calls
// load(), and open() taps the creature and hands back the stage's controller. Owned tools and
// skins live in the shared lists of earth_sql, so a test sets them before the call that builds the
// strip. Lookups go through the panel's cloned name, which is why a test that opens the stage
// repeatedly destroys the old panel first.
class StageStrips : public CreatureSceneTest {
protected:
    // The player and the creature's resting state are stored here, before a test body calls
    // load(), so the scene finds them when it comes up.
    StageStrips() {
        storePlayer();
        resting(Nubu_Status::None, 0);
    }
    // Needs a loaded scene, because the creature is looked up and used without a null check. Two
    // frames run after the tap before the controller is read, and callers assert the result since
    // it can be null.
    NuruStage_manager* open() {
        engine::GameObject::find("s_elf")->getComponent<s_elf_touch>()->s_elf_touch__();
        play(2);
        return NuruStage_manager::NewSript.get();
    }
    // The path is relative to the panel's root. A path that is not found gives null, but the panel
    // itself must be open, since its lookup is dereferenced directly.
    static engine::GameObject* part(const char* path) {
        engine::Transform* t = engine::GameObject::find("find_nubuV2(Clone)")->transform()->find(path);
        return t ? t->gameObject() : nullptr;
    }
    // The catalogue's tools of one target, in catalogue order.
    static std::vector<Sys_Tool> toolsFor(std::int32_t target) {
        // Walking st_gu fixes the order of the result; ids that Sys_check does not resolve are
        // skipped along with tools of another target.
        std::vector<Sys_Tool> found;
        for (const std::string& id : earth_sql::st_gu) {
            Sys_Tool tool;
            if (earth_sql::Sys_check(id, tool) && tool.st_target == target) found.push_back(tool);
        }
        return found;
    }
    // The counter gives each row its own id: the first row made ends in 11, the next in 12. The
    // two digits complete a group of twelve, so this form holds for up to 89 rows in one run.
    static Member_Tool row(const std::string& toolGuid, std::int32_t count) {
        Member_Tool t;
        t.gu_id = testsupport::guid("dddddddd-0000-0000-0000-0000000000" + std::to_string(10 + ++rows));
        t.st_gu_id = testsupport::guid(toolGuid);
        t.mt_count = count;
        return t;
    }
    // Name, count text and local x of each child of the item holder.
    struct Shown {
        // The defaulted comparison is exact, also for x, so a button that is off by a fraction
        // fails the test.
        std::string name, count;
        float x;
        bool operator==(const Shown&) const = default;
    };
    // Reads the holder as it stands, in child order, so the result checks the order of the buttons
    // as well as their contents.
    static std::vector<Shown> items() {
        std::vector<Shown> shown;
        for (engine::Transform* child : part("FmPropPos/ItiemPos")->transform()->children()) {
            engine::GameObject* g = child->gameObject();
            std::string count;
            // The count is the Text on the second child. A button with fewer children, or with
            // something else in that place, yields an empty count, which is what the shortcut is
            // expected to give.
            if (g->transform()->childCount() > 1)
                if (auto* label = g->transform()->child(1)->gameObject()->getComponent<engine::Text>())
                    count = label->text;
            shown.push_back({g->name(), count, g->transform()->localPosition().x});
        }
        return shown;
    }
    // Shared by the tests of one run and not reset between them, so ids do not repeat from test to
    // test.
    static inline int rows = 0;
};

// Five rows go in with c ahead of a. The merge must give a first with 3 + 2 = 5, then c with 4 + 1
// = 5. The id that is not in the catalogue vanishes, and b gets no entry because no row holds it.
TEST_F(StageStrips, RowsMergePerToolInCatalogueOrderWithoutChangingTheList) {
    load();
    // The next line indexes the first three ids, so a shorter catalogue has to stop the test here.
    ASSERT_GE(earth_sql::st_gu.size(), 3u);
    const std::string a = earth_sql::st_gu[0], b = earth_sql::st_gu[1], c = earth_sql::st_gu[2];
    const std::vector<Member_Tool> list = {row(c, 4), row(a, 3), row("eeeeeeee-0000-0000-0000-000000000001", 9),
                                           row(c, 1), row(a, 2)};
    const std::vector<creature::MergedTool> merged = creature::mergeTools(list, earth_sql::st_gu);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].st_gu_id, a);
    EXPECT_EQ(merged[0].count, 5);
    EXPECT_EQ(merged[1].st_gu_id, c);
    EXPECT_EQ(merged[1].count, 5);
    // The row of a still holds its own 3, not the merged 5: the sum must be built in new entries
    // and not in the caller's rows.
    EXPECT_EQ(list[1].mt_count, 3);
    (void)b;
}

// The cases share one loaded scene and differ only in the stock. Buttons stand 55 apart from 0, so
// two items put the shortcut at 110 and an empty strip puts it at 0. The shortcut's name also
// depends on the stock: owning a farm tool gives the Fm_ one, while a stock with no catalogue tool
// gives the plain one.
TEST_F(StageStrips, TheItemStripShowsOwnedCreatureItemsThenTheGroceryShortcut) {
    load();
    const std::vector<Sys_Tool> creatureItems = toolsFor(2);
    const std::vector<Sys_Tool> farmItems = toolsFor(1);
    // Two creature items are needed to tell catalogue order from stock order; the first case lists
    // the second item ahead of the first.
    ASSERT_GE(creatureItems.size(), 2u);
    ASSERT_GE(farmItems.size(), 1u);
    const std::string first = creatureItems[0].gu_id.toString(), second = creatureItems[1].gu_id.toString();
    const std::string farm = farmItems[0].gu_id.toString();
    struct Case {
        const char* what;
        std::vector<Member_Tool> stock;
        std::vector<Shown> shown;
    } cases[] = {
        {"two rows of one item are one button; listed after, shown in catalogue order",
         {row(second, 1), row(farm, 6), row(first, 3), row(first, 2)},
         {{creatureItems[0].st_code, "5", 0}, {creatureItems[1].st_code, "1", 55}, {"Fm_prop_shop(Clone)", "", 110}}},
        {"only farm items: the shortcut at 0", {row(farm, 2)}, {{"Fm_prop_shop(Clone)", "", 0}}},
        {"a tool outside the catalogue: no button",
         {row("eeeeeeee-0000-0000-0000-000000000001", 4)},
         {{"prop_shop(Clone)", "", 0}}},
        {"nothing owned: the bag's shortcut", {}, {{"prop_shop(Clone)", "", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stock must be in place before the tap, as the strip is already filled when open()
        // returns.
        earth_sql::pubMemberTool = c.stock;
        NuruStage_manager* stage = open();
        ASSERT_TRUE(stage);
        EXPECT_EQ(items(), c.shown);
        // More than one entry means that the first child is an item button and not the shortcut,
        // so its inner parts can be checked.
        if (c.shown.size() > 1) {
            engine::GameObject* button = part("FmPropPos/ItiemPos")->transform()->child(0)->gameObject();
            // The checks rely on the button's child order: the use port first, the count second
            // and the item's name third.
            auto* use = button->transform()->child(0)->gameObject()->getComponent<use_propPort>();
            ASSERT_TRUE(use);
            EXPECT_EQ(use->useTarget(), 2);
            EXPECT_EQ(button->transform()->child(2)->gameObject()->getComponent<engine::Text>()->text,
                      creatureItems[0].st_name);
        }
        // Rebuilding keeps one set of buttons.
        stage->ins_prop();
        play(1);
        // Buttons left over from the first build would lengthen this list, and a shifted start
        // would change the x values.
        EXPECT_EQ(items(), c.shown);
        // The panel goes at once, so the next case's lookup by name cannot return the old one with
        // the previous stock.
        eng.destroyImmediate(engine::GameObject::find("find_nubuV2(Clone)"));
        play(1);
    }
}

// Three children are added by hand beside what the panel already has. The final comparison is of
// the whole child list, so it demands both that these three survive in their order and that the
// item holder is gone.
TEST_F(StageStrips, ClearingTheHolderKeepsTheShortcutAndTheMusicItem) {
    load();
    NuruStage_manager* stage = open();
    ASSERT_TRUE(stage);
    engine::GameObject* pos = part("FmPropPos");
    for (const char* keep : {"music", "close_seed_but", "Fm_prop_shop(Clone)"})
        engine::GameObject::createRect(keep, pos->transform());
    stage->desProp();
    // The children are listed a frame after the clearing, when the removals have to be complete.
    play(1);
    std::vector<std::string> left;
    for (engine::Transform* child : pos->transform()->children()) left.push_back(child->gameObject()->name());
    EXPECT_EQ(left, (std::vector<std::string>{"music", "close_seed_but", "Fm_prop_shop(Clone)"}));
}

// The first click builds the buttons and starts the slide; the second only turns the slide round.
// The child count at the end would show a second build, because it would no longer be 4.
TEST_F(StageStrips, TheSkinStripIsBuiltOnceAndThenOnlySlides) {
    load();
    auto skin = [](const char* code) {
        Member_Mascot_Skin s;
        s.mms_code = code;
        s.mms_count = 1;
        return s;
    };
    // The row with an empty code must not become a button or leave a gap: five rows give four
    // buttons at 25, 135, 245 and 355, a step of 110.
    earth_sql::pubMemberMascotSkin = {skin("m_skin_1"), skin(""), skin("m_skin_2"), skin("m_skin_3"), skin("m_skin_4")};
    NuruStage_manager* stage = open();
    ASSERT_TRUE(stage);
    engine::GameObject* strip = part("m_skin_pos");
    auto* slide = strip->getComponent<lerp_move_ani_public>();
    auto* limits = strip->getComponent<m_skin_pos>();
    ASSERT_TRUE(slide && limits);
    EXPECT_FALSE(slide->go_move);
    stage->NuruClick();
    EXPECT_TRUE(slide->go_move);
    engine::GameObject* holder = part("m_skin_pos/ItiemPos");
    std::vector<std::pair<std::string, float>> buttons;
    for (engine::Transform* child : holder->transform()->children())
        buttons.emplace_back(child->gameObject()->name(), child->localPosition().x);
    EXPECT_EQ(buttons, (std::vector<std::pair<std::string, float>>{
                           {"m_skin_1", 25}, {"m_skin_2", 135}, {"m_skin_3", 245}, {"m_skin_4", 355}}));
    // After the build, colon refers to the last button made, here the fourth.
    EXPECT_EQ(stage->colon.get(), holder->transform()->child(3)->gameObject());
    // Four buttons let the strip travel one button step, 110, to the left of its home position.
    EXPECT_FLOAT_EQ(limits->max_X, limits->O_X - 110);
    auto* trigger = holder->transform()->child(0)->gameObject()->getComponent<engine::EventTrigger>();
    ASSERT_TRUE(trigger);
    engine::PointerEventData press;
    // A press on a button has to reach the strip's own touch flag, and the release has to clear it
    // again. The events are sent straight to the trigger, so no pointer position is involved.
    trigger->onPointer(engine::EventTriggerType::PointerDown, press);
    EXPECT_TRUE(limits->touch);
    trigger->onPointer(engine::EventTriggerType::PointerUp, press);
    EXPECT_FALSE(limits->touch);
    // The strip slides in on the stage.
    play(40);
    EXPECT_NEAR(strip->transform()->localPosition().x, 0, 1);

    stage->NuruClick();
    EXPECT_FALSE(slide->go_move);
    // Still the four buttons of the first click.
    EXPECT_EQ(holder->transform()->childCount(), 4);
}

// The list holds the same skin twice, which counts as two rows. With so few the left limit equals
// the home position, so there is no room to scroll.
TEST_F(StageStrips, FewerThanThreeSkinsKeepTheStripAtHome) {
    load();
    Member_Mascot_Skin s;
    s.mms_code = "m_skin_2";
    earth_sql::pubMemberMascotSkin = {s, s};
    NuruStage_manager* stage = open();
    ASSERT_TRUE(stage);
    stage->NuruClick();
    auto* limits = part("m_skin_pos")->getComponent<m_skin_pos>();
    EXPECT_FLOAT_EQ(limits->max_X, limits->O_X);
}

TEST_F(StageStrips, TheBagOpensInCreatureModeAboveTheStageWithItsTabsHiddenUntilTheStageCloses) {
    load();
    NuruStage_manager* stage = open();
    ASSERT_TRUE(stage);
    engine::GameObject* tabs = engine::GameObject::find("UI_prop_button_club");
    ASSERT_TRUE(tabs);
    // With no tabs the loops below would pass without checking anything.
    ASSERT_GT(tabs->transform()->childCount(), 0);
    engine::Canvas* bar = engine::Canvas::of(*engine::GameObject::find("UI_prop")->transform());
    // Both orders are read before the bag opens: the farm's bar has to start below the stage for
    // the later rise to mean anything, and its old value is needed for the last check.
    const int farmOrder = bar->effectiveSortingOrder();
    const int stageOrder = engine::Canvas::of(*part("FmPropPos")->transform())->effectiveSortingOrder();
    ASSERT_LT(farmOrder, stageOrder);
    stage->open_prop_ui();
    for (engine::Transform* tab : tabs->transform()->children()) EXPECT_FALSE(tab->gameObject()->activeSelf());
    // The stage notes the tabs it hides in bookmark, one entry per tab, and closing brings them
    // back.
    EXPECT_EQ(stage->bookmark.size(), static_cast<std::size_t>(tabs->transform()->childCount()));
    // The farm's bar is drawn and touched above the stage that covers the farm.
    EXPECT_GT(bar->effectiveSortingOrder(), stageOrder);
    stage->nubu_back();
    for (engine::Transform* tab : tabs->transform()->children()) EXPECT_TRUE(tab->gameObject()->activeSelf());
    // The raise is temporary: closing returns the bar to the exact order it had, so it does not
    // stay above other panels.
    EXPECT_EQ(bar->effectiveSortingOrder(), farmOrder);
}

}  // namespace
}  // namespace creaturetest

namespace creaturetest {
namespace {

// The stage of "tpe_1" drawn with two creature items and three skins in its strips.
class StageStripsPicture : public CreatureScreenshotTest {
protected:
    // The resources are replaced before anything is loaded, so the scene and its panels take their
    // images from the rendered pictures folder.
    StageStripsPicture() {
        eng.resources() = engine::Resources(eng.resources().assetsRoot(), NURUFARM_PICTURES_DIR);
        earth_sql::AutoSize = 1;
        storePlayer();
        resting(Nubu_Status::None, 0);
    }
};

TEST_F(StageStripsPicture, TheStageShowsItsItemAndSkinStrips) {
    // The pictures are made in a separate step; without them the test stops here with a plain
    // message.
    ASSERT_TRUE(std::filesystem::is_directory(NURUFARM_PICTURES_DIR)) << "the pictures are not rendered";
    load();
    std::vector<std::string> creatureItems;
    for (const std::string& id : earth_sql::st_gu) {
        Sys_Tool tool;
        if (earth_sql::Sys_check(id, tool) && tool.st_target == 2) creatureItems.push_back(id);
    }
    ASSERT_GE(creatureItems.size(), 2u);
    earth_sql::pubMemberTool.clear();
    // The two items get counts 3 and 4, so their labels can be told apart in the picture.
    for (std::size_t i = 0; i < 2; ++i) {
        Member_Tool t;
        t.st_gu_id = testsupport::guid(creatureItems[i]);
        t.mt_count = static_cast<std::int32_t>(3 + i);
        earth_sql::pubMemberTool.push_back(t);
    }
    earth_sql::pubMemberMascotSkin.clear();
    for (const char* code : {"m_skin_1", "m_skin_2", "m_skin_3"}) {
        Member_Mascot_Skin s;
        s.mms_code = code;
        earth_sql::pubMemberMascotSkin.push_back(s);
    }
    play(60);
    engine::GameObject::find("s_elf")->getComponent<s_elf_touch>()->s_elf_touch__();
    // The opening gets 90 frames and the skin strip below another 60, so the picture shows both
    // after their movement.
    play(90);
    NuruStage_manager* stage = NuruStage_manager::NewSript.get();
    ASSERT_TRUE(stage);
    stage->NuruClick();
    play(60);
    painter->savePng((std::filesystem::temp_directory_path() / "nurufarm-stage-strips.png").string());
    engine::GameObject* holder = engine::GameObject::find("find_nubuV2(Clone)/FmPropPos/ItiemPos");
    ASSERT_TRUE(holder);
    // The saved image is for looking at and is not compared. What is asserted is the number of
    // buttons: two items and the shortcut.
    EXPECT_EQ(holder->transform()->childCount(), 3);
}

// One panel stays open for the four cases. An item moved out of the way by one button has to come
// back for another: prop_4 is expected at -3000 under NeedWater and at 0 under NeedHp.
TEST_F(StageStrips, TheNeedButtonsAndTheTombstonesReviveShowTheirNeedsItemsThenTheShortcut) {
    load();
    std::vector<Member_Tool> stock;
    for (const Sys_Tool& tool : toolsFor(2))
        if (tool.st_code == "prop_4" || tool.st_code == "prop_5" || tool.st_code == "prop_9" ||
            tool.st_code == "prop_13")
            stock.push_back(row(tool.gu_id.toString(), 2));
    // All four items must exist in the catalogue as creature items, otherwise a case below would
    // have nothing to show.
    ASSERT_EQ(stock.size(), 4u);
    earth_sql::pubMemberTool = stock;
    NuruStage_manager* stage = open();
    ASSERT_TRUE(stage);
    struct Case {
        const char* button;
        int need;
        std::map<std::string, float> at;
    } cases[] = {
        {"NeedWater", 2, {{"prop_5", 0}, {"Fm_prop_shop(Clone)", 55}}},
        {"NeedHp", 0, {{"prop_4", 0}, {"Fm_prop_shop(Clone)", 55}}},
        {"NeedIntimate", 4, {{"prop_9", 0}, {"Fm_prop_shop(Clone)", 55}}},  // no music item in this strip
        {"ui_tombstone/revive/NeedEgg", 5, {{"prop_13", 0}, {"Fm_prop_shop(Clone)", 55}}},
    };
    engine::GameObject* root = engine::GameObject::find("find_nubuV2(Clone)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A plain name is a button of the info tab and gets that tab's path in front; a name with
        // a slash is already a path from the panel's root.
        const std::string path = std::string(c.button).find('/') == std::string::npos
                                     ? std::string("interface_Club/Nuru_Info/") + c.button
                                     : std::string(c.button);
        engine::GameObject* button = part(path.c_str());
        ASSERT_TRUE(button);
        button->getComponent<engine::Button>()->onClick.invoke();
        // The chosen need is kept in two places, the controller and the panel's check component,
        // and both have to agree.
        EXPECT_EQ(stage->LastBut, c.need);
        EXPECT_EQ(root->getComponent<find_nubu_check>()->getPropBut, c.need);
        for (const Shown& item : items()) {
            // Items that the case does not name are expected at x = -3000, so the buttons of other
            // needs remain children of the holder and are only moved away.
            const auto it = c.at.find(item.name);
            EXPECT_EQ(item.x, it == c.at.end() ? -3000.0f : it->second) << item.name;
        }
    }
}

}  // namespace
}  // namespace creaturetest
