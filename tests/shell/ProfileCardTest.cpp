// The profile card of a guest who plays, against the local game server: the card's texts,
// the ranking pager, the avatar grid and purchase, the alias purchase with its checks (empty,
// too long, taken, not enough gold, refused upload) and the member id on the clipboard.
#include <filesystem>

#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "model/Member_DataInfo.h"
#include "net/QelPhoton_Manager.h"
#include "platform/SecureRandom.h"
#include "shell/PlayerInfo.h"
#include "tests/shell/LoginFixture.h"
#include "ui/MessageBoxVer002.h"

using Method = Member_DataInfo::Enum_LoginMethod;

namespace {

// Starts a real guest session against the local game server, then drives the PlayerInfo card
// through its own methods and checks the card, the member data and the message boxes. The
// constructor creates the guest, saves its token and lets the connection's events run to the end
// before a card can open. Tests share the link's CurrentMemberData and set coins or ids in it
// directly. Steps that wait for a server answer use pump, while steps that only animate use
// eng.step.
class ProfileCardTest : public logintest::LoginTest {
protected:
    ProfileCardTest() {
        Member_DataInfo guest;
        guest.mbr_alias = "遊客";
        guest.mbr_sys_img = "A0";
        guest.login_method = Member_DataInfo::getLoginMethod_Value(Method::Guest);
        Es2_savelist record;
        // The server returns the new member's token in desc. It is saved before InitConnect, so
        // that the connection finds it in the save store.
        record.QELtoken = webCall(Enum_ApiCode::MemberCreate, guest).desc;
        record.save(platform::Services::current().saveStore);
        link = engine::GameObject::create("PhotonManager")->addComponent<QelPhoton_Manager>();
        // Each success starts the next stage: QelConnect leads to InitData, and InitDataEvent to
        // CheckSysVersion. UpdateDataEvent with any status, or a failure of any event, ends the
        // wait, so a broken start does not hang until the pump gives up.
        link->QelEventCallBack.add([this](Enum_QelEvent e, Enum_EventStatus s, const std::string&) {
            if (e == Enum_QelEvent::UpdateDataEvent || s == Enum_EventStatus::Fail) startUpOver = true;
            if (s != Enum_EventStatus::Success) return;
            if (e == Enum_QelEvent::QelConnect) link->InitData();
            if (e == Enum_QelEvent::InitDataEvent) link->CheckSysVersion();
        });
        link->InitConnect();
        pump([this] { return startUpOver; });
        earth_sql::mbr_gu_id = link->CurrentMemberData.gu_id.toString();
        // The avatars are rendered pictures, as in the game.
        eng.resources() = engine::Resources(NURUFARM_SOURCE_DIR "/assets", NURUFARM_BUILD_DIR "/pictures");
        engine::GameObject* canvas = engine::GameObject::createRect("main_canvas");
        canvas->addComponent<engine::Canvas>();
        // The avatar purchase must also change this picture outside the card, so it exists with a
        // starting texture before the card is used.
        big_head = engine::GameObject::createRect("big_head", canvas->transform());
        big_head->addComponent<engine::RawImage>()->texture = engine::Resources::load<engine::Sprite>("HeadImg/A0");
        eng.step();
    }
    // Checked here because a fatal assertion cannot be used in a constructor. Failing in SetUp
    // also keeps the test body from running without a member.
    void SetUp() override { ASSERT_FALSE(link->CurrentMemberData.gu_id.isEmpty()) << "the guest did not start"; }

    PlayerInfo* openCard() {
        engine::GameObject* g = earth_sql::InsUI("ui/PlayerInfo", true);
        // Frames for the card to start and slide in before a test touches it.
        eng.step(30);
        return g ? g->getComponent<PlayerInfo>() : nullptr;
    }
    // The newest message box's text, or empty.
    std::string boxText(PlayerInfo* card) {
        std::string text;
        // Inactive boxes are included and the last one found wins. confirmBox presses that same
        // last box.
        for (auto* box : card->gameObject()->getComponentsInChildren<MessageBoxVer002>(true)) text = box->ShowText;
        return text;
    }
    void confirmBox(PlayerInfo* card) {
        auto boxes = card->gameObject()->getComponentsInChildren<MessageBoxVer002>(true);
        ASSERT_FALSE(boxes.empty());
        engine::PointerEventData data;
        boxes.back()->ButtonTrigger->onPointer(engine::EventTriggerType::PointerUp, data);
        eng.step();
    }
    void type(PlayerInfo* card, const std::string& alias) {
        card->Name->setText(alias);
        // Setting the text does not send anything; the check is called as the button would call
        // it.
        card->NameCheck();
    }
    Member_DataInfo& member() { return link->CurrentMemberData; }

