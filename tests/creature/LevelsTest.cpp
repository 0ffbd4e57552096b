// The creature's level bar and badge, its stars with their bonuses, the star message, the
// experience reward for every ten creature levels and the small layout helpers.
#include <gtest/gtest.h>

#include <climits>

#include "CreatureFixture.h"
#include "creature/EXEpos.h"
#include "creature/LvAdditionJudge.h"
#include "creature/LvUpMessage.h"
#include "creature/StarPos.h"
#include "creature/UI_elf_exe.h"
#include "creature/UpstarExeJudge.h"
#include "creature/addHpImgSet.h"
#include "creature/exe_update.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/ports/UpstarExeJudgePort.h"
#include "shell/print_Etc.h"
#include "state/CreatureLevel.h"
#include "ui/button_ani_public.h"
#include "ui/go_die_in_3ss.h"

namespace creaturetest {
namespace {

// Creature experience at which the level counted from 0 is `level`.
int exeForLevel(int level) {
    // Adds the cost of the levels below the wanted one, which gives the least experience that
    // reaches it. Level 0 gives 0, level 10 gives 1780.
    int exe = 0;
    for (int l = 0; l < level; ++l) exe += CreatureLevel::ExeJudge(l);
    return exe;
}

// Common ground for the level tests: a bare canvas, a way to put the creature on a level, and
// builders for displays otherwise found in prefabs. Displays are put together while inactive and
// switched on when their fields are filled, because they read those fields on activation.
class Levels : public CreatureTest {
protected:
    Levels() {
        // The flag is static and outlives a test. Left true by an earlier one, it would keep the
        // star display from working out the bonuses here.
        LvAdditionJudge::initOK = false;
        // No scene is loaded, so the canvas is made by hand; panels() and closePanels() use it
        // without a null check.
        engine::GameObject::createRect("main_canvas");
    }

    static engine::Text* label(engine::GameObject& parent, const char* name) {
        engine::GameObject* object = engine::GameObject::createRect(name);
        object->transform()->setParent(parent.transform());
        return object->addComponent<engine::Text>();
    }
    // The level is counted from 0, and the experience is exactly the start of it. Displays notice
    // the change in the next frame.
    void setLevel(int level) { creature().mm_exe = exeForLevel(level); }
    static int panels(const char* name) {
        int n = 0;
        // Looks at direct children of the canvas, which is where the panels are expected to hang.
        for (engine::Transform* child : engine::GameObject::find("main_canvas")->transform()->children())
            if (child->gameObject()->name() == name) ++n;
        return n;
    }
    static void closePanels(const char* name) {
        // Callers play a frame afterwards, so that the next count does not include the closed
        // panels.
        for (engine::Transform* child : engine::GameObject::find("main_canvas")->transform()->children())
            if (child->gameObject()->name() == name) engine::destroy(child->gameObject());
    }

