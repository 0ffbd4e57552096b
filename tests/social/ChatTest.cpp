// The public chat: the word filter, the date texts, the small chat box on the farm layout and
// the large chat window.
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "model/Chat_PublicInfo.h"
#include "model/Member_Friend.h"
#include "social/ChatBox.h"
#include "social/OtherSay.h"
#include "social/UI_BigChatBox.h"
#include "social/UI_FriendList.h"
#include "tests/social/SocialFixture.h"
#include "ui/BoxMsgJump.h"

using namespace socialtest;

namespace {

// Checks the chat from its text rules up to its two views. The filter and date functions are
// called directly; the small box and the large window are built from their prefabs and fed with
// server events. Both views show ChatBox::chatInfos and mask with ChatBox::textfilter, static
// lists that tests fill before a view is created. A pushed line is added to the history by the
// small box, while the large window only displays it. Requests to the server are read back from
// what the test plugin recorded.
Chat_PublicInfo line(const std::string& id, const std::string& text, DateTime when = DateTime(2024, 3, 1, 8, 5, 0)) {
    Chat_PublicInfo l;
    l.MemberID = id;
    l.MemberAlias = "玩家" + id;
    l.MemberImg = "A4";
    l.ChatContent = text;
    l.ChatTime = when;
    return l;
}

}  // namespace

TEST(ChatFilter, WordsAreTrimmedAndMaskedInFileOrder) {
    struct Case {
        std::string file;
        std::string text;
        std::string shown;
    };
    // Words are parted by 、 and applied one after the other to the already masked text, so their
    // order matters. Stars count UTF-16 units, not bytes: each character of 笨蛋 gives one star, a
    // surrogate pair gives two.
    const std::vector<Case> cases = {
        {"ab、bc", "abc", "**c"},              // the earlier word is masked whole
        {"bc、ab", "abc", "a**"},              // and the later one no longer matches there
        {"ab\r\n、cd\n", "ab cd", "** **"},    // line breaks of the file are no part of a word
        {"、\r\n、、ab", "xaby", "x**y"},      // empty words mask nothing
        {"", "anything", "anything"},          // no words
        {"ab", "AB ab", "AB **"},              // case-sensitive
        {"笨蛋", "你這笨蛋笨蛋", "你這****"},  // every occurrence, a star per character
        {"aa", "aaa", "**a"},                  // occurrences do not overlap
        {"𠀋", "a𠀋b", "a**b"},                // a character beyond the basic plane counts twice
        {"ab\ncd", "ab\ncd", "*****"},         // a line break inside a word stays part of it
    };
    for (const Case& c : cases) {
        // TextCheck reads the static list, so it has to be replaced for each case before the text
        // is checked.
        ChatBox::textfilter = ChatBox::filterWords(c.file);
        EXPECT_EQ(ChatBox::TextCheck(c.text), c.shown) << c.file << " / " << c.text;
    }
    // The middle entry holds nothing but a line break; trimming leaves it empty and it is dropped
    // from the list.
    EXPECT_EQ(ChatBox::filterWords("ab\r\n、\r\n、cd"), (std::vector<std::string>{"ab", "cd"}));
}

TEST(ChatFilter, LinesOfTodayReadTodayAndOthersTheirDay) {
    // One minute before midnight, so a line from early morning is still today's although almost 16
    // hours old. The other two lines fail on the calendar day: one is exactly 24 hours old, the
    // other has the same day and month but another year, which the text doesn't show.
    const DateTime now(2024, 3, 1, 23, 59, 0);
    EXPECT_EQ(ChatBox::dateText(DateTime(2024, 3, 1, 8, 5, 9), now), "今天\n08:05");
    EXPECT_EQ(ChatBox::dateText(DateTime(2024, 2, 29, 23, 59, 0), now), "02/29\n23:59");
    EXPECT_EQ(ChatBox::dateText(DateTime(2023, 3, 1, 0, 0, 0), now), "03/01\n00:00");
}