    QelPhoton_Manager* link = nullptr;
    engine::GameObject* big_head = nullptr;
    bool startUpOver = false;
};

TEST_F(ProfileCardTest, TheCardShowsThePlayerAndSplitsOnlyALongId) {
    member().mbr_id = "NF001234";
    PlayerInfo* card = openCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->name->text, "遊客");
    // An id longer than four characters gets a space after the fourth. "NF12" stays whole and
    // "NF123" becomes "NF12 3".
    EXPECT_EQ(card->ID->text, "ID:NF00 1234");
    EXPECT_EQ(card->LV->text.back(), std::string("級").back());
    EXPECT_EQ(PlayerInfo::idText("NF1"), "ID:NF1");
    EXPECT_EQ(PlayerInfo::idText("NF12"), "ID:NF12");
    EXPECT_EQ(PlayerInfo::idText("NF123"), "ID:NF12 3");
    card->CopyFunction2("");
    // The clipboard gets the plain id, without the "ID:" prefix or the space shown on the card.
    EXPECT_EQ(platform::Services::current().clipboard.text(), "NF001234");
    EXPECT_EQ(platform::Services::current().analytics.journal().calls("logEvent").front().arguments.front(),
              PlayerInfo::kAnalyticsEvent);
}

// The three pages rest at 0, -340 and -680. From 0, a drag of -51 targets -340, the next of -200
// targets -680, another -200 stays there, and 80 goes back to -340.
TEST_F(ProfileCardTest, ThePagerMovesAPageForASwipeOfMoreThanFiftyAndStopsAtTheEnds) {
    PlayerInfo* card = openCard();
    engine::Transform* list = card->GiftPos->transform();
    struct Swipe {
        float dx;
        float target;
    };
    // From the first page a right swipe stays; 50 is not enough; then page by page to the end.
    for (const Swipe& s :
         {Swipe{120, 0}, Swipe{-50, 0}, Swipe{-51, -340}, Swipe{-200, -680}, Swipe{-200, -680}, Swipe{80, -340}}) {
        // The order matters: the touch must begin before the list is moved, since the swipe is the
        // distance between the two calls.
        card->GetTouchDown();
        list->setLocalPosition(list->localPosition() + engine::Vector3{s.dx, 0, 0});
        card->GetTouchUp();
        EXPECT_FLOAT_EQ(card->Target_X, s.target) << s.dx;
        // Lets the list glide to its target, so that the next swipe starts from a resting page.
        eng.step(60);
        EXPECT_NEAR(list->localPosition().x, s.target, 0.5) << s.dx;
    }
    EXPECT_NEAR(list->localPosition().y, PlayerInfo::kListY, 0.01);
    // The table ended on the middle page, where both directions are open.
    EXPECT_TRUE(card->arrow1->activeSelf());
    EXPECT_TRUE(card->arrow2->activeSelf());
    card->GetTouchBut(0);
    eng.step();
    EXPECT_FLOAT_EQ(card->Target_X, 0);
    EXPECT_FALSE(card->arrow1->activeSelf()) << "no way back from the first page";
    // Three presses where two reach the last page; the third must not move the target past -680.
    card->GetTouchBut(1);
    card->GetTouchBut(1);
    card->GetTouchBut(1);
    eng.step();
    EXPECT_FLOAT_EQ(card->Target_X, -680);
    EXPECT_FALSE(card->arrow2->activeSelf());
    card->setTargetPos();
    EXPECT_FLOAT_EQ(card->Target_X, 0);
}

