// The first runner over its scene "RunRunTreadmill": the treadmill road's joins and cap, the
// run manager's counters and panels, the player's jumps, slide and deaths, the super run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Random.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/RoadJoins.h"
#include "minigames/RunRun_GizPos.h"
#include "minigames/RunRun_InsSprite.h"
#include "minigames/RunRun_Item.h"
#include "tests/minigames/TreadmillFixture.h"

namespace {

using treadmilltest::TreadmillTest;

// Sets up single joins with a chosen predecessor and row, so that a test need not wait for the
// random draw to produce them.
class TreadmillRoad : public TreadmillTest {
protected:
    // Joins a piece after `last` once the generator's next draw below the cap is `row`.
    engine::GameObject* joinRow(engine::Transform& last, int row) {
        // Each try draws from a copy of the generator, which leaves the engine's own state alone.
        // On a match InsRoad makes that same draw for real; otherwise the real generator is moved
        // on by one draw. This holds only while InsRoad's first draw uses the same range. A row at
        // or above the cap never matches and ends in null after 1000 tries.
        for (int tries = 0; tries < 1000; ++tries) {
            engine::Random peek = eng.random();
            if (peek.range(0, road->DrawCap()) == row) {
                road->InsRoad(last);
                return road->transform()->child(road->transform()->childCount() - 1)->gameObject();
            }
            eng.random().range(0, road->DrawCap());
        }
        return nullptr;
    }
    // The join is looked up by the name of the piece before it, so renaming the newest piece is
    // enough to choose the table's other key. The known position lets a test read the offset as a
    // difference.
    engine::Transform& lastPiece(const char* name, engine::Vector3 at = {30, 2, 0}) {
        engine::Transform* last = road->transform()->child(road->transform()->childCount() - 1);
        last->gameObject()->setName(name);
        last->setPosition(at);
        return *last;
    }
};

TEST_F(TreadmillRoad, TheLayoutAidMeasuresAndPlacesPiecesByTheOffsetsTheRoadJoinsBy) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    for (int row : {0, 1, 2, 5}) {
        SCOPED_TRACE(row);
        engine::Transform& last = lastPiece("Road");
        engine::GameObject* joined = joinRow(last, row);
        ASSERT_NE(joined, nullptr);
        const auto offset = RunRun::RoadJoins::offset(row, "Road", road->Dis);
        ASSERT_TRUE(offset.has_value());

        // The aid works on its own two children: the first is the base, the second the piece
        // measured against it or placed from it.
        auto* aid = engine::GameObject::create("GizPos")->addComponent<RunRun::GizPos>();
        engine::GameObject* a = engine::GameObject::create("a", aid->transform());
        engine::GameObject* b = engine::GameObject::create("b", aid->transform());
        a->transform()->setPosition(last.position());
        b->transform()->setPosition(joined->transform()->position());
        aid->OnDrawGizmos();
        // Measured as the road joins.
        EXPECT_NEAR(aid->AddPos.x, offset->x, 1e-4);
        EXPECT_NEAR(aid->AddPos.y, offset->y, 1e-4);
        EXPECT_NEAR(aid->AddPos.z, offset->z, 1e-4);
        // The measured value carries rounding from subtracting positions; the exact offset is put
        // in its place because the checks below compare with equality.
        aid->AddPos = *offset;

        // Moved away first, so that the check can pass only if the aid really places it.
        b->transform()->setPosition({0, 0, 0});
        aid->edit = true;
        aid->OnDrawGizmos();
        EXPECT_EQ(b->transform()->position(), last.position() + *offset) << "placed as the road joins";

        // With the offset zeroed, an aid that still acted on three children would put b on top of
        // a, and the check would fail.
        engine::GameObject::create("c", aid->transform())->transform()->setPosition({1, 1, 1});
        aid->AddPos = {};
        aid->OnDrawGizmos();
        EXPECT_EQ(b->transform()->position(), last.position() + *offset) << "only over exactly two";
        eng.destroyImmediate(aid->gameObject());
    }
}

