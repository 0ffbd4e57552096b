// The runner's template registry, follow camera and road generator over the scene "3RunRun".
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Resources.h"
#include "engine/draw/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/RunRun2_MainCameraMove.h"
#include "minigames/RunRun2_MapCreater.h"
#include "minigames/RunRun3_AssetsSave.h"
#include "minigames/RunRun3_MapCreater.h"
#include "minigames/RunRun3_PlayerControl.h"
#include "minigames/RoadJoins.h"
#include "tests/minigames/RunnerWorldFixture.h"
#include "tests/support/CapturedLog.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

const std::set<std::string> kPieceNames = {"Road",   "BreakRoad", "TunnelRoad", "UpRoad",  "DownRoad",
                                           "UpStep", "UPUPRoad",  "TreeRoad",   "UpStep2", "UPTnuuelRoad"};

class RunnerRoadTest : public runnerworld::RunnerWorldTest {
protected:
    RunRun2::MapCreater* road() const { return GameObject::find("MapCreater")->getComponent<RunRun2::MapCreater>(); }
    Transform* chain() const { return GameObject::find("MapCreater")->transform(); }
    std::vector<Transform*> live() const {
        std::vector<Transform*> out;
        for (Transform* t : chain()->children())
            if (!t->gameObject()->isBeingDestroyed()) out.push_back(t);
        return out;
    }
};

TEST_F(RunnerRoadTest, RegistryCopiesTheFirstEntryOfANameAndRefusesIndexesOutsideIt) {
    open();
    GameObject* box = GameObject::find("AssetsSave");
    auto* first = box->addComponent<RunRun3::AssetsSave>();
    GameObject* templates = GameObject::create("spark_templates");
    GameObject* a = GameObject::create("Spark", templates->transform());
    a->transform()->setPosition({1, 2, 0});
    GameObject* b = GameObject::create("Spark", templates->transform());
    b->transform()->setPosition({5, 5, 0});
    templates->setActive(false);
    first->Assets = {a, b};
    frames(1);
    EXPECT_EQ(RunRun3::AssetsSave::m_AssetsSave.get(), first) << "the registry that started last is the scene's";

    const std::size_t before = eng.objects().size();
    GameObject* copy = first->InsObj("Spark");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->transform()->position(), (Vector3{1, 2, 0})) << "the first entry of that name";
    EXPECT_EQ(first->InsObj("spark"), nullptr) << "names match exactly";
    EXPECT_EQ(first->InsObj(-1), nullptr);
    EXPECT_EQ(first->InsObj(2), nullptr);
    EXPECT_EQ(eng.objects().size(), before + 1);
    GameObject* under = first->InsObj(1, chain());
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->transform()->parent(), chain());
    EXPECT_EQ(under->transform()->localPosition(), (Vector3{5, 5, 0}));
}

TEST_F(RunnerRoadTest, CameraEasesAfterThePlayerAndCentresOnItWhileDead) {
    engine::Screen::setSize(1000, 1770);
    open();
    auto* cam = GameObject::find("Main Camera")->getComponent<RunRun2::MainCameraMove>();
    cam->Target = playerAt();
    cam->speed = 0.5f;      // 0.5/60 of the way a frame, about 0.83 %
    cam->AddCameraDis = 6;  // the scene's camera keeps its depth; the rule is the component's
    frames(1);
    const Vector3 offset = cam->m_pos;
    EXPECT_NEAR(offset.x, 7.7f - 1.73f, 1e-4f);
    const Transform* c = cam->transform();

    playerAt()->setPosition({31.73f, 4.6f, 0});
    Vector3 before = c->position();
    frames(1);
    const float goalX = 31.73f + offset.x;
    EXPECT_NEAR((c->position().x - before.x) / (goalX - before.x), cam->speed / 60.0f, 1e-4f);
    EXPECT_NEAR(c->position().z, -22.0f, 1e-4f) << "a screen 1.77 times as high as wide keeps the depth";

    player->dead = true;
    before = c->position();
    frames(1);
    EXPECT_NEAR((c->position().x - before.x) / (31.73f - before.x), cam->speed / 60.0f / 4, 1e-4f)
        << "dead: a quarter of the rate, onto the player's own x";

    player->dead = false;
    engine::Screen::setSize(1000, 2000);
    before = c->position();
    frames(1);
    const float goalZ = -22.0f + cam->AddCameraDis * (2.0f - 1.77f);
    EXPECT_NEAR((c->position().z - before.z) / (goalZ - before.z), cam->speed / 60.0f, 1e-3f);
}

