/*
 * Builds village avatars by hand and drives them with the calls that would otherwise arrive from
 * the room. An avatar's owner number decides its role: with the local actor's number it follows
 * the camera, and with another it is a copy that changes only when its owner calls. Calls take the
 * sender's number as an argument, so a test can speak as the owner or as a stranger and compare
 * the effects. Effects show after a frame has run, so checks on movement, skins and speech bubbles
 * come after a step. The mascot record is shared static state that the own avatar reads, so tests
 * change it before building one.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletalPuppet.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/draw/Camera.h"
#include "model/Member_Mascot.h"
#include "engine/physics/Rigidbody2D.h"
#include "net/PhotonTransformView.h"
#include "net/PhotonView.h"
#include "social/InsYourPlayer.h"
#include "social/NuTripe_GetPlayerData.h"
#include "social/NuTripe_Player.h"
#include "tests/social/SocialFixture.h"

namespace {

using namespace socialtest;
using NuTripe::Player;
using Args = PhotonView::Arguments;

class VillageAvatarTest : public SocialTest {
protected:
    VillageAvatarTest() {
        // The mascot is stored before the village loads. Its 80 hit points let the own avatar show
        // its creature; the test of an owner without hit points lowers them.
        Member_Mascot mascot;
        mascot.mm_hp = Decimal::fromDoubleShortestText(80);
        mascot.mm_skin = "m_skin_0";
        earth_sql::pubMemberMascot = {mascot};
        EXPECT_TRUE(engine.scenes().loadNow("NuTribe"));
        engine.step(1);
    }
    int mine() const { return link->client()->localActor(); }
    // An avatar of the village as the room's receiver builds it.
    Player* avatar(int id, int owner, const char* code = "A3", engine::Vector3 at = {0, -2.23f, 0}) {
        auto prefab = engine::Resources::load<engine::Prefab>(std::string("PlayerBody/") + code);
        engine::GameObject* g = engine::instantiate(*prefab, at, engine::Quaternion::identity());
        // A prefab may already carry a PhotonView, and a second one would leave two ids on one
        // body, so an existing one is reused.
        auto* view = g->getComponent<PhotonView>() ? g->getComponent<PhotonView>() : g->addComponent<PhotonView>();
        // The id and owner are set before the frame that starts the Player, because its start
        // depends on whose avatar it is.
        view->assign(id, owner);
        if (!g->getComponent<Player>()) g->addComponent<Player>();
        engine.step(1);
        return g->getComponent<Player>();
    }
    void call(Player* p, const std::string& method, const Args& args, int sender) {
        p->remoteCall(method, args, sender);
    }
    static float speedOf(Player* p) { return p->ani->getFloat("NowSpeed"); }
    engine::Transform* camera() { return engine::Camera::main()->transform(); }
};

TEST_F(VillageAvatarTest, TheOwnAvatarFollowsTheCameraFacesItAndSnapsWithinAHundredth) {
    // Ids are made as actor number times 1000 plus a counter: for actor 3 the first avatar is
    // 3001. Avatars of different owners thus never share an id here.
    Player* me = avatar(mine() * 1000 + 1, mine());
    ASSERT_EQ(Player::GetPlayer.get(), me);
    EXPECT_EQ(me->GetName->text, "小農");
    EXPECT_TRUE(me->NURU_apPortrait.get());
    EXPECT_EQ(me->transform()->find("ElfMove"), nullptr);
    ASSERT_TRUE(me->Door.get());
    EXPECT_FALSE(me->Door->activeSelf());
    const engine::Vector3 scale = me->m_Scale;

    camera()->setPosition({4, 1, -10});
    engine.step(1);
    // At 60 frames a second the first step covers 4 * 1.25 / 60, about 0.083. The speed checked
    // below is three times the gap that remains: (4 - 0.083) * 3, about 11.75.
    const float x1 = me->transform()->position().x;
    // A share of 1.25 x the frame time of the gap.
    EXPECT_NEAR(x1, 4 * 1.25f * static_cast<float>(engine::Engine::kFrameSeconds), 1e-4);
    EXPECT_EQ(me->transform()->localScale(), scale) << "facing right";
    // The door's x scale is -1 facing right and 1 facing left: it changes sign whenever the body
    // does.
    EXPECT_EQ(me->Door->transform()->localScale(), (engine::Vector3{-1, 1, 1}));
    EXPECT_NEAR(speedOf(me), (4 - x1) * 3, 1e-3);
    // Each frame leaves about 97.9 % of the gap, so it falls from 4 to below 0.01 after some 285
    // frames. 600 are ample, and only the snap makes the position exactly equal to 4.
    engine.step(600);
    EXPECT_EQ(me->transform()->position().x, 4) << "snapped onto the camera";
    EXPECT_EQ(speedOf(me), 0);

    camera()->setPosition({-2, 1, -10});
    engine.step(1);
    EXPECT_EQ(me->transform()->localScale(), (engine::Vector3{-scale.x, scale.y, scale.z})) << "facing left";
    EXPECT_EQ(me->GetName->transform()->localScale().x, -me->m_Text_Scale.x);
    EXPECT_EQ(me->Door->transform()->localScale(), (engine::Vector3{1, 1, 1}));

    // A gap of exactly a hundredth neither moves nor snaps.
    me->transform()->setPosition({0, -2.23f, 0});
    camera()->setPosition({0.01f, 1, -10});
    engine.step(1);
    EXPECT_EQ(me->transform()->position().x, 0.0f);
}

TEST_F(VillageAvatarTest, RunnerBodiesBecomeAvatarsByOneTurnFromTheTemplateOrFromInitPlayer) {
    // The runner is found by its registered name, so the test compares component types through the
    // registry and needs no class for it.
    const engine::ComponentType* runner = engine.registry().find(InsYourPlayer::kRunnerController);
    ASSERT_NE(runner, nullptr);
    auto runners = [&](engine::GameObject* g) {
        int n = 0;
        for (const auto& c : g->components()) n += engine.registry().typeOf(*c) == runner;
        return n;
    };
    // What a finished turn leaves behind: a Player, a kinematic body, the avatar scale with a
    // negative x, and no runner component.
    auto isAvatar = [&](engine::GameObject* g) {
        EXPECT_NE(g->getComponent<Player>(), nullptr);
        EXPECT_EQ(g->getComponent<engine::Rigidbody2D>()->type(), engine::BodyType2D::Kinematic);
        EXPECT_EQ(g->transform()->localScale(), (engine::Vector3{-0.21739f, 0.21739f, 0.21739f}));
        EXPECT_EQ(runners(g), 0);
    };
    // A template created in the village turns itself.
    auto prefab = engine::Resources::load<engine::Prefab>("PlayerBody/A2");
    engine::GameObject* made = engine::instantiate(*prefab, {0, -2.23f, 0}, engine::Quaternion::identity());
    engine.step(1);
    isAvatar(made);

    // Runner bodies that never turned (made before they were active) turn through InitPlayer.
    std::vector<engine::GameObject*> bodies;
    for (const char* name : {"Player", "Player2"}) {
        engine::GameObject* g = engine::GameObject::create(name);
        // Made inactive before the components are added, so the runner does not start and turn the
        // body by itself. The check below confirms that the runner is still there.
        g->setActive(false);
        g->addComponent<engine::Rigidbody2D>();
        g->addComponent(runner->create());
        bodies.push_back(g);
    }
    ASSERT_EQ(runners(bodies[0]), 1);
    engine::GameObject::find("InsYourPlayer")->getComponent<InsYourPlayer>()->InitPlayer();
    engine.step(1);
    for (engine::GameObject* g : bodies) isAvatar(g);
    // InitPlayer also met the body that had turned earlier, and it must still have exactly one
    // Player.
    EXPECT_EQ(made->getComponents<Player>().size(), 1u) << "an avatar is not turned twice";
}

TEST_F(VillageAvatarTest, TheOwnAvatarAndTheCopiesShowOnlyShippedSkins) {
    const int other = mine() + 1;
    // One shipped skin, then an unknown name, a path and an empty text. The last three must all
    // end as m_skin_0, for the own avatar, which reads the record, and for a copy, which gets the
    // name by a call.
    for (const char* skin : {"m_skin_1", "m_skin_404", "../m_skin_1", ""}) {
        SCOPED_TRACE(skin);
        earth_sql::pubMemberMascot[0].mm_skin = skin;
        Player* me = avatar(mine() * 1000 + 1, mine());
        Player* copy = avatar(other * 1000 + 1, other, "A5");
        call(copy, "SetName", {std::string("阿乙"), std::string(skin)}, other);
        engine.step(10);
        const std::string shown = "Nuru_Skin/" + Player::shippedSkin(skin) + "_45";
        // The expected texture is computed with shippedSkin itself, so the fallback is also pinned
        // to a literal name. Otherwise a wrong fallback would agree with itself.
        if (std::string(skin) != "m_skin_1") {
            EXPECT_EQ(shown, "Nuru_Skin/m_skin_0_45");
        }
        EXPECT_EQ(me->NURU_apPortrait->meshTexture("Image"), shown);
        EXPECT_EQ(copy->NURU_apPortrait->meshTexture("Image"), shown);
        // Both avatars go at once, because the next pass builds new ones with the same ids.
        engine.destroyImmediate(me->gameObject());
        engine.destroyImmediate(copy->gameObject());
    }
}

TEST_F(VillageAvatarTest, CallsRunOnlyFromTheAvatarsOwnerAndASpeechOnlyForTheSendersOwnAvatar) {
    // Two foreign actors: one owns the copy under test, and the other plays the stranger whose
    // calls must have no effect.
    const int other = mine() + 1, third = mine() + 2;
    Player* copy = avatar(other * 1000 + 1, other, "A5");
    Player* thirds = avatar(third * 1000 + 1, third, "A6");
    EXPECT_EQ(copy->GetName.get(), nullptr) << "no label until its name comes";

    call(copy, "SetName", {std::string("冒名"), std::string("m_skin_0")}, third);
    EXPECT_EQ(copy->GetName.get(), nullptr);
    call(copy, "SetName", {std::string("阿乙"), std::string("../../secret")}, other);
    ASSERT_TRUE(copy->GetName.get());
    EXPECT_EQ(copy->GetName->text, "阿乙");
    EXPECT_TRUE(copy->NURU_apPortrait.get()) << "copies always show the creature";
    engine.step(10);
    EXPECT_EQ(copy->NURU_apPortrait->meshTexture("Image"), "Nuru_Skin/m_skin_0_45") << "a path from a peer falls back";
    // A later name changes the text only.
    call(copy, "SetName", {std::string("阿乙乙"), std::string("m_skin_1")}, other);
    EXPECT_EQ(copy->GetName->text, "阿乙乙");
    // NuruSkn keeps the text of the first accepted call unchanged, even though the texture shown
    // is the fallback. The second call's skin is not taken over.
    EXPECT_EQ(copy->NuruSkn, "../../secret");

    call(copy, "AniSet", {2.5, 0.21739}, third);
    EXPECT_EQ(speedOf(copy), 0);
    // The first argument becomes the animator's NowSpeed and the second the body's x scale. A
    // positive x means facing left, so the label gets the negative of its stored x scale.
    call(copy, "AniSet", {2.5, 0.21739}, other);
    EXPECT_EQ(speedOf(copy), 2.5f);
    EXPECT_FLOAT_EQ(copy->transform()->localScale().x, 0.21739f);
    EXPECT_EQ(copy->GetName->transform()->localScale().x, -copy->m_Text_Scale.x);

    // The same house data comes first from the stranger, so the empty m_itemdata proves that the
    // sender is checked before anything is stored.
    call(copy, "DataSet", {std::string("{\"mi_house\":\"House_LV3\"}"), std::string("[]"), std::string("2002")}, third);
    EXPECT_FALSE(copy->m_itemdata.has_value());
    call(copy, "DataSet",
         {std::string("{\"mi_house\":\"House_LV3\"}"),
          std::string("[{\"mhi_code\":\"StoneTable\",\"mhi_pos\":\"0, -2.35, 0\"},{\"oops\":1}]"), std::string("2002")},
         other);
    ASSERT_TRUE(copy->m_itemdata.has_value());
    EXPECT_EQ(copy->m_itemdata->mi_house, "House_LV3");
    ASSERT_EQ(copy->m_houseitem.size(), 1u) << "an unreadable piece is left out";
    EXPECT_EQ(copy->PlayerID, "2002");

    auto bubbles = [](Player* p) { return p->transform()->find("Message(Clone)") != nullptr; };
    // Speaking as another avatar: the sender owns the target but not the speaker.
    call(copy, "SendText", {0.0, 0.0, 0.0, std::string("我是丙"), static_cast<double>(thirds->PV->ViewID)}, other);
    EXPECT_FALSE(bubbles(thirds));
    call(copy, "SendText", {0.0, 0.0, 0.0, std::string("哈囉"), static_cast<double>(copy->PV->ViewID)}, third);
    EXPECT_FALSE(bubbles(copy));
    call(copy, "SendText", {0.0, -0.9, 0.0, std::string("哈囉"), static_cast<double>(copy->PV->ViewID)}, other);
    EXPECT_TRUE(bubbles(copy));
    // 200 frames are about 3.3 seconds, just past the bubble's 3.
    engine.step(200);
    EXPECT_FALSE(bubbles(copy)) << "gone after 3 s";

    // A call for an avatar that has left is ignored.
    const int gone = copy->PV->ViewID;
    engine.destroyImmediate(copy->gameObject());
    auto* receiver = engine::GameObject::find("InsYourPlayer")->getComponent<InsYourPlayer>();
    // Sent through the room's receiver, which has to look the id up and find nothing. The test
    // passes when both calls return without touching the destroyed avatar.
    receiver->onRemoteCall(gone, "SendText", {0.0, 0.0, 0.0, std::string("幽靈"), static_cast<double>(gone)}, other);
    receiver->onRemoteCall(gone, "SetName", {std::string("幽靈"), std::string("")}, other);
}

TEST_F(VillageAvatarTest, AnOwnerWithoutHitPointsWalksWithoutItsCreature) {
    // 0.4 is above zero and still counts as having no hit points, so a remaining fraction does not
    // bring the creature out.
    earth_sql::pubMemberMascot[0].mm_hp = Decimal::fromDoubleShortestText(0.4);
    Player* me = avatar(mine() * 1000 + 2, mine());
    EXPECT_FALSE(me->NURU_apPortrait.get());
    EXPECT_EQ(InsYourPlayer::avatarPath("A7"), "PlayerBody/A7");
    // A code that is no known body, be it a path or an unknown name, gives the body A0, so the
    // result is always a path to a body that can be loaded.
    EXPECT_EQ(InsYourPlayer::avatarPath("../A7"), "PlayerBody/A0");
    EXPECT_EQ(InsYourPlayer::avatarPath("Z99"), "PlayerBody/A0");
}

}  // namespace

namespace {

TEST_F(VillageAvatarTest, ACopyGlidesWhereItsOwnerSaysItIsJumpsAFarMoveAndIgnoresOthersPositions) {
    const int other = mine() + 1, third = mine() + 2;
    Player* copy = avatar(other * 1000 + 1, other, "A5", {0, -2.23f, 0});
    // The view is added by hand, so the copy can take SyncPos calls in addition to those of its
    // Player.
    auto* place = copy->gameObject()->addComponent<PhotonTransformView>();
    call(copy, "SyncPos", {2.0, -2.23, 0.0}, third);
    engine.step(30);
    EXPECT_EQ(copy->transform()->position().x, 0) << "a position from who does not own it";
    call(copy, "SyncPos", {2.0, -2.23, 0.0}, other);
    engine.step(1);
    const float x1 = copy->transform()->position().x;
    // The first frame covers the gap of 2 times FollowRate times the frame time. The value is read
    // from the component, so tuning the rate does not break the test.
    EXPECT_NEAR(x1, 2 * place->FollowRate * static_cast<float>(engine::Engine::kFrameSeconds), 1e-4) << "glides";
    engine.step(120);
    EXPECT_NEAR(copy->transform()->position().x, 2, 1e-3);
    // From about 2 to 104 is a gap of 102. Gliding would leave the copy short after one frame, so
    // the exact position below shows that it jumped.
    call(copy, "SyncPos", {104.0, -2.23, 0.0}, other);  // a visit's jump
    engine.step(1);
    EXPECT_EQ(copy->transform()->position(), (engine::Vector3{104, -2.23f, 0}));
}

}  // namespace
