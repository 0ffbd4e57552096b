// A whole run in the scene "3RunRun": the player made from the member's avatar lands on the
// road, a granted play starts the run, the last heart lost plays the death sequence, the road is
// rebuilt, and the run end uploads the materials and tallies them. On every screen the road is
// framed alike and the run's controls and panels stay whole on the screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "minigames/PlayCountCheck.h"
#include "minigames/RunRun3_PlayerControl.h"
#include "minigames/RunRun3_UI_Update.h"
#include "net/QelPhoton_Manager.h"
#include "social/NuTripe_GetPlayerData.h"
#include "tests/shell/ShellFixture.h"

namespace {

using Status = RunRun3::PlayerControl::PlayerStatus;

// The link and the static records are in place before a test loads the scene, so the scene's start
// finds a member with an avatar, a stock of 7 wood and a play count record.
class RunnerSceneTest : public shelltest::ShellFixture {
protected:
    RunnerSceneTest() {
        link = engine::GameObject::create("PhotonManager")->addComponent<QelPhoton_Manager>();
        link->CurrentMemberData.mbr_sys_img = "A5";
        // Counts each WriteMemberItem event whatever its status, so the count of 1 expected after
        // a run also rules out a second report for the same upload.
        link->QelEventCallBack.add([this](Enum_QelEvent e, Enum_EventStatus, const std::string&) {
            if (e == Enum_QelEvent::WriteMemberItem) ++itemWrites;
        });
        Member_Item m;
        m.mi_wood = 7;
        NuTripe::GetPlayerData::M_Item = m;
        PlayCountCheck::GetPlay_Count = Member_Play_Count();
    }
    // Turns seconds into frames at 60 a second. The added half makes the cast round to the nearest
    // frame, so 0.6 gives 36 even if the product falls just below it.
    void seconds(double s) { eng.step(static_cast<int>(s * 60 + 0.5)); }