class ChatBoxOnTheFarm : public SocialTest {
protected:
    // The history is filled before the prefab is created, because the box shows its lines when it
    // starts. The frame after that lets the box start up, and tests check `box` for null before
    // using it.
    ChatBoxOnTheFarm() {
        ChatBox::chatInfos = {line("2002", "你是笨蛋"), line("1001", "早安")};
        // The farm's own piece of layout, under the main canvas as the farm scenes have it.
        auto prefab = engine::Resources::load<engine::Prefab>("farm/friends");
        EXPECT_TRUE(prefab);
        engine::instantiate(*prefab, engine::GameObject::find("main_canvas")->transform());
        engine.step();
        box = ChatBox::m_ChatBox.get();
    }
    std::vector<std::string> lineTexts() {
        std::vector<std::string> out;
        for (int i = 0; i < box->TextView->transform()->childCount(); ++i) {
            engine::GameObject* g = box->TextView->transform()->child(i)->gameObject();
            // Rows marked for destruction remain children until they are really removed, so they
            // are left out here.
            if (!g->isBeingDestroyed()) out.push_back(g->getComponentInChildren<engine::Text>(true)->text);
        }
        return out;
    }
    ChatBox* box = nullptr;
};

TEST_F(ChatBoxOnTheFarm, EveryLineShownIsMaskedAndPushedLinesAreKeptMasked) {
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ChatBox::textfilter.front(), "笨蛋") << "the asset folder's word list";
    // History lines are masked only for display, so the stored text keeps the word. A pushed line
    // is masked before it is stored, as the checks below show.
    EXPECT_EQ(lineTexts(), (std::vector<std::string>{"你是**", "早安"})) << "the history too";
    EXPECT_EQ(ChatBox::chatInfos[0].ChatContent, "你是笨蛋") << "the history stays as the server sent it";

    receive(E::UpdatePublicChat, JsonWriter::write(line("3003", "白痴才不種田")));
    engine.step();
    EXPECT_EQ(lineTexts().back(), "**才不種田");
    ASSERT_EQ(ChatBox::chatInfos.size(), 3u);
    EXPECT_EQ(ChatBox::chatInfos.back().ChatContent, "**才不種田");
    // A payload that can't be read as a chat line is dropped and the history stays at three.
    receive(E::UpdatePublicChat, std::string("not a line"));
    EXPECT_EQ(ChatBox::chatInfos.size(), 3u);
}

TEST_F(ChatBoxOnTheFarm, TheIconGrowsAndShrinksTheBoxAndTheListScrollsToTheNewestLine) {
    ASSERT_NE(box, nullptr);
    auto* rect = dynamic_cast<engine::RectTransform*>(box->transform());
    // Kept so that the second click can be checked against the size the box had before it was
    // opened.
    const engine::Vector2 closed = rect->sizeDelta();
    EXPECT_FALSE(box->ChatIcoin->activeSelf());
    box->ChatIconClick();
    engine.step(30);
    EXPECT_NEAR(rect->sizeDelta().x, box->SizeSet.x, 0.5);
    EXPECT_NEAR(rect->anchoredPosition().y, box->N_Pos.y, 0.5);
    EXPECT_TRUE(box->ChatIcoin->activeSelf());
    box->ChatIconClick();
    engine.step(30);
    EXPECT_NEAR(rect->sizeDelta().y, closed.y, 0.5);
    EXPECT_FALSE(box->ChatIcoin->activeSelf());

    // Collapsed: a second after a new line, the list moves up by the last line's height less 26.
    auto* view = dynamic_cast<engine::RectTransform*>(box->TextView->transform());
    const float y = view->anchoredPosition().y;
    receive(E::UpdatePublicChat, JsonWriter::write(line("3003", "嗨")));
    // One frame of half a second leaves the list in place; the next brings the total to 1.1 s,
    // past the one-second wait.
    engine.step(1, 0.5);
    EXPECT_EQ(view->anchoredPosition().y, y);
    engine.step(1, 0.6);
    auto* last = dynamic_cast<engine::RectTransform*>(view->child(view->childCount() - 1));
    EXPECT_NEAR(view->anchoredPosition().y, y - (last->rect().height - 26), 0.01);
}

