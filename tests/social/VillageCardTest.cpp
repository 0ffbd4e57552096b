/*
 * Exercises what a player meets in the village: the card over another player's avatar, visits to
 * that player's house, friend search, stall panels, bag buttons, speech bubbles and the glide to
 * the market. The fixture builds avatars from prefabs and feeds another player's name and village
 * data in by remote calls. Tests then tap through simulated input or call the card's and avatar's
 * methods directly, and step frames until fades, growth or deferred destruction have run. Log
 * lines are gathered in the fixture, since a discarded second card is reported there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Font.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Image.h"
#include "economy/use_prop.h"
#include "net/PhotonView.h"
#include "social/NuTripe_CallExchange.h"
#include "social/NuTripe_CallMoldingShop.h"
#include "social/NuTripe_CallShop.h"
#include "social/NuTripe_Home.h"
#include "social/NuTripe_Message.h"
#include "social/NuTripe_Player.h"
#include "social/NuTripe_PlayerUI.h"
#include "social/NuTripe_RayCastCheck.h"
#include "social/NuTripe_UseProp.h"
#include "social/SceneMove.h"
#include "tests/social/SocialFixture.h"
#include "ui/lerp_move_ani_public.h"

namespace {

using namespace socialtest;
using NuTripe::Player;
using NuTripe::PlayerUI;
using Args = PhotonView::Arguments;

class VillageCardTest : public SocialTest {
protected:
    VillageCardTest() {
        EXPECT_TRUE(engine.scenes().loadNow("NuTribe"));
        engine.step(1);
        // The sink captures this fixture, so the destructor has to clear it before log is
        // destroyed. It is set after loading, which leaves the scene's own load messages out of
        // log.
        engine::Log::setSink([this](engine::LogLevel, std::string_view line) { log += std::string(line) + "\n"; });
    }
    ~VillageCardTest() override { engine::Log::setSink(nullptr); }
    int mine() const { return link->client()->localActor(); }
    // Builds an avatar from the body prefab and gives it its view id and owner before the step, so
    // its first stepped frame already knows whose it is. A PhotonView or Player the prefab brings
    // along is reused and not doubled. The callers' ids are the actor number times 1000 plus 1,
    // for example 2001 for actor 2.
    Player* avatar(int id, int owner, const char* code, engine::Vector3 at) {
        auto prefab = engine::Resources::load<engine::Prefab>(std::string("PlayerBody/") + code);
        engine::GameObject* g = engine::instantiate(*prefab, at, engine::Quaternion::identity());
        auto* view = g->getComponent<PhotonView>() ? g->getComponent<PhotonView>() : g->addComponent<PhotonView>();
        view->assign(id, owner);
        if (!g->getComponent<Player>()) g->addComponent<Player>();
        engine.step(1);
        return g->getComponent<Player>();
    }
    // Another player's avatar as it stands once its name and village data have come.
    Player* other(const char* house, engine::Vector3 at = {3, -2.23f, 0}) {
        const int actor = mine() + 1;
        Player* p = avatar(actor * 1000 + 1, actor, "A5", at);
        // Both calls name the owning actor as sender. DataSet carries the village record, the
        // furniture list and the player's id, in that order; they turn up later on the card as
        // GetItem, house_Items and PlayID.
        p->remoteCall("SetName", {std::string("阿乙"), std::string("m_skin_1")}, actor);
        p->remoteCall("DataSet",
                      {std::string("{\"mi_house\":\"") + house + "\"}",
                       std::string("[{\"mhi_code\":\"StoneTable\",\"mhi_pos\":\"0, -2.35, 0\"}]"), std::string("2002")},
                      actor);
        return p;
    }
    void press(engine::GameObject& at, bool down) {
        engine::Vector2 p;
        // A failed ASSERT in a helper leaves this helper and not the test, which goes on with the
        // next line.
        ASSERT_TRUE(engine::ScriptedInput::screenPoint(at, p));
        engine::Input::setMouse(p, down, false, false);
        engine::Input::nextFrame();
        engine.step(1);
    }
    // The pointer comes over the object first, so that the press drags nothing.
    void tap(engine::GameObject& at) {
        press(at, false);
        press(at, true);
        press(at, false);
        // The release is an edge of that one frame only.
        engine::Input::nextFrame();
        engine.step(1);
    }
    // Destruction is deferred, so a card on its way out may still be referenced by UI; it counts
    // as closed here.
    PlayerUI* card() {
        engine::GameObject* g = PlayerUI::UI.get();
        return g && !g->isBeingDestroyed() ? g->getComponent<PlayerUI>() : nullptr;
    }
    static bool mask() { return engine::GameObject::find("BlackMask")->getComponent<engine::Image>()->enabled(); }
    engine::Transform* camera() { return engine::Camera::main()->transform(); }
    // Live objects of this name anywhere in the scene.
    int countNamed(const std::string& name) {
        int n = 0;
        // Walks the whole tree from each root, because find gives one object and cannot show a
        // duplicate.
        std::function<void(engine::Transform&)> visit = [&](engine::Transform& t) {
            n += t.gameObject()->name() == name && !t.gameObject()->isBeingDestroyed();
            for (engine::Transform* child : t.children()) visit(*child);
        };
        for (engine::GameObject* root : engine.rootObjects()) visit(*root->transform());
        return n;
    }
    std::string log;
};

TEST_F(VillageCardTest, TappingAnotherPlayersAvatarOpensOneCardWithItsDataAndDraggingClosesIt) {
    Player* me = avatar(mine() * 1000 + 1, mine(), "A1", {-1.28f, -2.23f, 0});
    camera()->setPosition({-1.28f, 1, -10});
    tap(*me->gameObject());
    EXPECT_EQ(card(), nullptr) << "the own avatar opens no card";

    Player* them = other("House_LV2", {0.5f, -2.23f, 0});
    tap(*them->gameObject());
    PlayerUI* ui = card();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->m_name, "阿乙");
    EXPECT_EQ(ui->m_img, "A5");
    EXPECT_EQ(ui->PlayID, "2002");
    EXPECT_EQ(ui->NuruSkin, "m_skin_1");
    ASSERT_TRUE(ui->GetItem.has_value());
    EXPECT_EQ(ui->GetItem->mi_house, "House_LV2");
    ASSERT_EQ(ui->house_Items.size(), 1u);
    const engine::Vector3 at = them->transform()->position() + engine::Vector3{0.7f, 0.2f, 0};
    EXPECT_NEAR(ui->transform()->position().x, at.x, 1e-4);
    EXPECT_NEAR(ui->transform()->position().y, at.y, 1e-4);
    engine.step(15);
    EXPECT_NEAR(ui->transform()->localScale().x, 1, 1e-4) << "grown in 0.15 s";
    EXPECT_EQ(textAt(*ui->gameObject(), "card/Name"), "阿乙");

    // A second card while one is open is discarded; the first stays.
    engine.step(20);  // past the tap shake
    tap(*them->gameObject());
    EXPECT_EQ(card(), ui);
    EXPECT_NE(log.find("DesUI"), std::string::npos);
    engine.step(1);
    EXPECT_EQ(countNamed("PlayerUI(Clone)"), 1);

    // A slow drag keeps it, a drag of 0.3 in one frame closes it.
    engine::Input::setMouse({360, 900}, false, false, false);
    engine::Input::nextFrame();
    engine.step(1);
    engine::Input::setMouse({360, 900}, true, false, false);
    engine::Input::nextFrame();
    engine.step(1);
    // At ten pixels a unit this move is 0.2 and keeps the card, while the next, from 362 to 365,
    // is 0.3.
    engine::Input::setMouse({362, 900}, true, false, false);
    engine::Input::nextFrame();
    engine.step(1);
    EXPECT_EQ(card(), ui);
    engine::Input::setMouse({365, 900}, true, false, false);
    engine::Input::nextFrame();
    engine.step(1);
    EXPECT_EQ(card(), nullptr);
    engine::Input::setMouse({365, 900}, false, false, false);
    engine::Input::nextFrame();
}

TEST_F(VillageCardTest, AVisitBuildsTheOtherPlayersHouseOnTheFarStreetAndAVisitAgainRebuildsIt) {
    Player* me = avatar(mine() * 1000 + 1, mine(), "A1", {-1.28f, -2.23f, 0});
    me->MoveSPeed = 0;  // stands where it is put
    auto* street = engine::GameObject::find("SceneMove")->getComponent<SceneMove>();
    auto* fade = engine::GameObject::find("TransitionsMask")->getComponent<engine::Image>();
    Player* them = other("House_LV2");
    // The second round starts with the first visit's house still standing, so a single child under
    // AnotherHomePos shows that it was replaced and not added to. Position, camera and mode are
    // put back by hand because the visit leaves all three at the far street.
    for (int visit = 0; visit < 2; ++visit) {
        me->transform()->setPosition({2, -2.23f, 0});
        camera()->setPosition({2, 1, -10});
        street->moveMode = SceneMove::MoveMode::Street;
        them->GetHit();
        engine.step(1);
        ASSERT_NE(card(), nullptr);
        card()->LookHouse();
        engine.step(1);
        EXPECT_EQ(card(), nullptr) << "the card goes with its use";
        EXPECT_EQ(textAt(*engine::GameObject::find("PlayerInfo"), "HomeText"), "阿乙的家");
        auto* head = engine::GameObject::find("PlayerInfo")->transform()->find("HomeText/Image/ImgCode");
        ASSERT_TRUE(head->gameObject()->getComponent<engine::Image>()->sprite);
        EXPECT_EQ(head->gameObject()->getComponent<engine::Image>()->sprite->path, "HeadImg/A5");
        engine.step(15);
        // After about a quarter second the mask is darkening but the mode is still Street; the
        // change to AnotherHome shows in the checks after the next 30 frames.
        EXPECT_GT(fade->color.a, 0.2f) << "darkening";
        EXPECT_EQ(street->moveMode, SceneMove::MoveMode::Street);
        engine.step(30);
        EXPECT_EQ(childNames(engine::GameObject::find("AnotherHomePos")),
                  (std::vector<std::string>{"House_LV2(Clone)"}));
        auto* home = engine::GameObject::find("AnotherHomePos")
                         ->transform()
                         ->child(0)
                         ->gameObject()
                         ->getComponent<NuTripe::Home>();
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->GetMode, NuTripe::PlayerRoom::Mode::AnotherRoom);
        EXPECT_EQ(home->NuruSkin, "m_skin_1");
        ASSERT_EQ(home->house_Items.size(), 1u);
        EXPECT_EQ(home->house_Items[0].mhi_code, "StoneTable");
        EXPECT_EQ(me->transform()->position(), (engine::Vector3{104, -2.23f, 0}));
        EXPECT_EQ(street->moveMode, SceneMove::MoveMode::AnotherHome);
        EXPECT_EQ(camera()->position(), (engine::Vector3{108.91f, 1, -10}));
        engine.step(40);
        EXPECT_NEAR(fade->color.a, 0, 1e-3);
    }

    // Without the other player's village data, or with a house no template has: no visit.
    for (const char* house : {"", "House_LV9"}) {
        Player* stranger = other(house, {6, -2.23f, 0});
        if (!*house) stranger->m_itemdata.reset();
        me->transform()->setPosition({2, -2.23f, 0});
        stranger->GetHit();
        engine.step(1);
        ASSERT_NE(card(), nullptr);
        card()->LookHouse();
        engine.step(80);
        EXPECT_EQ(card(), nullptr);
        // The two cases differ: without data nothing is touched and the house of the last visit
        // stays, while House_LV9 clears the old house and puts nothing in its place. The empty
        // case has to run first, as it expects House_LV2 to be there still.
        EXPECT_EQ(childNames(engine::GameObject::find("AnotherHomePos")),
                  (std::vector<std::string>{*house ? std::vector<std::string>{}
                                                   : std::vector<std::string>{"House_LV2(Clone)"}}))
            << house;
        engine.destroyImmediate(stranger->gameObject());
    }
}

TEST_F(VillageCardTest, TheFriendControlOpensTheFriendListSearchingThePlayersId) {
    avatar(mine() * 1000 + 1, mine(), "A1", {-1.28f, -2.23f, 0});
    Player* them = other("House_LV2");
    for (int round = 0; round < 2; ++round) {
        them->GetHit();
        engine.step(1);
        ASSERT_NE(card(), nullptr);
        card()->AddFriend();
        engine.step(2);
        EXPECT_EQ(card(), nullptr);
        EXPECT_EQ(countNamed("UI_FriendList(Clone)"), 1) << "an open list is searched as it is";
        auto searches = sent(E::GetMemberData2, round + 1);
        // Each use of the control sends one more search, so round 0 expects 1 and round 1 expects
        // 2, although the list itself is opened once and reused.
        ASSERT_EQ(searches.size(), static_cast<std::size_t>(round + 1));
        EXPECT_EQ(std::get<std::string>(searches.back()), "2002");
    }
}

// Pairs a stall's scene object with the name its panel has once instantiated, which ends in
// "(Clone)".
struct StallCase {
    const char* stall;
    const char* panel;
};

TEST_F(VillageCardTest, EachStallOffersItsDoorToTheOwnAvatarAndOpensItsPanelOnce) {
    Player* me = avatar(mine() * 1000 + 1, mine(), "A1", {-1.28f, -2.23f, 0});
    for (const StallCase c :
         {StallCase{"Stall_Shop", "GroceriesShop(Clone)"}, StallCase{"Stall_Exchange", "NuSun_Shop(Clone)"},
          StallCase{"Stall_Molding", "MoldingShop(Clone)"}}) {
        SCOPED_TRACE(c.stall);
        const float x = engine::GameObject::find(c.stall)->transform()->position().x;
        camera()->setPosition({x, 1, -10});
        me->transform()->setPosition({x, -2.23f, 0});
        engine.step(3);
        ASSERT_TRUE(me->Door->activeSelf()) << "the door marker shows at the stall";
        me->CallEnterDoor();
        engine.step(1);
        engine::GameObject* panel = engine::GameObject::find(c.panel);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->transform()->parent()->gameObject()->name(), "Canvas");
        EXPECT_TRUE(mask());
        me->CallEnterDoor();
        engine.step(1);
        EXPECT_EQ(countNamed(c.panel), 1) << "an open panel is not opened again";

        panel->getComponent<lerp_move_ani_public>()->CloseButPro();
        // The mask goes at once, before the panel does; the panel itself is looked for after
        // another 120 frames, two seconds.
        EXPECT_FALSE(mask()) << "its closing lifts the mask";
        engine.step(120);
        EXPECT_EQ(engine::GameObject::find(c.panel), nullptr);
        me->CallEnterDoor();
        engine.step(1);
        ASSERT_NE(engine::GameObject::find(c.panel), nullptr) << "a closed panel opens anew";
        // Destroying the panel outright skips CloseButPro, so the mask is lifted by hand; left on,
        // it would carry over into the next stall's round.
        engine.destroyImmediate(engine::GameObject::find(c.panel));
        NuTripe::RayCastCheck::CloseScreenMask();

        // Walking off the stall takes the door away.
        camera()->setPosition({x - 1.5f, 1, -10});
        me->transform()->setPosition({x - 1.5f, -2.23f, 0});
        engine.step(3);
        EXPECT_FALSE(me->Door->activeSelf());
        EXPECT_FALSE(me->Event);
    }
}

TEST_F(VillageCardTest, ABagButtonInTheVillageTakesAnUnattachedUsePropAsItsManager) {
    // The round without the bar comes first. There the icon has to end up with a NuTripe::UseProp
    // as its manager; once an object named ui_prop_manageer exists, it must not.
    for (bool bar : {false, true}) {
        SCOPED_TRACE(bar);
        engine::GameObject* manager = bar ? engine::GameObject::create("ui_prop_manageer") : nullptr;
        engine::GameObject* button = engine::GameObject::create("prop_1_50");
        auto* use = engine::GameObject::create("icon", button->transform())->addComponent<use_prop>();
        engine.step(1);
        EXPECT_EQ(dynamic_cast<NuTripe::UseProp*>(use->managerPlaceholder.get()) != nullptr, !bar);
        // With the bar the placeholder may be empty, so it is checked before use; the one made in
        // the village belongs to no game object.
        if (use->managerPlaceholder) {
            EXPECT_EQ(use->managerPlaceholder->gameObject(), nullptr) << "unattached";
        }
        engine.destroyImmediate(button);
        if (manager) engine.destroyImmediate(manager);
    }
}

}  // namespace

namespace {

TEST_F(VillageCardTest, ASpeechBubbleWrapsAtTwoHundredRisesAStepALineAndReadsRightWayRoundWhenTheSpeakerTurns) {
    // Line counts of texts need the font.
    engine::Text::setDefaultFont(engine::Font::open(engine::Font::defaultPath));
    Player* me = avatar(mine() * 1000 + 1, mine(), "A1", {0, -2.23f, 0});
    me->MoveSPeed = 0;
    struct Case {
        std::string text;
        int lines;
    };
    // One character fits on a line, while the 17 characters of the second text need three at the
    // wrap width.
    for (const Case& c : {Case{"嗨", 1}, Case{"今天天氣很好，大家一起去田裡看看吧", 3}}) {
        SCOPED_TRACE(c.text);
        me->SendText({0, -0.9f, 0}, c.text, me->PV->ViewID);
        engine::Transform* bubble = me->transform()->find("Message(Clone)");
        ASSERT_NE(bubble, nullptr);
        engine.step(1);
        auto* message = bubble->gameObject()->getComponent<NuTripe::Message>();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->lines(), c.lines);
        // Each line lifts the bubble by 0.125 above -0.9: one line puts it at -0.775, three lines
        // at -0.525.
        EXPECT_NEAR(bubble->position().y, -0.9f + 0.125f * c.lines, 1e-4);
        auto* text = dynamic_cast<engine::RectTransform*>(bubble->find("bubble/Text"));
        if (c.lines > 1)
            EXPECT_EQ(text->sizeDelta().x, NuTripe::Message::kWrapWidth);
        else
            EXPECT_LT(text->sizeDelta().x, NuTripe::Message::kWrapWidth);
        // The speaker turns: the bubble keeps its size and reads the same way.
        const engine::Vector3 s = me->transform()->localScale();
        me->transform()->setLocalScale({-s.x, s.y, s.z});
        engine.step(1);
        // A child inherits its parent's mirroring, so the bubble takes the speaker's new sign and
        // the two cancel: a speaker turned from 1 to -1 gets a bubble at -kScale, which reads
        // forwards. The turn is not undone, so each round reads the scale anew.
        EXPECT_FLOAT_EQ(bubble->localScale().x, (s.x < 0 ? 1 : -1) * NuTripe::Message::kScale);
        EXPECT_FLOAT_EQ(bubble->localScale().y, NuTripe::Message::kScale);
        engine.destroyImmediate(bubble->gameObject());
    }
    // The default font is static and would otherwise reach later tests.
    engine::Text::setDefaultFont(nullptr);
}

}  // namespace

namespace {

TEST_F(VillageCardTest, TheMarketControlGlidesTheStreetToTheStallsInHalfASecondEasingOut) {
    camera()->setPosition({0, 1, -10});
    engine::GameObject::find("stalls_button")->getComponent<engine::Button>()->onClick.invoke();
    const float goal = engine::GameObject::find("Street/Stall_Exchange")->transform()->position().x;
    engine.step(15);
    // At 60 frames a second these 15 frames are half of the glide. Even motion from 0 would be at
    // goal / 2 there, so half a unit beyond it shows the faster start.
    EXPECT_GT(camera()->position().x, goal * 0.5f + 0.5f) << "past halfway at a quarter second (ease out)";
    EXPECT_LT(camera()->position().x, goal);
    // Brings the total to 35 frames, five more than the half second needs.
    engine.step(20);
    EXPECT_NEAR(camera()->position().x, goal, 1e-3);
    EXPECT_EQ(camera()->position().y, 1);
}

}  // namespace