struct JoinCase {
    std::string last;
    int row;
    float dx, dy;
    std::string name;
};

TEST_F(RunnerRoadTest, JoinsFollowTheTableByRowAndLastName) {
    open();
    frames(1);
    const JoinCase cases[] = {
        {"TunnelRoad", 8, 18.49f, -3.31f, "TreeRoad"}, {"Road", 8, 18.6f, 0.5f, "TreeRoad"},
        {"BreakRoad", 8, 18.6f, 0.5f, "TreeRoad"},     {"DownRoad", 2, 17.6f, -2.54f, "DownRoad"},
        {"UpStep", 3, 17.7f, 3.0f, "BreakRoad"},       {"UpStep", 0, 17.7f, 3.1f, "Road"},
        {"UPUPRoad", 0, 17.7f, 2.5f, "Road"},          {"UPUPRoad", 3, 17.7f, -2.49f, "BreakRoad"},
        {"UPUPRoad", 5, 17.7f, 0, "TunnelRoad"},       {"UpStep2", 11, 22.95f, 6.6f, "Road"},
        {"TreeRoad", 0, 19.08f, 7.7f, "Road"},         {"UPTnuuelRoad", 13, 21.09f, 7.8f, "UPTnuuelRoad"},
        {"UpRoad", 12, 20.4f, -1.1f, "UpStep2"},       {"Road", 7, 17.7f, 5, "UPUPRoad"},
    };
    for (const JoinCase& k : cases) {
        Transform* last = live().back();
        last->gameObject()->setName(k.last);
        last->setPosition({100, 10, 0});
        GameObject* piece = road()->JoinRoad(k.row);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->name(), k.name) << k.last << " row " << k.row;
        EXPECT_NEAR(piece->transform()->position().x, 100 + k.dx, 1e-3f) << k.last << " row " << k.row;
        EXPECT_NEAR(piece->transform()->position().y, 10 + k.dy, 1e-3f) << k.last << " row " << k.row;
        EXPECT_EQ(live().back(), piece->transform());
    }
    // The cells at the join distance follow the generator's own; the fixed ones do not.
    road()->Dis = 20;
    for (const JoinCase& k : {JoinCase{"DownRoad", 2, 19.9f, -2.54f, "DownRoad"}, JoinCase{"Road", 9, 20, 0, "Road"},
                              JoinCase{"Road", 8, 18.6f, 0.5f, "TreeRoad"}}) {
        Transform* last = live().back();
        last->gameObject()->setName(k.last);
        last->setPosition({100, 10, 0});
        GameObject* piece = road()->JoinRoad(k.row);
        ASSERT_NE(piece, nullptr);
        EXPECT_NEAR(piece->transform()->position().x, 100 + k.dx, 1e-3f) << k.last << " row " << k.row;
    }
    // A last piece named outside the table: the new one stays at its template's place.
    live().back()->gameObject()->setName("Bridge");
    GameObject* stray = road()->JoinRoad(4);
    ASSERT_NE(stray, nullptr);
    EXPECT_EQ(stray->transform()->localPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(stray->name(), "UpStep");
}