TEST_F(ChatBoxOnTheFarm, TheBoxStaysUnderAModalWindow) {
    ASSERT_NE(box, nullptr);
    auto* canvas = box->getComponent<engine::Canvas>();
    EXPECT_EQ(canvas->sortingOrder, 130);
    auto* mask = engine::GameObject::createRect("block_massk")->addComponent<engine::Image>();
    // The field is filled by the test, with an image that is enabled from the start. With it the
    // box drops from 130 to 128.
    box->block_massk = mask;
    engine.step();
    EXPECT_EQ(canvas->sortingOrder, 128);
    // The object still exists; a disabled image is enough for the box to return to 130.
    mask->setEnabled(false);
    engine.step();
    EXPECT_EQ(canvas->sortingOrder, 130);
}

class BigChat : public SocialTest {
protected:
    // Returns null when the window couldn't be opened, so each test asserts on the result first.
    UI_BigChatBox* openWindow() {
        engine::GameObject* g = open("ui/UI_BigChatBox");
        return g ? g->getComponent<UI_BigChatBox>() : nullptr;
    }
};

TEST_F(BigChat, OwnLinesUseTheOwnRowAndEveryLineShowsNameTextAndDate) {
    // Filter and history are set before the window opens, since the rows for the history are built
    // then.
    ChatBox::textfilter = {"笨蛋"};
    ChatBox::chatInfos = {line("2002", "笨蛋", DateTime(2024, 2, 28, 21, 7, 0)), line("1001", "早安")};
    UI_BigChatBox* window = openWindow();
    ASSERT_NE(window, nullptr);
    receive(E::UpdatePublicChat, JsonWriter::write(line("1001", "我來了")));
    const std::vector<std::string> names = childNames(window->TextView.get());
    // 1001 is the player's own id, so those lines use the PlayerSay row. The pushed line comes
    // last, after the two of the history.
    EXPECT_EQ(names, (std::vector<std::string>{"OtherSay(Clone)", "PlayerSay(Clone)", "PlayerSay(Clone)"}));
    engine::GameObject* other = window->TextView->transform()->child(0)->gameObject();
    EXPECT_EQ(textAt(*other, "ID"), "玩家2002：");
    EXPECT_EQ(textAt(*other, "Content"), "**");
    EXPECT_EQ(textAt(*other, "Date"), "02/28\n21:07");
    // The row keeps the speaker's id, which the invitation needs when the row is tapped.
    EXPECT_EQ(other->getComponent<OtherSay>()->SaveID, "2002");
    EXPECT_EQ(textAt(*window->TextView->transform()->child(1)->gameObject(), "Date"), "今天\n08:05");
    // The pushed line is on screen as a third row, yet the list still holds the two lines set
    // above.
    EXPECT_EQ(ChatBox::chatInfos.size(), 2u) << "the window never changes the history";
}

TEST_F(BigChat, LinesOfSpacesAreNotSentAndOthersGoAsTyped) {
    UI_BigChatBox* window = openWindow();
    ASSERT_NE(window, nullptr);
    // Only plain spaces count as blank: the first two entries are not sent, while a tab or an
    // ideographic space goes out unchanged. The input is cleared in every case, sent or not.
    for (const std::string typed : {"   ", "", " 你好 ", "\t", "\u3000"}) {
        window->InputText->setText(typed);
        window->SendChatText();
        EXPECT_EQ(window->InputText->text, "");
    }
    auto lines = sent(E::UpdatePublicChat, 3);
    ASSERT_EQ(lines.size(), 3u);
    std::vector<std::string> texts;
    for (const auto& payload : lines) {
        JsonSettings settings;
        Chat_PublicInfo l;
        // The payload is JSON text, so it is read back into a record to compare the sender and the
        // untrimmed content.
        ASSERT_TRUE(settings.readRecord(std::get<std::string>(payload), l));
        EXPECT_EQ(l.MemberID, "1001");
        texts.push_back(l.ChatContent);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{" 你好 ", "\t", "\u3000"}));
}