    QelPhoton_Manager* link = nullptr;
    int itemWrites = 0;
};

TEST_F(RunnerSceneTest, ARunFromStartToTally) {
    loadScene("3RunRun");
    eng.step(2);
    auto* player = engine::GameObject::find("Player")->getComponent<RunRun3::PlayerControl>();
    auto* hud = engine::GameObject::find("Canvas")->getComponent<RunRun3::UI_Update>();
    auto* counter = engine::GameObject::find("PlayCountCheck")->getComponent<PlayCountCheck>();
    ASSERT_TRUE(player && hud && counter);
    EXPECT_EQ(hud->GetNoRuningsUI[1].m_text->text, "7");
    // The fall onto the road has to be over before the start position is read; the distance
    // measured later is then the run's alone.
    seconds(2);
    ASSERT_TRUE(player->OnGround) << "the player stands on the road";
    const engine::Vector3 start = player->transform()->position();
    // One play is put in the counter by hand, which is what lets ClickPlay start the run at once.
    counter->NowCount = 1;
    hud->ClickPlay();
    ASSERT_TRUE(hud->running());
    seconds(3);
    EXPECT_GT(player->transform()->position().x, start.x + 5);
    for (int i = 0; i < 3; ++i) {
        player->ConTrol(0);
        seconds(0.5);
        player->ConTrol(1);
        seconds(0.5);
    }
    // The loot is written into the run's counter text, and the end of the run must carry it into
    // mi_copper. It has to be there before the player dies, because the run end does the saving.
    hud->ItemSave.Copper->text = "2";
    // Goes by Dead and not by a fixed number of hits, so hits taken from the run's own monsters do
    // not upset the test.
    while (!player->Dead) {
        player->GetAtk(1);
        seconds(0.6);
    }
    // Waits at most 1200 frames, 20 seconds, for the death sequence and the rebuilding of the
    // road, and leaves as soon as the run is over. A run that never ends fails the next check
    // instead of hanging.
    for (int i = 0; i < 20 * 60 && hud->running(); ++i) eng.step();
    EXPECT_FALSE(hud->running());
    EXPECT_EQ(itemWrites, 1);
    EXPECT_EQ(NuTripe::GetPlayerData::M_Item->mi_copper, 2);
    // The run end must leave everything ready for another run: full hearts, the player back at the
    // stored start, and the engine-wide time scale at 1, since a changed scale would also affect
    // whatever comes after.
    EXPECT_EQ(player->GetStatus, Status::idle);
    EXPECT_EQ(player->NowHP, 6);
    EXPECT_NEAR(player->transform()->position().x, player->o_playerPos.x, 0.5f);
    EXPECT_DOUBLE_EQ(engine::Time::timeScale(), 1);
    seconds(3);
    EXPECT_EQ(hud->GetNoRuningsUI[3].m_text->text, "2");
    EXPECT_TRUE(engine::GameObject::find("Canvas/NoRunUI/Play") != nullptr);
}

// Where an interface object lies on the screen, in pixels.
struct Box {
    // The edges start inside out, so the first corner measured replaces all four.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
};

// Maps all four corners and keeps the extremes, which gives upright bounds even where the
// transform flips or turns the rectangle.
Box boxOf(const engine::GameObject& g) {
    Box b;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(g.transform());
    engine::Affine2 m;
    if (!rect || !engine::DrawList::localToScreen(*rect, m)) return b;
    const engine::Rect r = rect->rect();
    for (float x : {r.xMin(), r.xMax()})
        for (float y : {r.yMin(), r.yMax()}) {
            float px, py;
            m.apply(x, y, px, py);
            b.x0 = std::min(b.x0, px), b.y0 = std::min(b.y0, py);
            b.x1 = std::max(b.x1, px), b.y1 = std::max(b.y1, py);
        }
    return b;
}

TEST_F(RunnerSceneTest, EveryScreenFramesTheRoadAlikeAndKeepsThePanelsWhole) {
    struct Size {
        int w, h;
    };
    // Paths are relative to "Canvas".
    const char* whole[] = {"RunningUI/Hearts/heart_0",
                           "RunningUI/Hearts/heart_5",
                           "RunningUI/plays",
                           "RunningUI/Counters/grass",
                           "RunningUI/Counters/rock/count",
                           "RunningUI/Control/JUMPIMG",
                           "RunningUI/Control/ATKIMG",
                           "NoRunUI/board",
                           "NoRunUI/Back",
                           "NoRunUI/Play",
                           "TeachYouLa/Page0"};
    float referenceShare = 0;
    // The 720x1280 screen must come first: it sets referenceShare, against which the later sizes
    // are compared. 360x640 has the same shape at half the size, while 1080x2340 is taller for its
    // width.
    for (Size size : {Size{720, 1280}, Size{360, 640}, Size{1080, 2340}}) {
        SCOPED_TRACE(testing::Message() << size.w << "x" << size.h);
        // The size is set before the scene loads, so whatever reads the screen at start sees the
        // new one.
        engine::Screen::setSize(size.w, size.h);
        loadScene("3RunRun");
        eng.step(2);
        engine::Transform* canvas = engine::GameObject::find("Canvas")->transform();
        // No run is started here, so the run's controls and the tutorial are switched on by hand
        // to be measured.
        for (const char* panel : {"RunningUI", "TeachYouLa"}) canvas->find(panel)->gameObject()->setActive(true);
        eng.step();
        // As a frame's drawing does: the canvas takes the screen's shape, its tree follows.
        canvas->gameObject()->getComponent<engine::Canvas>()->fitToScreen();
        engine::LayoutRebuilder::forceRebuildLayoutImmediate(*static_cast<engine::RectTransform*>(canvas));

        // The player stands at the same share of the screen's width as on the reference screen.
        const engine::Camera* camera = engine::Camera::main();
        ASSERT_TRUE(camera);
        const float share = camera->worldToScreenPoint(engine::GameObject::find("Player")->transform()->position()).x /
                            static_cast<float>(size.w);
        if (size.h == 1280) referenceShare = share;
        // A share of 0.002 is about 1.4 pixels on a width of 720 and 2.2 on 1080.
        EXPECT_NEAR(share, referenceShare, 0.002f);

        const float w = static_cast<float>(size.w), h = static_cast<float>(size.h);
        for (const char* path : whole) {
            engine::Transform* t = canvas->find(path);
            ASSERT_TRUE(t) << path;
            const Box b = boxOf(*t->gameObject());
            // Half a pixel of slack on each side absorbs rounding in the layout.
            EXPECT_TRUE(b.x0 >= -0.5f && b.y0 >= -0.5f && b.x1 <= w + 0.5f && b.y1 <= h + 0.5f)
                << path << " reaches past the screen: " << b.x0 << "," << b.y0 << " to " << b.x1 << "," << b.y1;
        }
        // The tutorial's dimming still covers the whole screen.
        const Box dim = boxOf(*canvas->find("TeachYouLa")->gameObject());
        EXPECT_TRUE(dim.x0 <= 0 && dim.y0 <= 0 && dim.x1 >= w && dim.y1 >= h);
    }
}

}  // namespace