// The player is carried forward by its position: at a join where the next piece stands higher,
// that piece's end wall has to stop it, or it is carried under the next surface and falls.
TEST_F(RunnerRoadTest, ABodyCarriedIntoAHigherPieceIsStoppedByItsWall) {
    open();
    frames(1);
    struct Step {
        int lastRow, row;
        float lowY;   // the last piece's surface at its end, from its origin
        float entry;  // where the next piece's ground begins, from its origin
    };
    for (const Step& k : {Step{13, 8, 2.5f, -1.2f}, Step{2, 4, -1.77f, -0.3f}}) {
        GameObject* last = road()->JoinRoad(k.lastRow);
        GameObject* next = road()->JoinRoad(k.row);
        ASSERT_TRUE(last && next);
        const float wall = next->transform()->position().x + k.entry;
        const float low = last->transform()->position().y + k.lowY;
        GameObject* body = GameObject::create("Body");
        body->transform()->setPosition({wall - 3, low + 1.3f, 0});
        body->addComponent<engine::Rigidbody2D>()->setFreezeRotation(true);
        body->addComponent<engine::BoxCollider2D>()->size = {0.9f, 2.5f};
        float lowest = body->transform()->position().y;
        for (int f = 0; f < 180; ++f) {
            const Vector3 p = body->transform()->position();
            body->transform()->setPosition({p.x + 5.0f / 60, p.y, 0});
            frames(1);
            lowest = std::min(lowest, body->transform()->position().y);
        }
        EXPECT_GT(lowest, low - 0.1f) << last->name() << " row " << k.row;
        EXPECT_LT(body->transform()->position().x, wall) << last->name() << " row " << k.row;
        eng.destroyImmediate(body);
    }
}

