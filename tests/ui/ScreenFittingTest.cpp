// Screen fitting: the ratio and size factor of tall, reference and wide screens, the heads-up
// display bands, notched models and the once-placed fitting components.
#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "ui/AutoSize_VerUltimate.h"
#include "ui/AutoSize_judge.h"
#include "ui/Public_Pos_Size_Judge.h"
#include "ui/TitleCheck.h"
#include "ui/UI_AutoSizeSet.h"
#include "ui/UI_size_Pro.h"
#include "ui/ports/SeedImgPort.h"

namespace {

// Test double for the seed image port, kept as a component so it can sit in the scene. UI_size_Pro
// reads and writes it through the port, while the test reads the field n directly after the fit.
// The x of o, -300, is the base of the longest band's expected position below.
struct SeedImg : engine::Component, SeedImgPort {
    engine::Vector3 o{-300, 0, 0}, n{-100, 0, 0};
    engine::Vector3 OPos() const override { return o; }
    engine::Vector3 NPos() const override { return n; }
    void setNPos(engine::Vector3 p) override { n = p; }
};

// Adds nothing to the fixture and only names the suite. gtest builds a new fixture for each test,
// and its constructor puts the two static screen values back to 1.77 and 1, so no test depends on
// what an earlier one left there.
class ScreenFittingTest : public uitest::ToolkitFixture {};

// Each case resizes the screen, adds a judge, steps once and reads the two static results. The
// expected factor is 1.77 divided by the ratio: 1.77 / 2.0 = 0.885 and 1.77 / 2.1667 = 0.8169.
TEST_F(ScreenFittingTest, RatioAndSizeFactorOfEachScreen) {
    struct Case {
        int w, h;
        float ratio, factor;
        int resW;  // 0: no resolution asked for
    };
    // The last case is wider than the reference: 2048 / 1536 is only 1.33. There the ratio is held
    // at 1.77, the factor stays 1, and a narrower resolution is requested instead: 2048 / 1.77 =
    // 1157 wide at the same height.
    for (const Case& c : {Case{1080, 1920, 1.7778f, 0.9956f, 0}, Case{1080, 2160, 2.0f, 0.885f, 0},
                          Case{1080, 2340, 2.1667f, 0.8169f, 0}, Case{1536, 2048, 1.77f, 1.0f, 1157}}) {
        engine::Screen::setSize(c.w, c.h);
        int w = 0, h = 0;
        // The result is ignored. The call clears any request still pending, so that the second
        // call below reports only what this case's judge asked for.
        engine::Screen::takeRequestedResolution(w, h);
        engine::GameObject::create("fit")->addComponent<AutoSize_judge>();
        eng.step();
        EXPECT_NEAR(earth_sql::Aspectratio, c.ratio, 0.0005) << c.w << "x" << c.h;
        EXPECT_NEAR(earth_sql::AutoSize, c.factor, 0.0005) << c.w << "x" << c.h;
        bool asked = engine::Screen::takeRequestedResolution(w, h);
        EXPECT_EQ(asked, c.resW != 0);
        // w and h carry an answer only when a request was made, so they are compared only then.
        if (asked) {
            EXPECT_EQ(w, c.resW);
            EXPECT_EQ(h, c.h);
        }
    }
}

// Three height bands of the display. At 1.78 nothing shrinks; at 2.0 only the prop and seed bars
// do, to 0.9; at 2.17 the bars, the seed strip and the option button all take 1.77 / ratio =
// 0.8169.
TEST_F(ScreenFittingTest, HeadsUpDisplayBands) {
    struct Case {
        int w, h;
        float barScale, strip, nPosX;
    };
    // The last position is worked out from the screen: 2340 / 1080 = 2.1667, divided by 1.77 gives
    // 1.2241, times 93 gives 113.84, so n.x ends near -186.16. In the first case n.x keeps its
    // initial -100.
    for (const Case& c : {Case{1080, 1920, 1, 1, -100}, Case{1080, 2160, 0.9f, 1, -80},
                          Case{1080, 2340, 0.8169f, 0.8169f, -300 + 2340.0f / 1080 / 1.77f * 93}}) {
        engine::Screen::setSize(c.w, c.h);
        engine::GameObject* club = engine::GameObject::createRect("seedClub", mainCanvas->transform());
        // The fitting component is never handed this SeedImg. The test only places it below
        // seedClub, which is assigned further down.
        auto* seed = engine::GameObject::createRect("seed_img", club->transform())->addComponent<SeedImg>();
        engine::GameObject* prop = engine::GameObject::createRect("ui_prop", mainCanvas->transform());
        engine::GameObject* seeds = engine::GameObject::createRect("ui_seed", mainCanvas->transform());
        engine::GameObject* option = engine::GameObject::createRect("option_new", mainCanvas->transform());
        auto* fit = mainCanvas->addComponent<UI_size_Pro>();
        // The targets are assigned before the step, because the component does its fitting during
        // that step.
        fit->seedClub = club;
        fit->ui_prop = prop;
        fit->ui_seed = seeds;
        fit->option_new = option;
        eng.step();
        EXPECT_NEAR(prop->transform()->localScale().x, c.barScale, 0.0005) << c.h;
        EXPECT_NEAR(seeds->transform()->localScale().y, c.barScale, 0.0005) << c.h;
        EXPECT_NEAR(club->transform()->localScale().x, c.strip, 0.0005) << c.h;
        EXPECT_NEAR(option->transform()->localScale().x, c.strip, 0.0005) << c.h;
        EXPECT_NEAR(seed->n.x, c.nPosX, 0.01) << c.h;
        // The fixture left this at 1.77 and the test never writes it, so the exact height / width
        // found here comes from the component.
        EXPECT_NEAR(earth_sql::Aspectratio, static_cast<float>(c.h) / c.w, 0.0001);
        // The next case adds another UI_size_Pro to the same main canvas. Destroying this one and
        // stepping once removes it first, so two of them never fit the display at the same time.
        engine::destroy(fit);
        eng.step();
    }
}

TEST_F(ScreenFittingTest, NotchedModelsGetTheLongBars) {
    EXPECT_TRUE(TitleCheck::notchedModel("iPhone11,6"));
    EXPECT_TRUE(TitleCheck::notchedModel("iPhone10,3"));
    // Near misses: a neighbouring model, a longer number that merely starts with a listed one, a
    // different letter case, another maker's name and an empty string. The match must therefore be
    // exact, not by prefix.
    for (const char* other : {"iPhone11,7", "iPhone11,60", "iphone11,6", "SM-G960F", ""})
        EXPECT_FALSE(TitleCheck::notchedModel(other)) << other;

    // The model is set before the component's first step, since that step decides between UI_Long
    // and UI_Short.
    engine::Screen::setDeviceModel("iPhone11,6");
    auto* title = engine::GameObject::createRect("panel", mainCanvas->transform())->addComponent<TitleCheck>();
    title->UI_Long = "Message/Message_Pub";
    title->UI_Short = "ui/ui_messageYesNo";
    title->UI_Father = title->gameObject();
    title->UI_Name = "title_bar";
    int closed = 0;
    title->CloseAction = [&] { ++closed; };
    eng.step();
    EXPECT_TRUE(title->UseLongSize);
    // An assertion that stops the test, because m_UI is dereferenced from here on.
    ASSERT_TRUE(title->m_UI);
    EXPECT_EQ(title->m_UI->name(), "title_bar");
    EXPECT_TRUE(title->m_UI->getComponentInChildren<engine::Button>() != nullptr);

    uitest::CapturedLog log;
    title->TriggerSetting();  // the notice has no event trigger
    EXPECT_TRUE(log.contains("Title Get EventTrigger Fail"));
    // With a trigger now somewhere below m_UI, the second call can attach CloseAction. One click
    // then gives a count of exactly 1, so the failed first call left no extra handler behind.
    engine::GameObject::createRect("hit", title->m_UI->transform())->addComponent<engine::EventTrigger>();
    title->TriggerSetting();
    engine::PointerEventData data;
    title->m_UI->getComponentInChildren<engine::EventTrigger>()->onPointer(engine::EventTriggerType::PointerClick,
                                                                           data);
    EXPECT_EQ(closed, 1);
}

// Four components placed in a single step. The badge is judged against the 1000 x 1770 screen,
// although the static ratio is set to 2 before the step; the other three follow that static ratio.
TEST_F(ScreenFittingTest, OncePlacedComponents) {
    // At the reference ratio the ultimate fit keeps the start placement (z and the scale's z go to 0).
    engine::Screen::setSize(1000, 1770);
    engine::GameObject* g = engine::GameObject::createRect("badge", mainCanvas->transform());
    g->transform()->setLocalPosition({40, 30, 5});
    g->transform()->setLocalScale({2, 3, 1});
    // Y_add has no effect at the reference ratio: the y expected below is still 30, not 130.
    g->addComponent<AutoSize_VerUltimate>()->Y_add = 100;
    // At r = 2 the global factor is 0.885.
    earth_sql::Aspectratio = 2.0f;
    engine::GameObject* sized = engine::GameObject::createRect("sized", mainCanvas->transform());
    sized->transform()->setLocalPosition({100, 7, 0});
    // The default mode scales only: the scale becomes 0.885 and x stays 100.
    sized->addComponent<UI_AutoSizeSet>();
    engine::GameObject* moved = engine::GameObject::createRect("moved", mainCanvas->transform());
    moved->transform()->setLocalPosition({100, 7, 0});
    // Pos mode moves only: x becomes 100 * 0.885 = 88.5 and the scale stays 1.
    moved->addComponent<UI_AutoSizeSet>()->mode = UI_AutoSizeSet::Mode::Pos;
    engine::GameObject* both = engine::GameObject::createRect("both", mainCanvas->transform());
    both->transform()->setLocalPosition({100, 7, 0});
    // This component does both at once, so x becomes 88.5 and the scale 0.885.
    both->addComponent<Public_Pos_Size_Judge>();
    eng.step();
    EXPECT_NEAR(g->transform()->localPosition().x, 40, 1e-4);
    EXPECT_NEAR(g->transform()->localPosition().y, 30, 1e-4);
    EXPECT_EQ(g->transform()->localPosition().z, 0);
    EXPECT_NEAR(g->transform()->localScale().x, 2, 1e-4);
    EXPECT_NEAR(g->transform()->localScale().y, 3, 1e-4);
    EXPECT_EQ(g->transform()->localScale().z, 0);
    EXPECT_NEAR(sized->transform()->localScale().x, 0.885f, 1e-4);
    EXPECT_FLOAT_EQ(sized->transform()->localPosition().x, 100);
    EXPECT_NEAR(moved->transform()->localPosition().x, 88.5f, 1e-3);
    EXPECT_FLOAT_EQ(moved->transform()->localScale().x, 1);
    EXPECT_NEAR(both->transform()->localPosition().x, 88.5f, 1e-3);
    EXPECT_NEAR(both->transform()->localScale().y, 0.885f, 1e-4);
}

}  // namespace
