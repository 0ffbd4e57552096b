/*
 * Plays one long session of two players against a running game server. The game itself runs in the
 * engine, while the second player acts by hand through a bare messaging client whose recorder
 * keeps the events, objects and remote calls that reach it. The play helper pumps the game's
 * frames and services the second client in each of them, so both sides move on while a condition
 * is awaited. The steps build on one another: the furniture check needs the entered house, and the
 * visit needs the data that the second player sent earlier. An avatar's view id is the name by
 * which either side recognises it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/draw/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "model/JsonReader.h"
#include "model/Member_House_Item.h"
#include "model/Member_Item.h"
#include "model/TransferInfo.h"
#include "net/PhotonView.h"
#include "platform/SecureRandom.h"
#include "social/ChatBox.h"
#include "social/InsYourPlayer.h"
#include "social/NuTripe_CanvasEvent.h"
#include "social/NuTripe_GetPlayerData.h"
#include "social/NuTripe_HomeClose.h"
#include "social/NuTripe_Player.h"
#include "social/NuTripe_PlayerRoom.h"
#include "social/NuTripe_PlayerUI.h"
#include "social/SceneMove.h"
#include "tests/farm/RoundTripFixture.h"
#include "tests/server/MessagingTestbed.h"

namespace {

using farmtest::E;
using NuTripe::Player;
using platform::RemoteCallTarget;

// Another player of the village on a bare messaging client: it logs in as the game does and
// makes its avatar and remote calls by hand.
class Villager {
public:
    Villager(const server::GameServer& server, const std::string& appId)
        : peer_(server.messagingPort(), server.publicKey(), 3000, appId) {}

    platform::MessagingClient& client() { return peer_.client; }
    testbed::Recorder& recorder() { return peer_.recorder; }
    void service() { peer_.client.service(); }
    // Sends an event and returns the answer that carries the same code. The answers already
    // recorded are counted first, so an older one cannot be taken for the new one. If nothing
    // arrives in time, the result is a default payload and not an error.
    platform::EventPayload request(E event, const platform::EventPayload& payload) {
        const std::size_t before = heard(event).size();
        peer_.client.raiseEvent(static_cast<std::uint8_t>(event), payload, {platform::Receivers::All, {0}, true});
        waitFor([&] { return heard(event).size() > before; });
        auto all = heard(event);
        return all.size() > before ? all.back() : platform::EventPayload();
    }
    // Gives back copies in the recorder's order, so the result stays usable while further
    // servicing adds events to the recorder.
    std::vector<platform::EventPayload> heard(E event) {
        std::vector<platform::EventPayload> out;
        for (const auto& e : peer_.recorder.events)
            if (e.code == static_cast<std::uint8_t>(event)) out.push_back(e.payload);
        return out;
    }
    // Goes from connection to room to member data, each step waiting for the one before it, and
    // stops with false at the first that fails. The token is the one handed out when the member
    // was created. On success the member field holds the server's record.
    bool enterVillage(const std::string& token) {
        peer_.client.connectUsingSettings();
        if (!waitFor([&] { return peer_.client.state() == platform::ClientState::ConnectedToMaster; })) return false;
        platform::RoomOptions options;
        options.plugins = {QelPhoton_Manager::kPluginName};
        peer_.client.joinOrCreateRoom(QelPhoton_Manager::kVillageRoom, options);
        if (!waitFor([&] { return peer_.recorder.count("joined") > 0; })) return false;
        auto answer = request(E::GetMemberData, token);
        TransferInfo envelope;
        std::vector<std::string> errors;
        // The answer is JSON in two layers: an envelope whose data list holds the member record as
        // another JSON text. A payload that is not a string gives null here, and the next test
        // then returns before anything is read; an envelope without exactly one entry is refused
        // too.
        const auto* text = std::get_if<std::string>(&answer);
        if (!text || !JsonReader::read(*text, envelope, errors).record || envelope.data.size() != 1) return false;
        return JsonReader::read(envelope.data[0], member, errors).record;
    }
    // Services this client for up to five seconds of real time and tests the condition after each
    // round, so it sees messages that have just been handled. The game's frames do not advance
    // here; a condition that depends on the game has to be awaited with play.
    bool waitFor(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            service();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // Filled by enterVillage. The test later takes the gu_id and mbr_id it sends for this player
    // from here.
    Member_DataInfo member;

private:
    testbed::TestClient peer_;
};

// Adds the second player to the round trip fixture. Helpers that look things up return null or a
// marker text when there is nothing, so they can be polled inside a wait.
class VillageEndToEnd : public farmtest::RoundTripTest {
protected:
    // Runs game frames until the condition holds or the frames run out; at a sixtieth of a second
    // each, the default 2000 come to about 33 seconds. The villager is serviced once a frame, and
    // the null test lets the same helper be used before anyone has joined.
    bool play(const std::function<bool()>& done, int maxFrames = 2000) {
        return testsupport::pumpInRealTime(eng, done, maxFrames, 1.0 / 60, [this] {
            if (villager) villager->service();
        });
    }
    // Creates a guest member through the game's own link, then lets a separate client enter the
    // village with that member's token. The reference points into the villager field, so a second
    // call would replace the object and leave the earlier reference dangling. EXPECT is used
    // because ASSERT cannot return from a function with a result.
    Villager& addVillager(const std::string& alias) {
        Member_DataInfo guest;
        guest.mbr_alias = alias;
        guest.mbr_sys_img = "A5";
        guest.login_method = Member_DataInfo::getLoginMethod_Value(Member_DataInfo::Enum_LoginMethod::Guest);
        std::string token;
        EXPECT_TRUE(link->GetMemberToken(Enum_ApiCode::MemberCreate, guest, token)) << token;
        villager = std::make_unique<Villager>(*server, platform::Services::current().settings.messagingAppId());
        EXPECT_TRUE(villager->enterVillage(token));
        return *villager;
    }
    // The game's copy of the villager's avatar.
    Player* copyOf(int id) {
        // Looked up afresh on each call because the view comes and goes with the other player.
        // Null therefore serves two waits: for the avatar to appear, and at the end for it to be
        // gone.
        PhotonView* view = PhotonView::find(id);
        return view ? view->getComponent<Player>() : nullptr;
    }
    // A missing player or label becomes a text that no name equals, so a wait goes on and a
    // comparison fails readably, with no null pointer followed.
    static std::string label(Player* p) { return p && p->GetName ? p->GetName->text : std::string("<no label>"); }

    std::unique_ptr<Villager> villager;
};

TEST_F(VillageEndToEnd, TwoPlayersMeetTalkAndShareTheirDataWhileAForgedNameIsIgnored) {
    enter(Enum_ApiCode::MemberCreate);
    // An ASSERT that fails inside a helper leaves only that helper, so the test has to ask for the
    // failure and stop by itself.
    ASSERT_FALSE(HasFatalFailure());
    enterFarm();
    ASSERT_FALSE(HasFatalFailure());

    // The farm's village control: the village scene, the village room, the own avatar and data.
    engine::GameObject* control = engine::GameObject::find("nutribe_button");
    ASSERT_NE(control, nullptr);
    // Calls the button's handlers directly; no pointer or screen position is involved.
    control->getComponent<engine::Button>()->onClick.invoke();
    // The avatar and the member's records are awaited together under a larger limit of 10000
    // frames. On a timeout the message prints the scene, the room and each record's presence,
    // which shows how far the entry got.
    ASSERT_TRUE(play([&] { return Player::GetPlayer && NuTripe::GetPlayerData::allInMemory(); }, 10000))
        << eng.scenes().activeSceneName() << " room " << link->client()->roomName() << " avatar "
        << (Player::GetPlayer ? "yes" : "no") << " item " << NuTripe::GetPlayerData::M_Item.has_value() << " houses "
        << NuTripe::GetPlayerData::M_HouseSkin.has_value() << " furniture "
        << NuTripe::GetPlayerData::M_House_Items.has_value();
    EXPECT_EQ(eng.scenes().activeSceneName(), "NuTribe");
    EXPECT_EQ(link->client()->roomName(), "NuTribe");
    Player* me = Player::GetPlayer.get();
    EXPECT_EQ(label(me), link->CurrentMemberData.mbr_alias);
    // The x scale is negative: the figure is mirrored, with the same size on all three axes.
    EXPECT_EQ(me->transform()->localScale(), (engine::Vector3{-0.21739f, 0.21739f, 0.21739f}));
    EXPECT_NE(me->Door.get(), nullptr);
    EXPECT_EQ(NuTripe::GetPlayerData::M_Item->mi_house, "House_LV1");

    // The game walks to its house, enters, moves a piece and leaves: the server keeps the place.
    auto* street = engine::GameObject::find("SceneMove")->getComponent<SceneMove>();
    // Moving the camera stands in for dragging the street, and the avatar walks after it. An x of
    // 4.5 takes it as far as its own house.
    engine::Camera::main()->transform()->setPosition({4.5f, 1, -10});
    // Entering needs the door event as well as the visible marker, so both are awaited before
    // CallEnterDoor.
    ASSERT_TRUE(play([&] { return me->Event != nullptr && me->Door->activeSelf(); }));
    me->CallEnterDoor();
    ASSERT_TRUE(play([] { return NuTripe::PlayerRoom::m_PlayerRoom.get() != nullptr; }));
    engine::Transform* own = NuTripe::PlayerRoom::m_PlayerRoom->transform();
    // Only children tagged as furniture are counted. The four pieces match the four records
    // expected from the server further down.
    ASSERT_EQ(std::count_if(own->children().begin(), own->children().end(),
                            [](engine::Transform* c) { return c->gameObject()->compareTag("Furniture"); }),
              4);
    engine::Transform* moved = own->find("StoneChair(Clone)");
    ASSERT_NE(moved, nullptr);
    // The place is set relative to the room, which is also the form in which it is expected back:
    // local -1.5, 0.75, 0 becomes the text "-1.5,0.75,0".
    moved->setLocalPosition({-1.5f, 0.75f, 0});
    engine::GameObject::find("HomeClose")->getComponent<NuTripe::HomeClose>()->CLoseHome();
    ASSERT_TRUE(play([&] { return street->moveMode == SceneMove::MoveMode::Street; }));
    // The game's own copy is dropped before asking again. The wait can then end only when a fresh
    // list has been stored, so the position checked below is the one the server kept.
    NuTripe::GetPlayerData::M_House_Items.reset();
    link->GetMemberHouseItem();
    ASSERT_TRUE(play([] { return NuTripe::GetPlayerData::M_House_Items.has_value(); }));
    ASSERT_EQ(NuTripe::GetPlayerData::M_House_Items->size(), 4u);
    EXPECT_EQ(NuTripe::GetPlayerData::M_House_Items->at(0).mhi_pos, "-1.5,0.75,0");

    // B enters the same room: it sees the game's avatar and is told its name and data.
    Villager& b = addVillager("阿乙");
    ASSERT_FALSE(HasFatalFailure());
    // On B's side there is no Player object for the game's avatar, only recorded calls and
    // creations, so this id is what ties them to it.
    const int mine = me->PV->ViewID;
    // The name and the data may come in either order, and some calls may have been recorded
    // already while B was entering. Searching the whole record each time covers both cases.
    ASSERT_TRUE(play([&] {
        const auto& calls = b.recorder().calls;
        const bool named = std::any_of(calls.begin(), calls.end(),
                                       [&](const auto& c) { return c.object == mine && c.method == "SetName"; });
        const bool data = std::any_of(calls.begin(), calls.end(),
                                      [&](const auto& c) { return c.object == mine && c.method == "DataSet"; });
        return named && data;
    }));
    EXPECT_TRUE(std::any_of(b.recorder().created.begin(), b.recorder().created.end(),
                            [&](const auto& o) { return o.id == mine && o.resourcePath == "PlayerBody/A0"; }));

    // B's avatar, name, data and speech reach the game.
    const auto avatar = b.client().instantiate("PlayerBody/A5", {3, -2.23f, 0});
    ASSERT_TRUE(avatar);
    Member_Item item;
    item.mbr_gu_id = b.member.gu_id;
    item.mi_house = "House_LV2";
    item.mi_wood = 12;
    Member_House_Item chair;
    chair.mbr_gu_id = b.member.gu_id;
    chair.mhi_code = "StoneChair";
    chair.mhi_pos = "1.5,-2,0";
    // The name goes to the others only, whereas the data and the speech below go to all. The
    // arguments are positional: name first, then skin.
    b.client().remoteCall(avatar->id, "SetName", RemoteCallTarget::Others,
                          {std::string("阿乙"), std::string("m_skin_0")});
    // The order is fixed: the item record as JSON, the furniture as text, then the member id.
    b.client().remoteCall(
        avatar->id, "DataSet", RemoteCallTarget::All,
        {JsonWriter::write(item), NuTripe::GetPlayerData::furnitureText({chair}), std::string(b.member.mbr_id)});
    // Three coordinates for the bubble come first, then the text, then the avatar's id, cast to a
    // double like the other numbers.
    b.client().remoteCall(avatar->id, "SendText", RemoteCallTarget::All,
                          {3.0, -0.9, 0.0, std::string("大家好"), static_cast<double>(avatar->id)});
    b.service();
    // The calls take effect over several frames, so all the results are awaited at once. The copy
    // is tested first because it is null until the avatar has been created in the game.
    ASSERT_TRUE(play([&] {
        Player* copy = copyOf(avatar->id);
        return copy && label(copy) == "阿乙" && copy->m_itemdata && copy->transform()->find("Message(Clone)");
    }));
    Player* copy = copyOf(avatar->id);
    EXPECT_EQ(copy->gameObject()->name(), "A5(Clone)");
    EXPECT_EQ(copy->m_itemdata->mi_house, "House_LV2");
    ASSERT_EQ(copy->m_houseitem.size(), 1u);
    EXPECT_EQ(copy->m_houseitem[0].mhi_pos, "1.5,-2,0");
    auto* bubble = copy->transform()->find("Message(Clone)")->gameObject()->getComponentInChildren<engine::Text>();
    EXPECT_EQ(bubble->text, "大家好");

    // The game speaks: B hears it on the game's avatar.
    auto* say = engine::GameObject::find("SayInput")->getComponent<engine::InputField>();
    say->setText("你好阿乙");
    engine::GameObject::find("Canvas")->getComponent<NuTripe::CanvasEvent>()->ClickSendMessage();
    // Sending empties the input field at once, without waiting for a frame.
    EXPECT_EQ(say->text, "");
    ASSERT_TRUE(play([&] {
        const auto& calls = b.recorder().calls;
        return std::any_of(calls.begin(), calls.end(), [&](const auto& c) {
            // The text is argument 3, after the three coordinates. Object and method are compared
            // first, since other calls may hold fewer arguments or another type there, and
            // std::get throws on the wrong type.
            return c.object == mine && c.method == "SendText" && std::get<std::string>(c.arguments[3]) == "你好阿乙";
        });
    }));

    // A forged name on B's avatar from the game's client goes nowhere.
    link->client()->remoteCall(avatar->id, "SetName", RemoteCallTarget::All,
                               {std::string("冒名"), std::string("m_skin_0")});
    // The condition never holds, so this simply runs 30 frames, half a second, in which the forged
    // call could have arrived. The result is false by design and is not looked at.
    play([] { return false; }, 30);
    EXPECT_EQ(label(copyOf(avatar->id)), "阿乙");
    // The call was addressed to all, so B's recorder would show it had it been passed on.
    EXPECT_TRUE(std::none_of(b.recorder().calls.begin(), b.recorder().calls.end(), [&](const auto& c) {
        return c.method == "SetName" && std::get<std::string>(c.arguments[0]) == "冒名";
    }));

    // Each side sees the other walk where it went: B's avatar glides to where B put it, and the
    // game's avatar, walking after the dragged street, is followed on B's side.
    b.client().remoteCall(avatar->id, "SyncPos", RemoteCallTarget::Others, {7.0, -2.23, 0.0});
    b.service();
    // A glide is compared with a tolerance of 0.01, as it need not have landed exactly on 7.
    ASSERT_TRUE(play([&] { return std::fabs(copyOf(avatar->id)->transform()->position().x - 7) < 0.01f; }));
    engine::Camera::main()->transform()->setPosition({1.5f, 1, -10});  // short of the own house
    // The exact comparison relies on the walk ending on the target itself; 1.5 has an exact float
    // value.
    ASSERT_TRUE(play([&] { return me->transform()->position().x == 1.5f; }, 4000));
    // Scans all the calls and keeps the last x that the game sent for its avatar. The start value
    // of -100 is far from the target, so the wait below cannot end before a position has been
    // sent.
    auto lastSentX = [&] {
        double x = -100;
        for (const auto& c : b.recorder().calls)
            if (c.object == mine && c.method == "SyncPos") x = std::get<double>(c.arguments[0]);
        return x;
    };
    // Waited for separately, because reaching the place in the game does not mean that the final
    // position has already got to B.
    ASSERT_TRUE(play([&] { return std::fabs(lastSentX() - 1.5) < 1e-4; })) << lastSentX();

    // The game visits B's house from B's card, walks to it and enters: B's furniture is there.
    copy->GetHit();
    ASSERT_TRUE(play([] { return NuTripe::PlayerUI::UI.get() != nullptr; }));
    // The card's house button moves the game to the street of the player whose card is open.
    NuTripe::PlayerUI::UI->getComponent<NuTripe::PlayerUI>()->LookHouse();
    ASSERT_TRUE(play([&] { return street->moveMode == SceneMove::MoveMode::AnotherHome; }));
    engine::Transform* visited = engine::GameObject::find("AnotherHomePos")->transform();
    // Exactly one house may stand there, and its kind comes from the item record B sent, not from
    // the game's own House_LV1.
    ASSERT_EQ(visited->childCount(), 1);
    EXPECT_EQ(visited->child(0)->gameObject()->name(), "House_LV2(Clone)");
    // The avatar walks from the street's start to the house, where its door marker shows.
    ASSERT_TRUE(play([&] { return me->Event != nullptr && me->Door->activeSelf(); }))
        << "the own avatar at " << me->transform()->position().x << " of the visited street";
    me->CallEnterDoor();
    ASSERT_TRUE(play([] { return NuTripe::PlayerRoom::m_PlayerRoom.get() != nullptr; }));
    NuTripe::PlayerRoom* room = NuTripe::PlayerRoom::m_PlayerRoom.get();
    // The mode tells a visited room from the own one, and with it whose furniture is laid out.
    EXPECT_EQ(room->RoomMode, NuTripe::PlayerRoom::Mode::AnotherRoom);
    EXPECT_EQ(room->HouseCode, "House_LV2");
    std::vector<engine::GameObject*> pieces;
    for (engine::Transform* child : room->transform()->children())
        if (child->gameObject()->compareTag("Furniture")) pieces.push_back(child->gameObject());
    // One piece is B's list; the game's own house has four, so a mix-up of the two would show in
    // this count.
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0]->name(), "StoneChair(Clone)");
    const engine::Vector3 at = pieces[0]->transform()->localPosition();
    // The coordinates have been through text and back to floats, hence a small tolerance.
    EXPECT_NEAR(at.x, 1.5f, 1e-4);
    EXPECT_NEAR(at.y, -2, 1e-4);
    // Leaving brings the game back to B's street.
    engine::GameObject::find("HomeClose")->getComponent<NuTripe::HomeClose>()->CLoseHome();
    // Leaving a visited house leads back to the visited street, whereas leaving the own house
    // earlier led to Street mode.
    ASSERT_TRUE(play([&] { return street->moveMode == SceneMove::MoveMode::AnotherHome; }));
    EXPECT_EQ(NuTripe::PlayerRoom::m_PlayerRoom.get(), nullptr);

    // B leaves: its avatar goes from the game's street.
    b.client().leaveRoom(false);
    // Nothing is destroyed by hand here: the view has to vanish from the game because its owner
    // left the room.
    ASSERT_TRUE(play([&] { return copyOf(avatar->id) == nullptr; }));
}

}  // namespace