// Every cell of the join table with the real pieces: where the last piece ends and the new one
// begins, the road never rises by more than the player's own jump (less a margin) nor leaves a
// hole, and the player on its template, running and jumping at what rises ahead, gets across;
// so does one who jumps only once a step has stopped it.
TEST_F(RunnerRoadTest, EveryJoinOfTheTableIsRunAcrossWithOneJump) {
    open();
    GameObject::find("EnemyCreater")->setActive(false);
    auto prefab = engine::Resources::load<engine::Prefab>("PlayerBody/A0");
    ASSERT_TRUE(prefab);
    // Not named "Player": the generator keeps following the stand-in, which stays at the start.
    GameObject* made = engine::instantiate(*prefab, {5, 2, 0}, engine::Quaternion::identity());
    made->setName("Runner");
    auto* runner = made->getComponent<RunRun3::PlayerControl>();
    auto* body = made->getComponent<engine::Rigidbody2D>();
    ASSERT_TRUE(runner && body);
    auto land = [&] {
        for (int i = 0; i < 300 && !(runner->OnGround && std::abs(body->velocity().y) < 0.01f); ++i) frames(1);
    };
    land();
    const float ground = made->transform()->position().y;
    runner->ConTrol(0);
    float apex = ground;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        apex = std::max(apex, made->transform()->position().y);
    }
    const float jump = apex - ground;
    ASSERT_GT(jump, 3.0f) << "the player's jump";
    const float limit = jump - 0.6f;

    auto& physics = engine::PhysicsSystem2D::of(eng);
    const std::uint32_t mask = physics.layerMask({"PostProcessing"});
    // The top of the ground at x, tunnel ceilings left out; NAN over a hole.
    auto top = [&](float x) {
        float best = NAN;
        for (const auto& hit : physics.raycastAll({x, 200}, {0, -1}, 400, mask))
            if (hit.collider->name() != "ceiling" && (std::isnan(best) || hit.point.y > best)) best = hit.point.y;
        return best;
    };
    auto line = [](GameObject* piece) {
        const auto& points =
            piece->transform()->find("ground")->gameObject()->getComponent<engine::EdgeCollider2D>()->points;
        const Vector3 at = piece->transform()->position();
        // The line runs 0.3 past both ends of the surface.
        return std::pair{at.x + points.front().x + 0.3f, at.x + points.back().x - 0.3f};
    };
    for (int lastRow = 0; lastRow < RunRun::RoadJoins::kRows; ++lastRow)
        for (int row = 0; row < RunRun::RoadJoins::kRows; ++row) {
            GameObject* last = road()->JoinRoad(lastRow);
            GameObject* next = road()->JoinRoad(row);
            ASSERT_TRUE(last && next);
            const std::string cell = last->name() + " row " + std::to_string(row);
            const float end = line(last).second, entry = line(next).first;
            // Once per last piece, from its own entry on: the ramps and steps inside it too.
            const float from = (row == 0 ? line(last).first : std::min(end, entry)) - 3;
            const float to = std::max(end, entry) + 3;
            float rise = 0, lowest = top(from);
            for (float x = from + 0.05f, before = lowest; x <= to; x += 0.05f) {
                const float y = top(x);
                ASSERT_FALSE(std::isnan(y)) << cell << ": a hole at " << x - entry << " from the entry";
                rise = std::max(rise, y - before);
                lowest = std::min(lowest, y);
                before = y;
            }
            EXPECT_LE(rise, limit) << cell;

            // Two players, at the walking speed and at the top speed attacks lead to: one presses
            // as soon as the ground ahead stands higher than underfoot; the other only once the
            // road has stopped it, pressed against the wall, as a player who lands right at a
            // step does.
            for (const bool late : {false, true})
                for (const float speed : {runner->WalkSpeed, runner->MaxSpeed}) {
                    const std::string who = cell + " at " + std::to_string(static_cast<int>(speed)) +
                                            (late ? ", pressing against the wall" : "");
                    made->transform()->setPosition({from + 0.5f, top(from + 0.5f) + 2, 0});
                    body->setVelocity({0, 0});
                    runner->GetStatus = RunRun3::PlayerControl::PlayerStatus::Run;
                    runner->NowSpeed = speed;
                    int wait = 0;  // frames until the next press
                    float low = made->transform()->position().y, pressedAt = -1e9f, before = -1e9f;
                    // At least half the walking speed, and a second for each press against a wall.
                    const int budget = static_cast<int>((to - from) / runner->WalkSpeed * 2 * 60) + (late ? 600 : 0);
                    for (int f = 0; f < budget && made->transform()->position().x < to; ++f) {
                        const Vector3 p = made->transform()->position();
                        const bool stopped = f % 10 == 0 && p.x - before < 0.05f;
                        if (f % 10 == 0) before = p.x;
                        if (--wait < 0 && (late ? stopped : runner->OnGround && top(p.x + 1.2f) > top(p.x) + 0.3f)) {
                            if (late && p.x - pressedAt < 0.3f) {
                                ADD_FAILURE() << who << ": a press at " << p.x - entry
                                              << " from the entry did not clear the wall";
                                break;
                            }
                            runner->ConTrol(0);
                            pressedAt = p.x;
                            wait = 30;
                        }
                        frames(1);
                        low = std::min(low, made->transform()->position().y);
                    }
                    EXPECT_GE(made->transform()->position().x, to)
                        << who << ": stopped at " << made->transform()->position().x - entry;
                    EXPECT_GT(low, lowest + 1.0f) << who << ": fell under the road";
                }
            eng.destroyImmediate(last);
            eng.destroyImmediate(next);
        }
}

TEST_F(RunnerRoadTest, ChainJoinsOnlyPastFortyAndKeepsItsLength) {
    open();
    frames(5);
    EXPECT_EQ(live().size(), 5u) << "a player standing still joins nothing";
    const float first = live().front()->position().x;
    playerAt()->setPosition({first + 40, 4.6f, 0});
    frames(3);
    EXPECT_EQ(live().front()->position().x, first) << "exactly 40 past the first piece is not enough";
    playerAt()->setPosition({first + 40.01f, 4.6f, 0});
    frames(1);
    ASSERT_EQ(chain()->childCount(), 5) << "one piece joined, one removed, in the same frame";
    EXPECT_NEAR(live().front()->position().x, first + 17.7f, 1e-3f);
}

