// The player's level curve, its reading by the shell and the status-bar component that shows
// the level and the percentage into it.
#include <gtest/gtest.h>

#include <climits>

#include "CreatureFixture.h"
#include "creature/PlayerExe.h"
#include "engine/ui/Text.h"
#include "shell/ports/PlayerExePort.h"
#include "shell/print_Etc.h"

namespace creaturetest {
namespace {

// The need is constant within a band of levels and jumps at its edge, so the table takes both ends
// of most bands. Levels below 1 and level 100 need 0. The sum over levels 1 to 99 is the
// experience at which the curve ends, a figure the tests below build on.
TEST(PlayerCurve, ExperienceEachLevelNeeds) {
    struct Case {
        int level, need;
    } cases[] = {{-1, 0},      {0, 0},        {1, 87},       {5, 87},       {6, 174},      {10, 174},
                 {11, 522},    {20, 522},     {21, 2088},    {30, 2088},    {31, 10440},   {40, 10440},
                 {41, 62640},  {50, 62640},   {51, 438480},  {60, 438480},  {61, 500000},  {70, 500000},
                 {71, 800000}, {81, 1000000}, {90, 1000000}, {91, 1500000}, {99, 1500000}, {100, 0}};
    for (const Case& c : cases) EXPECT_EQ(PlayerExe::ExeJudge(c.level), c.need) << c.level;
    long long total = 0;
    for (int level = 1; level < 100; ++level) total += PlayerExe::ExeJudge(level);
    EXPECT_EQ(total, 41643005);
}

// Most rows sit on a running total or one point either side. Five levels of 87 make 435, so 434 is
// level 5 with 86 in hand and 435 opens level 6. 6143005 is two steps of 500000 past 5143005,
// truly level 63, yet shown as 60. Negative experience stays at level 1 with its rest unclamped,
// and past the end the surplus goes on growing in rest while next is 0.
TEST(PlayerCurve, LevelAndProgressFromExperience) {
    struct Case {
        int exe, level, rest, next;
    } cases[] = {
        {-5, 1, -5, 87},
        {0, 1, 0, 87},
        {86, 1, 86, 87},
        {87, 2, 0, 87},
        {434, 5, 86, 87},
        {435, 6, 0, 174},
        {1305, 11, 0, 522},
        {6525, 21, 0, 2088},
        {27405, 31, 0, 10440},
        {131805, 41, 0, 62640},
        {758205, 51, 0, 438480},
        {5143004, 60, 438479, 438480},
        // From level 61 the level shown stays 60 while the progress is the true level's.
        {5143005, 60, 0, 500000},
        {6143005, 60, 0, 500000},
        {41643004, 60, 1499999, 1500000},
        // The curve's end and beyond, where the walk used to run for ever.
        {41643005, 60, 0, 0},
        {41643006, 60, 1, 0},
        {INT_MAX, 60, INT_MAX - 41643005, 0},
    };
    for (const Case& c : cases) {
        // Starting from -1, a value no row expects, exposes a walk that leaves either result
        // unset.
        int rest = -1, next = -1;
        EXPECT_EQ(PlayerExe::walk(c.exe, rest, next), c.level) << c.exe;
        EXPECT_EQ(rest, c.rest) << c.exe;
        EXPECT_EQ(next, c.next) << c.exe;
        EXPECT_EQ(PlayerExe::Player_Exe(c.exe), c.level) << c.exe;
    }
}

// The percentage is cut, not rounded: 86 of 87 is 98.85 and gives 98%, so 100% cannot appear
// before a level is complete. A next of 0 marks the curve's end and gives 100% without a division.
TEST(PlayerCurve, PercentageIntoTheLevel) {
    struct Case {
        int rest, next;
        const char* text;
    } cases[] = {{0, 87, "0%"}, {86, 87, "98%"}, {43, 87, "49%"}, {438479, 438480, "99%"}, {5, 0, "100%"}};
    for (const Case& c : cases) EXPECT_EQ(PlayerExe::percentText(c.rest, c.next), c.text) << c.rest;
}

class PlayerLevelBar : public CreatureTest {
protected:
    engine::Text* text(engine::GameObject& bar, const char* name) {
        engine::GameObject* label = engine::GameObject::createRect(name);
        label->transform()->setParent(bar.transform());
        return label->addComponent<engine::Text>();
    }
};

// The level is read three ways, twice directly and once through the shell's port, and they must
// agree, also at the cap of 60.
TEST_F(PlayerLevelBar, TheMembersLevelReachesTheShell) {
    struct Case {
        int exe, level;
    } cases[] = {{0, 1}, {435, 6}, {5143005, 60}, {INT_MAX, 60}};
    for (const Case& c : cases) {
        HubContext::member().mbr_exe = c.exe;
        int rest = 0, next = 0;
        EXPECT_EQ(PlayerExe::Player_Exe(), c.level);
        EXPECT_EQ(PlayerExe::Player_Exe(rest, next), c.level);
        ASSERT_NE(print_Etc::neighbours.PlayerExe, nullptr);
        EXPECT_EQ(print_Etc::neighbours.PlayerExe->Player_Exe(), c.level) << c.exe;
    }
}

TEST_F(PlayerLevelBar, ShowsTheLevelAndFollowsTheExperience) {
    HubContext::member().mbr_exe = 86;
    engine::GameObject* bar = engine::GameObject::createRect("bar");
    // The bar stays inactive until both labels are assigned, so the component first runs with them
    // in place. Activating it fills the texts at once, with no frame played.
    bar->setActive(false);
    engine::Text* percent = text(*bar, "ExeText");
    engine::Text* level = text(*bar, "LvText");
    auto* shown = bar->addComponent<PlayerExe>();
    shown->ExeText = percent;
    shown->LvText = level;
    bar->setActive(true);
    EXPECT_EQ(shown->Lv, 1);
    EXPECT_EQ(shown->Exe, 86);
    EXPECT_EQ(percent->text, "98%");
    EXPECT_EQ(level->text, "1");

    // 87 completes level 1 and 43 of the next 87 is 49%. Exe holds the total of 130, not the part
    // within the level.
    HubContext::member().mbr_exe = 87 + 43;
    play(1);
    EXPECT_EQ(shown->Lv, 2);
    EXPECT_EQ(shown->Exe, 130);
    EXPECT_EQ(percent->text, "49%");
    EXPECT_EQ(level->text, "2");

    // 900 points past the curve's end there is no next level, so the bar stays full at level 60.
    HubContext::member().mbr_exe = 41643005 + 900;
    play(1);
    EXPECT_EQ(percent->text, "100%");
    EXPECT_EQ(level->text, "60");
}

}  // namespace
}  // namespace creaturetest