TEST_F(TreadmillRoad, DrawsOnlyAmongTheTemplatesTheJoinTableHasRowsFor) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<engine::Ref<engine::GameObject>> scene = road->Roads;
    ASSERT_EQ(scene.size(), 14u);
    struct Case {
        std::size_t templates;
        float km;
        int cap;
    };
    // The cap is the number of templates but at most 14: 16 templates still give 14, 5 give 5 and
    // none give 0. The pairs with equal template counts show that more distance does not lift it
    // past the rows.
    for (const Case& c :
         {Case{14, 0, 14}, Case{14, 9000, 14}, Case{16, 0, 14}, Case{16, 300, 14}, Case{5, 0, 5}, Case{0, 0, 0}}) {
        road->Roads = scene;
        // Shrinks the list or pads it with copies of the first template, so 16 means two templates
        // without a row of their own.
        road->Roads.resize(c.templates, scene[0]);
        manager->RunKM = c.km;
        EXPECT_EQ(road->DrawCap(), c.cap) << c.templates << " templates at " << c.km;
    }
}

TEST_F(TreadmillRoad, KeepsItsLengthOverALongRunWithExtraTemplates) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    // An active player could die on the way, and a death sets the road's speed to 0.
    player->gameObject()->setActive(false);
    // Two more templates than rows, and far enough for the distance to allow them all.
    road->Roads.push_back(road->Roads[0]);
    road->Roads.push_back(road->Roads[0]);
    manager->RunKM = 900;
    road->MoveSpeed = 10;
    const std::vector<std::string> rows = {"Road",       "UpRoad",   "DownRoad", "BreakRoad", "UpStep",
                                           "TunnelRoad", "UPUPRoad", "TreeRoad", "UpStep2",   "UPTnuuelRoad"};
    std::size_t joins = 0;
    std::string newest = pieceNames().back();
    for (int s = 0; s < 600; ++s) {
        seconds(1);
        ASSERT_EQ(pieces().size(), 4u) << "after " << s + 1 << " s";
        for (const std::string& name : pieceNames())
            ASSERT_NE(std::find(rows.begin(), rows.end(), name), rows.end()) << name;
        // The road moves 10/60 in a step, so a piece may overshoot the limit of -32 by up to that
        // much before it is replaced.
        for (engine::GameObject* piece : pieces()) EXPECT_GT(piece->transform()->position().x, -32 - 10.0f / 60);
        // The count goes up with replacements outside a super run too, which is why it can serve
        // here.
        joins = static_cast<std::size_t>(road->SR_MapCount);
    }
    // 600 s at speed 10 move the road by 6000. Even if each join were as wide as 22.95, the widest
    // in the cases of the next test, that would take about 261 pieces.
    EXPECT_GT(joins, 250u);
}

TEST_F(TreadmillRoad, PlacesEachPieceByTheJoinTable) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    player->gameObject()->setActive(false);
    struct Case {
        const char* last;
        int row;
        const char* name;
        float dx, dy;
    };
    // The offset depends on both the predecessor and the row: row 8 drops by 3.31 after
    // "TunnelRoad" but rises by 0.5 after "Road". The name alone does not identify a row, since
    // rows 0 and 11 both make a "Road".
    for (const Case& c : {Case{"TunnelRoad", 8, "TreeRoad", 18.49f, -3.31f}, Case{"Road", 8, "TreeRoad", 18.6f, 0.5f},
                          Case{"BreakRoad", 8, "TreeRoad", 18.6f, 0.5f}, Case{"DownRoad", 2, "DownRoad", 17.6f, -2.54f},
                          Case{"UpStep", 3, "BreakRoad", 17.7f, 3.0f}, Case{"UpStep", 0, "Road", 17.7f, 3.1f},
                          Case{"UPUPRoad", 3, "BreakRoad", 17.7f, -2.49f}, Case{"UpStep2", 11, "Road", 22.95f, 6.6f},
                          Case{"UPTnuuelRoad", 13, "UPTnuuelRoad", 21.09f, 7.8f}}) {
        engine::Transform& last = lastPiece(c.last);
        engine::GameObject* made = joinRow(last, c.row);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->name(), c.name) << c.last << " row " << c.row;
        // With the last piece at (30, 2), row 8 after "TunnelRoad" stands at (48.49, -1.31), which
        // gives back (18.49, -3.31).
        const engine::Vector3 d = made->transform()->position() - last.position();
        EXPECT_NEAR(d.x, c.dx, 1e-4) << c.last << " row " << c.row;
        EXPECT_NEAR(d.y, c.dy, 1e-4) << c.last << " row " << c.row;
    }
    // The cells at the join distance follow the road's own; the fixed ones do not.
    road->Dis = 20;
    // Row 2 after "DownRoad" goes from 17.6 to 19.9, the join distance less 0.1, while row 8 after
    // "Road" keeps its 18.6.
    for (const Case& c : {Case{"DownRoad", 2, "DownRoad", 19.9f, -2.54f}, Case{"Road", 9, "Road", 20, 0},
                          Case{"Road", 8, "TreeRoad", 18.6f, 0.5f}}) {
        engine::Transform& last = lastPiece(c.last);
        engine::GameObject* made = joinRow(last, c.row);
        ASSERT_NE(made, nullptr);
        EXPECT_NEAR(made->transform()->position().x - last.position().x, c.dx, 1e-4) << c.last << " row " << c.row;
    }
    // After a name outside the table the piece stays where its template stands.
    engine::GameObject* stray = joinRow(lastPiece("Wall"), 4);
    ASSERT_NE(stray, nullptr);
    EXPECT_EQ(stray->name(), "UpStep");
    // The predecessor stands at (30, 2), so a piece joined with a zero offset would show up there
    // and not at the origin.
    EXPECT_NEAR(stray->transform()->position().x, 0, 1e-4);
    EXPECT_NEAR(stray->transform()->position().y, 0, 1e-4);
}