    // A star display like the stage's: three groups of one, two and three images.
    StarPos* stars() {
        engine::GameObject* holder = engine::GameObject::createRect("stars");
        // Kept inactive until the three groups are in StarPosObj; the display fills in its stars
        // when it is switched on at the end.
        holder->setActive(false);
        auto* display = holder->addComponent<StarPos>();
        for (int n = 1; n <= 3; ++n) {
            engine::GameObject* group = engine::GameObject::createRect("group_" + std::to_string(n));
            group->transform()->setParent(holder->transform());
            for (int i = 0; i < n; ++i) {
                engine::GameObject* star = engine::GameObject::createRect("star");
                star->transform()->setParent(group->transform());
                star->addComponent<engine::Image>();
            }
            display->StarPosObj.emplace_back(group);
        }
        holder->setActive(true);
        return display;
    }
    // "group_2 img/silverStar": the group shown and its children's picture; "" when none.
    static std::string shown(const StarPos& display) {
        std::string result;
        // Every active group is added to the result, so two groups showing at once would give a
        // longer text and fail the comparison. The picture is read from the group's first star.
        for (const auto& group : display.StarPosObj) {
            if (!group->activeSelf()) continue;
            const auto* image = group->transform()->child(0)->gameObject()->getComponent<engine::Image>();
            result += group->name() + " " + (image->sprite ? image->sprite->path : "?");
        }
        return result;
    }
};

TEST_F(Levels, TheLevelBarFollowsTheCreatureCurveToItsEnd) {
    // Levels here count from 1. 1780 - 1602 = 178 of 533 is 33 %. 1598 of 1599 rounds to 100 %
    // although the level is still 59; one point more starts 60 at 0 %. The two steps into level 60
    // are 0.5 % and 1.5 %: rounding halves to even would show 0 for the first, where 1 is
    // expected.
    struct Case {
        int exe, level;
        const char* percent;
    } cases[] = {
        {0, 1, "0%"},
        {89, 1, "50%"},
        {177, 1, "99%"},
        {1780, 10, "33%"},
        {53131, 59, "100%"},  // 1598 of 1599
        {53132, 60, "0%"},
        {53132 + 2500, 60, "1%"},  // a half rounds away from zero
        {53132 + 7500, 60, "2%"},
        // The curve's end and beyond, where the walk used to run for ever.
        {38053309, 60, "100%"},
        {38053310, 60, "100%"},
        {INT_MAX, 60, "100%"},
    };
    engine::GameObject* bar = engine::GameObject::createRect("bar");
    bar->setActive(false);
    auto* level = bar->addComponent<exe_update>();
    level->lv_t = label(*bar, "lv");
    level->exe_text = label(*bar, "exe");
    bar->setActive(true);
    // Already filled in by the activation, before any frame has passed.
    EXPECT_EQ(level->lv_t->text, "1");
    for (const Case& c : cases) {
        creature().mm_exe = c.exe;
        play(1);
        // lv is a float field, so the expected whole number is converted and then compared
        // exactly.
        EXPECT_EQ(level->lv, static_cast<float>(c.level)) << c.exe;
        EXPECT_EQ(level->Allexe, c.exe);
        EXPECT_EQ(level->lv_t->text, std::to_string(c.level)) << c.exe;
        EXPECT_EQ(level->exe_text->text, c.percent) << c.exe;
    }
    // The record still holds INT_MAX here. This count goes up to 100, while the bar above stops at
    // 60.
    EXPECT_EQ(earth_sql_creature::NubuLV(), 100) << "counted from 0, the walk stops at the curve's end";
}

TEST_F(Levels, TheBadgeIsDrawnOnceAndMadeSmallerOnTallScreens) {
    for (float aspect : {1.78f, 2.17f}) {
        // Set before the badge is switched on, since size and place are settled at activation.
        earth_sql::Aspectratio = aspect;
        // 1602 covers levels 1 to 9 and twice 533 covers 10 and 11. The remaining 133 of 533 is
        // 24.95 %, shown as 25.
        creature().mm_exe = 1602 + 533 + 533 + 133;  // level 12 counted from 1, 133 of 533
        engine::GameObject* badge = engine::GameObject::createRect("badge");
        badge->transform()->setLocalPosition({-60, 262, 0});
        badge->transform()->setLocalScale({0.1f, 0.1f, 0.1f});
        badge->setActive(false);
        auto* shown = badge->addComponent<UI_elf_exe>();
        shown->LV = label(*badge, "LV");
        shown->ExePercent = label(*badge, "ExePercent");
        engine::GameObject* fill = engine::GameObject::createRect("ExeImg");
        fill->transform()->setParent(badge->transform());
        shown->ExeImg = fill->addComponent<engine::Image>();
        badge->setActive(true);
        EXPECT_EQ(shown->LV->text, "12級");
        EXPECT_EQ(shown->ExePercent->text, "25%");
        EXPECT_FLOAT_EQ(shown->ExeImg->fillAmount, 133.0f / 533.0f);
        const bool tall = aspect > 2.1f;
        // On a tall screen the scale is cut to 98 %, 0.1 to 0.098, and the badge sits 2.5 lower,
        // 262 to 259.5.
        EXPECT_FLOAT_EQ(badge->transform()->localScale().x, tall ? 0.098f : 0.1f) << aspect;
        EXPECT_FLOAT_EQ(badge->transform()->localPosition().y, tall ? 259.5f : 262.0f) << aspect;
        // The record changes but the text must not, in contrast to the level bar, which follows it
        // frame by frame.
        creature().mm_exe = 0;
        play(1);
        EXPECT_EQ(shown->LV->text, "12級") << "drawn once";
        engine::destroy(badge);
        play(1);
    }
}

TEST_F(Levels, StarsByLevel) {
    // Every ten levels give a star, and three stars make a metal. The group tells the place within
    // the metal: 40 is the fourth star, so the first of silver. Level 100 counts ten stars but
    // keeps the picture of the ninth, as there is no fourth metal.
    struct Case {
        int level;
        const char* shown;
    } cases[] = {{0, ""},
                 {9, ""},
                 {10, "group_1 img/copperStar"},
                 {29, "group_2 img/copperStar"},
                 {39, "group_3 img/copperStar"},
                 {40, "group_1 img/silverStar"},
                 {69, "group_3 img/silverStar"},
                 {70, "group_1 img/goldStar"},
                 {99, "group_3 img/goldStar"},
                 {100, "group_3 img/goldStar"}};
    for (const Case& c : cases) {
        // The level goes in before the display is built, because the result is read without
        // playing a frame.
        setLevel(c.level);
        StarPos* display = stars();
        EXPECT_EQ(display->starLv, c.level / 10);
        EXPECT_EQ(shown(*display), c.shown) << c.level;
        engine::destroy(display->gameObject());
        play(1);
    }
}

TEST_F(Levels, OneRecomputationPerRunGivesBasePlusEveryStarHeld) {
    // Sums over all stars held: three stars give 6 and 3, so a creature on level 30 ends with 26
    // and 43. Level 100 gives the same as 90, so the tenth star brings no bonus.
    struct Case {
        int level, mp, vit;  // over the kind's base of 20 and 40
    } cases[] = {{0, 0, 0}, {30, 6, 3}, {40, 9, 6}, {60, 15, 8}, {90, 30, 13}, {100, 30, 13}};
    for (const Case& c : cases) {
        // Cleared for every case, since otherwise the first display would be the only one to
        // recompute.
        LvAdditionJudge::initOK = false;
        setLevel(c.level);
        // Values far from any right answer: they show that the result replaces what was there and
        // is not added to it.
        creature().mm_mp = 999;
        creature().mm_vit = 999;
        StarPos* display = stars();
        EXPECT_EQ(creature().mm_mp, 20 + c.mp) << c.level;
        EXPECT_EQ(creature().mm_vit, 40 + c.vit) << c.level;
        EXPECT_TRUE(LvAdditionJudge::initOK);
        engine::destroy(display->gameObject());
        play(1);
    }
    // Later displays in the same run leave the values alone.
    creature().mm_mp = 5;
    stars();
    EXPECT_EQ(creature().mm_mp, 5);
    EXPECT_EQ(panels("LvUpMessage(Clone)"), 0);
}

TEST_F(Levels, EachStarEarnedIsAnnouncedAndAddsItsBonusAlsoAfterAJump) {
    setLevel(15);
    StarPos* display = stars();
    const int mp = creature().mm_mp, vit = creature().mm_vit;
    // The base of 20 plus 2 for the first star. The steps below are measured from this point, not
    // from the base.
    ASSERT_EQ(mp, 22);

    setLevel(19);
    play(2);
    EXPECT_EQ(panels("LvUpMessage(Clone)"), 0);

    // mp and vit are running totals since level 15, messages the pop-ups of that step alone. A
    // jump over several stars adds each bonus but opens one message: 15 to 35 brings stars 2 and
    // 3, together 4 and 2.
    struct Step {
        int level, mp, vit, messages;
    } steps[] = {
        {35, 4, 2, 1},    // stars 2 and 3 at once: both bonuses
        {42, 7, 5, 1},    // the fourth star: +3 and +3
        {71, 18, 10, 1},  // stars 5, 6 and 7
        {71, 18, 10, 0},  // nothing new
        {95, 28, 12, 1},  // 8 and 9
    };
    for (const Step& s : steps) {
        setLevel(s.level);
        play(1);
        EXPECT_EQ(display->starLv, s.level / 10);
        // o_starLv is the count last dealt with. It has to catch up within the frame, or the
        // repeated 71 would pay and announce again.
        EXPECT_EQ(display->o_starLv, s.level / 10);
        EXPECT_EQ(creature().mm_mp, mp + s.mp) << s.level;
        EXPECT_EQ(creature().mm_vit, vit + s.vit) << s.level;
        EXPECT_EQ(panels("LvUpMessage(Clone)"), s.messages) << s.level;
        // Cleared after the count so that the next step starts from zero pop-ups.
        closePanels("LvUpMessage(Clone)");
        play(1);
    }
    EXPECT_EQ(link.mascotUploads, 0) << "the bonuses travel with the next creature upload";

    // A new creature with no experience: the count falls, nothing is announced or taken away.
    creature().mm_exe = 0;
    play(1);
    EXPECT_EQ(display->o_starLv, 0);
    EXPECT_EQ(shown(*display), "");
    EXPECT_EQ(panels("LvUpMessage(Clone)"), 0);
    // A falling count leaves the bonus in place, so the 28 gained since level 15 stay. The first
    // star then adds its 2 again, which makes 30.
    EXPECT_EQ(creature().mm_mp, mp + 28);
    // Its first star is announced again.
    setLevel(10);
    play(1);
    EXPECT_EQ(panels("LvUpMessage(Clone)"), 1);
    EXPECT_EQ(creature().mm_mp, mp + 30);
}

TEST_F(Levels, TheStarMessageShowsTheMetalOfTheLevelAndRemovesItselfWhenClosed) {
    // The limits lie at 40 and 70: 39 is still copper and 69 still silver.
    struct Case {
        int level;
        const char* sprite;
        const char* metal;
    } cases[] = {{10, "img/copperStar", "銅"},
                 {39, "img/copperStar", "銅"},
                 {40, "img/silverStar", "銀"},
                 {69, "img/silverStar", "銀"},
                 {70, "img/goldStar", "金"}};
    for (const Case& c : cases) {
        // Written before the panel is made, since picture and text are read from it without a
        // frame in between.
        setLevel(c.level);
        engine::GameObject* panel = earth_sql::InsUI("ui/LvUpMessage");
        ASSERT_NE(panel, nullptr);
        auto* message = panel->getComponent<LvUpMessage>();
        ASSERT_TRUE(message->Star.get() && message->text.get());
        EXPECT_EQ(message->Star->sprite->path, c.sprite) << c.level;
        EXPECT_EQ(message->text->text,
                  std::string("您的努嚕獲得了一顆") + c.metal + "星\n牠的魔力與體質也會隨著增加呦");
        auto* squeeze = panel->getComponentInChildren<button_ani_public>();
        // Three frames are 0.05 s and six more make 0.15 s, so the squeeze has to switch on
        // between the two checks.
        play(3);
        EXPECT_FALSE(squeeze->touch) << "not before 0.1 s";
        play(6);
        EXPECT_TRUE(squeeze->touch);
        EXPECT_EQ(squeeze->o_size, (engine::Vector3{1, 1, 1}));
        // One second for the pop-in to settle; the scale is compared with a tolerance because it
        // comes to rest near 1.
        play(60);
        EXPECT_NEAR(squeeze->transform()->localScale().x, 1.0f, 0.01f) << "popped in";
        message->CloseBut();
        EXPECT_FALSE(squeeze->touch);
        EXPECT_NE(panel->getComponent<go_die_in_3ss>(), nullptr);
        // After about 1.7 s neither the message nor the helper object named des_in_3_time may be
        // left on the canvas.
        play(100);
        EXPECT_EQ(panels("LvUpMessage(Clone)") + panels("des_in_3_time"), 0) << c.level;
    }
}

// Adds a bare hub on which the reward judges sit. The creature starts on level 0, and a test arms
// the first judge itself once the level is as it wants it.
class Reward : public Levels {
protected:
    Reward() {
        hub = engine::GameObject::create("Game_manager");
        setLevel(0);
    }
    // The hub's first judge, armed as at a scene start (none when there is no threshold).
    void arm() {
        // A threshold of 0 or less means that no judge is due, and nothing is put on the hub.
        const int first = print_Etc::upstarThreshold(earth_sql_creature::NubuLV());
        if (first > 0) print_Etc::neighbours.UpstarExeJudge->arm(*hub, first);
    }
    // Lists the multiples being waited for. The chain holds one judge at a time, so a list of two
    // would mean that a paid judge stayed behind.
    std::vector<int> judges() const {
        std::vector<int> waiting;
        for (auto* judge : hub->getComponents<UpstarExeJudge>()) waiting.push_back(judge->nextLv);
        return waiting;
    }
    engine::GameObject* hub = nullptr;
};

TEST_F(Reward, PassingEachMultipleOfTenPaysTenExperience) {
    // exe and uploads are running totals, waiting is the next multiple. Standing on 10 pays
    // nothing, 11 pays. From 21 to 59 the multiples 30, 40 and 50 are passed, so 20 + 30 = 50 with
    // five uploads.
    struct Step {
        int level, exe, uploads, waiting;
    } steps[] = {{5, 0, 0, 10},   {10, 0, 0, 10},  {11, 10, 1, 20}, {20, 10, 1, 20},
                 {21, 20, 2, 30}, {59, 50, 5, 60}, {61, 60, 6, 70}};
    arm();
    for (const Step& s : steps) {
        setLevel(s.level);
        // Several frames, because a jump is paid one multiple per frame; 21 to 59 needs three.
        play(8);
        EXPECT_EQ(HubContext::member().mbr_exe, s.exe) << s.level;
        EXPECT_EQ(link.memberUploads, s.uploads) << s.level;
        EXPECT_EQ(judges(), std::vector<int>{s.waiting}) << s.level;
    }
}

TEST_F(Reward, AScenesFirstJudgeStillPaysForTheMultipleItStandsOn) {
    struct Case {
        // first is the multiple at or above the level: 19 waits for 20, and 20 waits for 20 as
        // well. Reaching it pays nothing; one level beyond pays 10.
        int level, first;
    } cases[] = {{0, 10}, {10, 10}, {19, 20}, {20, 20}, {60, 60}};
    for (const Case& c : cases) {
        // The old hub goes at once together with its judge, so that no second judge from the
        // previous case can pay.
        eng.destroyImmediate(hub);
        hub = engine::GameObject::create("Game_manager");
        HubContext::member().mbr_exe = 0;
        setLevel(c.level);
        arm();
        play(2);
        EXPECT_EQ(judges(), std::vector<int>{c.first}) << c.level;
        setLevel(c.first);
        play(2);
        EXPECT_EQ(HubContext::member().mbr_exe, 0) << c.level;
        setLevel(c.first + 1);
        play(2);
        EXPECT_EQ(HubContext::member().mbr_exe, 10) << c.level;
    }
    eng.destroyImmediate(hub);
    hub = engine::GameObject::create("Game_manager");
    setLevel(61);
    arm();
    EXPECT_TRUE(judges().empty()) << "no first judge above level 60";
}

TEST_F(Reward, AJumpPaysOnceAFrameUntilTheChainCatchesUp) {
    arm();
    setLevel(45);
    std::vector<int> paid;
    for (int frame = 0; frame < 8; ++frame) {
        play(1);
        paid.push_back(HubContext::member().mbr_exe);
    }
    // At level 45 the multiples 10 to 40 are paid in four successive frames with one upload each.
    // The judge for 50 then waits, and the total stays put.
    EXPECT_EQ(paid, (std::vector<int>{10, 20, 30, 40, 40, 40, 40, 40}));
    EXPECT_EQ(judges(), std::vector<int>{50});
    EXPECT_EQ(link.memberUploads, 4);
}

TEST_F(Reward, TheDebugSwitchPaysOnceWithoutTheUpload) {
    auto* judge = hub->addComponent<UpstarExeJudge>();
    judge->nextLv = 10;
    // The creature stands on level 0, far below 10, so the payment can come from the switch alone.
    judge->test = true;
    play(1);
    EXPECT_EQ(HubContext::member().mbr_exe, 10);
    // The sparkles, as they are made (they fly to their target from the next frame).
    auto* sparks = engine::GameObject::find("Particle_exe_v3(Clone)");
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
    auto* system = sparks->getComponentInChildren<engine::ParticleSystem>();
    EXPECT_EQ(system->maxParticles, 10);
    EXPECT_FLOAT_EQ(system->startSize.x, 0.3f);
    play(2);
    // The judge for 20 that follows must not inherit the switch, or these two frames would pay
    // again.
    EXPECT_EQ(HubContext::member().mbr_exe, 10);
    EXPECT_EQ(link.memberUploads, 0);
    EXPECT_EQ(judges(), std::vector<int>{20});
}

TEST_F(Levels, TheHealthMarkShowsWhileHealthIsNotFull) {
    struct Case {
        // after is the text once the mark has looked at it: anything above 100 is cut back to 100
        // %, and the mark is hidden just as at exactly 100.
        const char* text;
        bool shown;
        const char* after;
    } cases[] = {{"48%", true, "48%"}, {"0%", true, "0%"},       {"100%", false, "100%"},
                 {"99%", true, "99%"}, {"1000%", false, "100%"}, {"100.5%", false, "100%"}};
    engine::GameObject* row = engine::GameObject::createRect("row");
    engine::Text* text = label(*row, "hp");
    engine::GameObject* mark = engine::GameObject::createRect("mark");
    mark->addComponent<engine::Image>();
    auto* set = mark->addComponent<addHpImgSet>();
    set->hpText = text;
    for (const Case& c : cases) {
        text->text = c.text;
        play(1);
        // The image is switched and not the object, so the component beside it keeps running and
        // can show the mark again for 99 %.
        EXPECT_EQ(mark->getComponent<engine::Image>()->enabled(), c.shown) << c.text;
        EXPECT_EQ(text->text, c.after) << c.text;
    }
}

TEST_F(Levels, TheExperienceTargetMovesOntoTheExperienceLabel) {
    engine::GameObject* percent = engine::GameObject::createRect("Exe%");
    percent->transform()->setPosition({123, -45, 0});
    engine::GameObject* target = engine::GameObject::createRect("exe_target");
    // The label has to exist by now: the position is taken over as the component is added, and no
    // frame is played before the check.
    target->addComponent<EXEpos>();
    EXPECT_EQ(target->transform()->position(), (engine::Vector3{123, -45, 0}));
    // Without the label it stays where it is.
    eng.destroyImmediate(percent);
    engine::GameObject* alone = engine::GameObject::createRect("alone");
    alone->transform()->setPosition({7, 8, 0});
    alone->addComponent<EXEpos>();
    EXPECT_EQ(alone->transform()->position(), (engine::Vector3{7, 8, 0}));
}

}  // namespace
}  // namespace creaturetest