TEST_F(BigChat, ATappedLineInvitesItsSpeakerUnlessAlreadyAFriend) {
    ChatBox::chatInfos = {line("2002", "加我")};
    UI_BigChatBox* window = openWindow();
    ASSERT_NE(window, nullptr);
    // Tapping only opens the box with the speaker's id. The request goes out with AddFriendBut,
    // which first asks the server for that member and shows the loading sign until the answer
    // comes.
    window->TextView->transform()->child(0)->gameObject()->getComponent<OtherSay>()->AddFriend();
    BoxMsgJump* box = window->AddFriendBox.get();
    EXPECT_TRUE(box->JumpOut);
    EXPECT_EQ(textAt(*box->gameObject(), "Image/ID"), "ID：2002");
    box->transform()->find("Image/InputField")->gameObject()->getComponent<engine::InputField>()->setText("嗨");
    window->AddFriendBut();
    EXPECT_EQ(sent(E::GetMemberData2).back(), platform::EventPayload(std::string("2002")));
    EXPECT_TRUE(window->LoadingUI->activeSelf());

    // The found member must be in _SearchFriend before the success is posted, as the friend check
    // compares against this record.
    UI_FriendList::_SearchFriend.gu_id = guidOf("bbbbbbbb-0000-0000-0000-000000002002");
    UI_FriendList::_SearchFriend.mbr_id = "2002";
    link->post(E::GetMemberData2, S::Success, "");
    EXPECT_FALSE(window->LoadingUI->activeSelf());
    EXPECT_FALSE(box->JumpOut);
    auto rows = rowsOf<Member_Friend>(E::WriteMemberFriend);
    // One invitation writes two rows, with status 0 and 2; the typed message is checked on the
    // second.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].mf_status, 0);
    EXPECT_EQ(rows[1].mf_status, 2);
    EXPECT_EQ(rows[1].mf_message, "嗨");

    // Now a friend: the same tap sends nothing more.
    Member_FriendInfo buddy;
    // Status 1 together with the same gu_id as the found member makes 2002 a friend.
    buddy.mf_status = 1;
    buddy.mf_gu_id = UI_FriendList::_SearchFriend.gu_id;
    UI_FriendList::GetFriends = {buddy};
    window->TextView->transform()->child(0)->gameObject()->getComponent<OtherSay>()->AddFriend();
    window->AddFriendBut();
    link->post(E::GetMemberData2, S::Success, "");
    // The condition is never true, so the pump runs to its limit and gives an unwanted write time
    // to appear. The count of 1 is the earlier invitation.
    pump([] { return false; }, 20);
    EXPECT_EQ(plugin->count(E::WriteMemberFriend), 1);
}

TEST_F(BigChat, OnIPhoneTheWindowRisesWithTheKeyboardWhileTyping) {
    UI_BigChatBox* window = openWindow();
    ASSERT_NE(window, nullptr);
    auto* rect = dynamic_cast<engine::RectTransform*>(window->transform());
    platform::Services& services = platform::Services::current();
    services.keyboard.setHeight(400);
    engine::Screen::setSize(720, 1280);
    for (const auto kind : {platform::PlatformKind::Android, platform::PlatformKind::IPhone}) {
        services.device.setPlatformKind(kind);
        window->InputText->activateInputField();
        window->OpenKeyBoard();
        // On an iPhone the keyboard's share of the screen is scaled by 600.5: 400 / 1280 * 600.5
        // is about 187.66. On Android the window stays at 0.
        const float lifted = kind == platform::PlatformKind::IPhone ? 400.0f / 1280 * 600.5f : 0;
        EXPECT_NEAR(rect->anchoredPosition().y, lifted, 0.01);
        window->InputText->deactivateInputField();
        // The keyboard height is still 400 here, so it is the inactive input that brings the
        // window back to 0.
        window->OpenKeyBoard();
        EXPECT_EQ(rect->anchoredPosition().y, 0);
    }
}