TEST_F(TreadmillRoad, ASuperRunJoinsPlainRoadAtItsSixthAndSeventhReplacement) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    player->gameObject()->setActive(false);
    // Set directly, without a rock or a player, so only the road's own choice of pieces is tested.
    road->SuperRun = true;
    const auto items = [](engine::GameObject* piece) {
        int n = 0;
        for (engine::Transform* t : piece->transform()->children()) n += t->gameObject()->name() == "Item";
        return n;
    };
    for (int count : {6, 7}) {
        // Set once for twenty joins: a direct call to InsRoad is expected to leave the count as it
        // is, otherwise later joins would fall outside 6 and 7.
        road->SR_MapCount = count;
        for (int i = 0; i < 20; ++i) {
            engine::Transform& last = lastPiece("Road");
            road->InsRoad(last);
            engine::GameObject* made = road->transform()->child(road->transform()->childCount() - 1)->gameObject();
            // Row 0's template: a plain road with three pieces of wood.
            EXPECT_EQ(made->name(), "Road");
            // Rows 9 and 11 also make a "Road", so the name alone would not show that row 0 was
            // used.
            EXPECT_EQ(items(made), 3);
        }
    }
    road->SR_MapCount = 5;
    std::set<std::string> names;
    for (int i = 0; i < 40; ++i) {
        road->InsRoad(lastPiece("Road"));
        names.insert(road->transform()->child(road->transform()->childCount() - 1)->gameObject()->name());
    }
    EXPECT_GT(names.size(), 3u) << "other counts draw freely";
}

TEST_F(TreadmillRoad, ReStartRebuildsTheStartingPiecesWithTheirNames) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    std::vector<engine::Vector3> start;
    for (engine::GameObject* piece : pieces()) start.push_back(piece->transform()->position());
    player->gameObject()->setActive(false);
    road->MoveSpeed = 10;
    seconds(7);
    // Makes sure that starting pieces have been replaced; otherwise the checks below would hold
    // even if ReStart did nothing.
    ASSERT_GT(road->SR_MapCount, 2);
    road->ReStart();
    eng.step(1);
    // The names must be the plain ones, without a "(Clone)" ending, because the next join is
    // looked up by them.
    EXPECT_EQ(pieceNames(), (std::vector<std::string>{"Road", "Road", "Road", "Road"}));
    std::vector<engine::GameObject*> now = pieces();
    ASSERT_EQ(now.size(), start.size());
    // ReStart leaves MoveSpeed at 10, so the single step since then has already moved each piece
    // left by 10/60, about 0.167.
    for (std::size_t i = 0; i < now.size(); ++i)
        EXPECT_NEAR(now[i]->transform()->position().x, start[i].x - 10.0f / 60, 1e-3) << i;
}