TEST_F(ProfileCardTest, TheGridHoldsEveryAvatarAndTheSocialPictureTakesTheNextSlot) {
    PlayerInfo* card = openCard();
    const std::size_t n = card->sprites.size();
    ASSERT_GE(n, 4u);
    engine::Transform* grid = card->HeadParend->transform();
    engine::Transform* fourth = grid->find(card->sprites[4]->name());
    ASSERT_NE(fourth, nullptr);
    // Tiles stand 68 apart, three to a row, counted from 0. Index 4 is column 4 % 3 = 1 and row 4
    // / 3 = 1, hence 68 and -68.
    EXPECT_EQ(fourth->localPosition(), (engine::Vector3{68, -68, 0}));
    // The scroll range is one tile height for each row below the first. Ten avatars would fill
    // four rows and give 3 * 68 = 204.
    EXPECT_FLOAT_EQ(card->Max_Y - card->Min_Y, 68 * static_cast<float>((n - 1) / 3));

    // The social-network picture cached by an earlier opening.
    member().fb_id = "fb-42";
    const std::string cached = platform::Services::current().folders.persistentDataPath() + "/Pic.png";
    // copy_file throws if the target exists, so this relies on a data folder that holds no Pic.png
    // yet.
    std::filesystem::copy_file(NURUFARM_BUILD_DIR "/pictures/HeadImg/A5.png", cached);
    card->CheckFBImg();
    engine::Transform* fb = grid->find("fb");
    ASSERT_NE(fb, nullptr);
    // The picture takes index n, right after the last avatar. With ten avatars that is column 1,
    // row 3, at 68 and -204.
    EXPECT_EQ(fb->localPosition(),
              (engine::Vector3{68.0f * static_cast<float>(n % 3), -68.0f * static_cast<float>(n / 3), 0}));
    ASSERT_NE(card->fB_Texture, nullptr);
    // Without an account the card adds no such tile.
    const std::size_t tiles = card->HeadParend->transform()->childCount();
    member().fb_id.clear();
    card->CheckFBImg();
    EXPECT_EQ(card->HeadParend->transform()->childCount(), tiles);
}

TEST_F(ProfileCardTest, AnAvatarIsBoughtForFiveGoldOnlyOnceATileIsChosen) {
    PlayerInfo* card = openCard();
    // Exactly the price, so the first purchase leaves 0 and the second one must be turned down.
    member().mbr_gold_coin = 5;
    card->ChangeConfirm();
    eng.step();
    EXPECT_EQ(boxText(card), "") << "nothing chosen, nothing to buy";

    ASSERT_NE(card->HeadParend->transform()->find("A3"), nullptr);
    engine::GameObject* tile = card->HeadParend->transform()->find("A3")->gameObject();
    // Choosing only records the code and moves the selection effect onto the tile; the price is
    // asked by ChangeConfirm.
    card->HeadBut(tile);
    EXPECT_EQ(card->ChooseHeadCode, "A3");
    EXPECT_EQ(card->UI_SelectEffect->transform()->parent(), tile->transform());
    card->ChangeConfirm();
    eng.step();
    EXPECT_EQ(boxText(card), PlayerInfo::kAvatarQuestion);
    EXPECT_EQ(member().mbr_gold_coin, 5) << "not before the confirm";
    confirmBox(card);
    EXPECT_EQ(member().mbr_gold_coin, 0);
    EXPECT_EQ(member().mbr_sys_img, "A3");
    EXPECT_EQ(big_head->getComponent<engine::RawImage>()->texture, card->Image->texture);
    EXPECT_EQ(card->Image->texture->name(), "A3");

    card->HeadBut(card->HeadParend->transform()->find("A4")->gameObject());
    card->ChangeConfirm();
    eng.step();
    EXPECT_EQ(boxText(card), PlayerInfo::kAvatarNoGold);
    EXPECT_EQ(member().mbr_sys_img, "A3");
}