TEST_F(RunnerRoadTest, LongRunKeepsGroundUnderThePlayerAndEveryPieceJoined) {
    open();
    frames(1);
    auto& physics = engine::PhysicsSystem2D::of(eng);
    const std::uint32_t ground = physics.layerMask({"PostProcessing"});
    std::set<std::string> names;
    std::set<std::pair<std::uint32_t, std::uint32_t>> seen;
    int joined = 0;
    // Ten minutes of running at 12 units a second, checked every frame.
    for (int f = 0; f < 36000; ++f) {
        const Vector3 p = playerAt()->position();
        playerAt()->setPosition({p.x + 0.2f, p.y, 0});
        frames(1);
        const std::vector<Transform*> pieces = live();
        ASSERT_EQ(pieces.size(), 5u) << "frame " << f;
        for (std::size_t i = 1; i < pieces.size(); ++i)
            ASSERT_GT(pieces[i]->position().x, pieces[i - 1]->position().x) << "frame " << f;
        ASSERT_LE(playerAt()->position().x - pieces.front()->position().x, 40.21f);
        for (Transform* t : pieces) {
            ASSERT_TRUE(kPieceNames.contains(t->gameObject()->name())) << t->gameObject()->name();
            if (seen.insert({t->gameObject()->slotIndex(), t->gameObject()->generation()}).second) ++joined;
            names.insert(t->gameObject()->name());
        }
        // Every join leaves ground under the player to stand on.
        const float x = playerAt()->position().x;
        auto hit = physics.raycast({x, pieces.back()->position().y + 60}, {0, -1}, 200, ground);
        ASSERT_TRUE(hit) << "no ground at x " << x << " after " << joined << " pieces";
        playerAt()->setPosition({x, hit.point.y + 1, 0});
    }
    EXPECT_GT(joined, 300);
    EXPECT_EQ(names.size(), kPieceNames.size()) << "every kind of piece was laid";
}

TEST_F(RunnerRoadTest, RestartPutsBackTheStartingRoadWithoutCloneNames) {
    testsupport::CapturedLog log;
    open();
    frames(1);
    std::vector<Vector3> start;
    for (Transform* t : live()) start.push_back(t->position());
    for (int f = 0; f < 600; ++f) {
        playerAt()->setPosition({playerAt()->position().x + 0.5f, 4.6f, 0});
        frames(1);
    }
    ASSERT_GT(live().front()->position().x, 100);
    road()->ReStart();
    frames(1);
    EXPECT_TRUE(log.contains("ReStart"));
    const std::vector<Transform*> pieces = live();
    ASSERT_EQ(pieces.size(), start.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i]->gameObject()->name(), "Road");
        EXPECT_TRUE(pieces[i]->gameObject()->activeSelf());
        EXPECT_NEAR(pieces[i]->position().x, start[i].x, 1e-4f);
    }
    GameObject* next = road()->JoinRoad(8);
    ASSERT_NE(next, nullptr);
    EXPECT_NEAR(next->transform()->position().x, start.back().x + 18.6f, 1e-3f) << "the join finds its column again";
}

TEST_F(RunnerRoadTest, GeneratorsDrawOnlyAmongTheirTemplatesAndTheCopyNeverLaysABreakRoad) {
    open();
    GameObject* host = GameObject::find("MapCreater");
    auto* old = host->getComponent<RunRun2::MapCreater>();
    auto* copy = host->addComponent<RunRun3::MapCreater>();
    copy->Roads = old->Roads;
    old->setEnabled(false);
    frames(1);
    EXPECT_EQ(copy->JoinRoad(3)->name(), "Road") << "a drawn 3 is joined as row 0";

    std::set<std::string> names;
    copy->Roads.resize(4);  // rows 0 to 3 only: road, up, down and (taken as 0) break
    for (int f = 0; f < 6000; ++f) {
        playerAt()->setPosition({playerAt()->position().x + 0.5f, 4.6f, 0});
        frames(1);
        ASSERT_EQ(live().size(), 6u);
        names.insert(live().back()->gameObject()->name());
    }
    EXPECT_EQ(names, (std::set<std::string>{"Road", "UpRoad", "DownRoad"}));

    copy->Roads.clear();
    const float first = live().front()->position().x;
    playerAt()->setPosition({first + 100, 4.6f, 0});
    frames(3);
    EXPECT_EQ(live().size(), 6u) << "without templates nothing is removed either";
}

}  // namespace