TEST_F(TreadmillTest, ARunCountsTheDistanceAndDrainsTheBudgetOnlyWhileRunning) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    engine::VirtualCamera* run = find<engine::VirtualCamera>("RunView");
    EXPECT_EQ(run->Priority, -1);
    EXPECT_TRUE(ui("NoRunUI")->activeSelf());
    seconds(1);
    EXPECT_EQ(manager->RunKM, 0);
    manager->StartRun();
    EXPECT_EQ(run->Priority, 1);
    // Raising the run view's priority from -1 to 1 is what makes it the live camera; SetReStart
    // lowers it again.
    EXPECT_EQ(engine::VirtualCamera::live(), run);
    EXPECT_FALSE(ui("NoRunUI")->activeSelf());
    EXPECT_TRUE(ui("RunningUI")->activeSelf());
    EXPECT_EQ(road->MoveSpeed, 10);
    seconds(1);
    // A run counts 5 a second although the road moves at 10, and the budget of 3000 falls by the
    // same 5.
    EXPECT_NEAR(manager->RunKM, 5, 0.1);
    EXPECT_NEAR(manager->YourKM, 2995, 0.1);
    EXPECT_EQ(ui("RunningUI/UI_UP/RunKM")->getComponent<engine::Text>()->text, "5");
    EXPECT_NEAR(ui("RunningUI/UI_UP/Gauge/Fill")->getComponent<engine::Image>()->fillAmount, 2995.0f / 3000, 1e-4);
    manager->SetReStart();
    EXPECT_FALSE(player->Runing);
    EXPECT_EQ(run->Priority, -1);
    EXPECT_EQ(road->MoveSpeed, 0);
    EXPECT_TRUE(ui("NoRunUI")->activeSelf());
    // SetReStart stops the count but does not clear it, so a second run adds to the first.
    const float km = manager->RunKM;
    seconds(1);
    EXPECT_EQ(manager->RunKM, km);
    // An empty budget shows an empty gauge and ends nothing; the distance carries on.
    manager->YourKM = 1;
    manager->StartRun();
    seconds(1);
    EXPECT_TRUE(player->Runing);
    EXPECT_LT(manager->YourKM, 0);
    // At 5 a second a budget of 1 is gone after 0.2 s and stands near -4 here, yet the fill stays
    // at 0 instead of going negative.
    EXPECT_EQ(ui("RunningUI/UI_UP/Gauge/Fill")->getComponent<engine::Image>()->fillAmount, 0);
    EXPECT_NEAR(manager->RunKM, km + 5, 0.1);
}

}  // namespace

namespace {

// No run is started, so the spawner is shown to work while the player idles.
TEST_F(TreadmillTest, TheSpawnerReleasesADriftingCopyEveryThreeSecondsForTenSeconds) {
    open();
    ASSERT_FALSE(HasFatalFailure());
    // Copies are looked for among the root objects, where the spawner leaves them, and those
    // already being destroyed are skipped.
    const auto copies = [this] {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* root : eng.rootObjects())
            if ((root->name() == "Cloud(Clone)" || root->name() == "Bird(Clone)") && !root->isBeingDestroyed())
                out.push_back(root);
        return out;
    };
    // open() has already run two frames, so this stops at frame 176, short of the 180 that make 3
    // s; the next 0.2 s lead to frame 188.
    seconds(2.9);
    EXPECT_TRUE(copies().empty());
    seconds(0.2);
    ASSERT_EQ(copies().size(), 1u);
    // A plain pointer, good only while the copy lives; its last use comes about a second after the
    // spawn, well within the 10 s.
    engine::GameObject* first = copies()[0];
    // At the player's height, drifting left at its speed.
    EXPECT_NEAR(first->transform()->position().y, at().y, 0.05);
    const float x = first->transform()->position().x;
    seconds(1);
    EXPECT_NEAR(first->transform()->position().x, x - first->getComponent<RunRun::InsSprite>()->Speed, 0.1);
    // Now about 9.1 s in, with copies released at 3, 6 and 9 s.
    seconds(5);
    EXPECT_EQ(copies().size(), 3u);
    // Now about 13.1 s in: the copy of 12 s has joined, and the one of 3 s reached its 10 s just
    // before. A check much earlier than 13 s would find four.
    seconds(4);
    EXPECT_EQ(copies().size(), 3u) << "the first has gone after 10 s, a fourth has come";
}

}  // namespace