TEST_F(ProfileCardTest, AliasChecksBeforeAndAtTheServer) {
    // A second member on the server who already holds the alias tried below.
    Member_DataInfo other;
    other.mbr_alias = "先來的";
    other.login_method = Member_DataInfo::getLoginMethod_Value(Method::Guest);
    ASSERT_EQ(webCall(Enum_ApiCode::MemberCreate, other).result, "ok");
    PlayerInfo* card = openCard();
    member().mbr_gold_coin = 10;
    // Blanks alone count as empty.
    type(card, "   ");
    eng.step();
    EXPECT_EQ(boxText(card), PlayerInfo::kAliasEmpty);
    type(card, "一二三四五六七八九十");
    eng.step();
    EXPECT_EQ(boxText(card), PlayerInfo::kAliasTooLong) << "ten Chinese characters are 20 Big5 bytes";
    type(card, "先來的");
    // Empty and overlong names are answered by a message box, but a taken name and missing gold by
    // the text beside the field. No pump is needed: the answer is there when NameCheck returns.
    EXPECT_EQ(card->RepeatText->text, PlayerInfo::kAliasTaken);
    // One coin short of the price of 10, with a name of nine characters or 18 Big5 bytes, which is
    // within the length limit.
    member().mbr_gold_coin = 9;
    type(card, "一二三四五六七八九");
    EXPECT_EQ(card->RepeatText->text, PlayerInfo::kAliasNoGold) << "nine characters pass to the server";
    EXPECT_EQ(member().mbr_alias, "遊客");
    EXPECT_EQ(member().mbr_gold_coin, 9);
}

TEST_F(ProfileCardTest, AnAliasIsConfirmedOnlyOnceTheServerTookTheUpload) {
    PlayerInfo* card = openCard();
    // The name shown outside the card. It must follow the new alias once the upload succeeds.
    engine::GameObject* plate =
        engine::GameObject::createRect("user_name", engine::GameObject::find("main_canvas")->transform());
    plate->addComponent<engine::Text>();
    card->NameChange->SwichJumpOut();
    member().mbr_gold_coin = 10;
    type(card, "新名字");
    // ChangeName stays true while the upload is under way, which makes it the flag the pump below
    // waits on.
    EXPECT_TRUE(card->ChangeName);
    EXPECT_TRUE(card->ChangeNameLoading->activeSelf());
    EXPECT_NE(boxText(card), PlayerInfo::kAliasDone) << "not before the upload is answered";
    ASSERT_TRUE(pump([&] { return !card->ChangeName; }));
    EXPECT_EQ(boxText(card), PlayerInfo::kAliasDone);
    EXPECT_FALSE(card->ChangeNameLoading->activeSelf());
    EXPECT_EQ(member().mbr_gold_coin, 0);
    EXPECT_EQ(card->name->text, "新名字");
    EXPECT_EQ(plate->getComponent<engine::Text>()->text, "新名字");
    EXPECT_FALSE(card->NameChange->JumpOut) << "the alias panel closes";
    eng.step();
    EXPECT_TRUE(card->Name->text.empty()) << "and is emptied while put away";

    // The check passes but the server refuses the upload (not this session's member): the
    // coins and the alias come back.
    const Guid own = member().gu_id;
    Guid::parse(platform::SecureRandom::guid(), member().gu_id);
    // If the price were kept after the refusal, 2 coins would remain instead of 12.
    member().mbr_gold_coin = 12;
    card->NameChange->SwichJumpOut();
    type(card, "又一個");
    ASSERT_TRUE(pump([&] { return !card->ChangeName; }));
    EXPECT_EQ(boxText(card), PlayerInfo::kAliasFailed);
    EXPECT_EQ(member().mbr_gold_coin, 12);
    EXPECT_EQ(member().mbr_alias, "新名字");
    EXPECT_EQ(card->name->text, "新名字");
    member().gu_id = own;
}

TEST_F(ProfileCardTest, TheCardSlidesAwayAndIsRemoved) {
    PlayerInfo* card = openCard();
    // The reference turns false once the object is destroyed, so the test can ask about the card
    // without touching a dead pointer.
    engine::Ref<engine::GameObject> held(card->gameObject());
    card->CloseBut();
    // A second press while the card is sliding must not upset the closing.
    card->CloseBut();
    eng.step(60);
    // After 60 frames the card still exists; it must be gone by 120.
    EXPECT_TRUE(held);
    eng.step(60);
    EXPECT_FALSE(held);
}

}  // namespace
