// The friend list: its rows, the online marks, the search boxes and every friend action's
// pair of link rows.
#include "creature/PlayerExe.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "model/Member_Friend.h"
#include "social/InviteYou.h"
#include "social/UI_FriendList.h"
#include "social/YourFriend.h"
#include "tests/social/SocialFixture.h"
#include "ui/BoxMsgJump.h"
#include "ui/MessageBoxVer002.h"

using namespace socialtest;

namespace {

// Exercises the friend panel from both ends: the static lists GetFriends, PlayerList and
// _SearchFriend are filled by hand in place of server data, then buttons are pressed and the
// uploaded events compared. A friendship is a pair of rows, one per player, whose status is 0 for
// the one who asked, 2 for the one asked and 1 on both sides once accepted. Tests open the panel
// before using the helpers, which all work beneath it. Message boxes pile up under the same panel,
// so a test removes the old one before it looks for the next.
Member_FriendInfo row(int status, const std::string& id, const std::string& alias) {
    Member_FriendInfo f;
    f.mf_status = status;
    f.mf_mbr_id = id;
    f.mf_mbr_alias = alias;
    f.mf_mbr_sys_img = "A2";
    // Builds a guid from the first four characters of the id, padded with zeros on the left:
    // "2002" ends in 000000002002 and "7" would end in 000000000007. Ids that share their first
    // four characters would get the same guid, so keep them different.
    Guid::parse("bbbbbbbb-0000-0000-0000-00000000" + std::string(4 - std::min<std::size_t>(4, id.size()), '0') +
                    id.substr(0, 4),
                f.mf_gu_id);
    f.mf_message = "一起種田吧";
    return f;
}

}  // namespace

class FriendList : public SocialTest {
protected:
    engine::GameObject* panel = nullptr;
    UI_FriendList* list() { return panel->getComponent<UI_FriendList>(); }
    engine::GameObject* rows() { return list()->FriendList.get(); }
    // The ASSERT leaves just this helper; a test that goes on with a null panel would crash in
    // list().
    void openList() {
        panel = open("ui/UI_FriendList");
        ASSERT_NE(panel, nullptr);
    }
    // Rows marked for destruction may still hang under the list after a rebuild, so they are
    // passed over; otherwise an old row could be returned instead of its replacement. Gives null
    // when no live row has the name.
    engine::GameObject* rowNamed(const std::string& alias) {
        for (int i = 0; i < rows()->transform()->childCount(); ++i) {
            engine::GameObject* g = rows()->transform()->child(i)->gameObject();
            if (!g->isBeingDestroyed() && textAt(*g, "Name") == alias) return g;
        }
        return nullptr;
    }
    // The caller box that stands under the panel, and what it says.
    MessageBoxVer002* messageBox() {
        // Inactive boxes are searched too, and the first live one is returned. With two boxes open
        // this need not be the newest.
        for (MessageBoxVer002* box : panel->getComponentsInChildren<MessageBoxVer002>(true))
            if (!box->gameObject()->isBeingDestroyed()) return box;
        return nullptr;
    }
    // Clicks through the box's own trigger, so the action wired to the button runs as it would for
    // a player.
    void confirm() {
        MessageBoxVer002* box = messageBox();
        ASSERT_NE(box, nullptr);
        engine::PointerEventData data;
        box->ButtonTrigger->onPointer(engine::EventTriggerType::PointerClick, data);
    }
    // Reads the flag that sends the box out, so no animation has to finish first. A path that does
    // not exist counts as not popped.
    bool popped(const std::string& path) {
        engine::Transform* t = panel->transform()->find(path);
        return t && t->gameObject()->getComponent<BoxMsgJump>()->JumpOut;
    }
};

TEST_F(FriendList, InvitationsStandAboveOneSeparatorAndFriendsAreMarkedOnline) {
    struct Case {
        std::vector<Member_FriendInfo> rows;
        std::vector<std::string> players;
        std::vector<std::string> shown;  // row names top to bottom
        bool label;
    };
    // The first case mixes all three statuses: two invitations, the separator, then the friend,
    // while the sent invitation to 阿丁 gets no row. Without invitations, the separator and the
    // label are both absent.
    const std::vector<Case> cases = {
        {{row(1, "2002", "阿乙"), row(2, "3003", "阿丙"), row(0, "4004", "阿丁"), row(2, "5005", "阿戊")},
         {"2002"},
         {"InviteRow(Clone)", "InviteRow(Clone)", "_______(Clone)", "FriendRow(Clone)"},
         true},
        {{row(1, "2002", "阿乙"), row(1, "6006", "阿己")}, {}, {"FriendRow(Clone)", "FriendRow(Clone)"}, false},
        // Only sent invitations, or the one empty row of a player without any: nothing shows.
        {{row(0, "4004", "阿丁"), Member_FriendInfo()}, {"4004"}, {}, false},
    };
    openList();
    for (const Case& c : cases) {
        UI_FriendList::GetFriends = c.rows;
        UI_FriendList::PlayerList = c.players;
        // Ids are joined by commas with none at the end, so 2002 and 4004 would give "2002,4004".
        receive(E::UpdateOnlinePlayer, [&] {
            std::string ids;
            for (const auto& p : c.players) ids += (ids.empty() ? "" : ",") + p;
            return ids;
        }());
        engine.step();
        EXPECT_EQ(childNames(rows()), c.shown);
        EXPECT_EQ(list()->InviteText->activeSelf(), c.label);
    }
    UI_FriendList::GetFriends = cases[0].rows;
    UI_FriendList::PlayerList = {"2002"};
    // Rebuilds the list directly, without an event, after the last case left it empty.
    list()->InitFriendList();
    engine.step();
    engine::GameObject* online = rowNamed("阿乙");
    ASSERT_NE(online, nullptr);
    auto* status = online->transform()->find("Status")->gameObject()->getComponent<engine::Text>();
    EXPECT_EQ(status->text, "在線");
    EXPECT_EQ(status->color, list()->OnlineColor);
    engine::GameObject* invite = rowNamed("阿丙");
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->getComponent<InviteYou>()->ID, "3003");
    EXPECT_EQ(textAt(*invite, "Message"), "一起種田吧");

    // With nobody online the same friend has to lose the mark, which shows that the status is
    // worked out anew at each rebuild.
    UI_FriendList::PlayerList.clear();
    list()->InitFriendList();
    engine.step();
    EXPECT_EQ(textAt(*rowNamed("阿乙"), "Status"), "離線") << "offline keeps the template's text";
}

TEST_F(FriendList, EveryFriendActionUploadsBothRowsOwnSideFirst) {
    const Member_FriendInfo asked = row(2, "3003", "阿丙");
    const Member_FriendInfo buddy = row(1, "2002", "阿乙");
    UI_FriendList::GetFriends = {asked, buddy};
    openList();
    const Guid me = HubContext::member().gu_id;

    // An invitation after a search, with the typed message.
    UI_FriendList::_SearchFriend.gu_id = guidOf("cccccccc-0000-0000-0000-000000007007");
    UI_FriendList::_SearchFriend.mbr_id = "7007";
    list()->FriendText->setText("交個朋友");
    list()->AddFriendBut();
    auto rows61 = rowsOf<Member_Friend>(E::WriteMemberFriend);
    ASSERT_EQ(rows61.size(), 2u);
    EXPECT_EQ(rows61[0].mbr_gu_id, me);
    EXPECT_EQ(rows61[0].mf_gu_id, UI_FriendList::_SearchFriend.gu_id);
    // The asking side holds 0 and the asked side 2, which is what makes the row appear as an
    // invitation in the other player's list.
    EXPECT_EQ(rows61[0].mf_status, 0);
    EXPECT_EQ(rows61[1].mbr_gu_id, UI_FriendList::_SearchFriend.gu_id);
    EXPECT_EQ(rows61[1].mf_gu_id, me);
    EXPECT_EQ(rows61[1].mf_status, 2);
    EXPECT_EQ(rows61[1].mf_message, "交個朋友");
    // The notice carries the other player's member id, not the guid used in the rows.
    EXPECT_EQ(sent(E::NotiFriendUpdate).back(), platform::EventPayload(std::string("7007")));
    engine.step();
    EXPECT_EQ(messageBox()->GetText->text, "已送出交友邀請");

    // Accepting: both rows 1, no message.
    rowNamed("阿丙")->getComponent<InviteYou>()->Agree();
    // The 2 stands for the second upload of this event; the invitation above was the first.
    rows61 = rowsOf<Member_Friend>(E::WriteMemberFriend, 2);
    ASSERT_EQ(rows61.size(), 2u);
    EXPECT_EQ(rows61[0].mbr_gu_id, me);
    EXPECT_EQ(rows61[0].mf_gu_id, asked.mf_gu_id);
    EXPECT_EQ(rows61[1].mbr_gu_id, asked.mf_gu_id);
    for (const auto& r : rows61) {
        EXPECT_EQ(r.mf_status, 1);
        // The invitation text of 阿丙 must not be carried over into the accepted rows.
        EXPECT_EQ(r.mf_message, "");
    }

    // Declining and deleting go through a box with cancel, then the same pair as a deletion.
    engine.destroyImmediate(messageBox()->gameObject());
    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and could not share one list.
    for (auto action : {+[](engine::GameObject& r) { r.getComponent<InviteYou>()->Disagree(); },
                        +[](engine::GameObject& r) { r.getComponent<YourFriend>()->Disagree(); }}) {
        // This count also tells the passes apart: it is 0 while declining 阿丙 and 1 while deleting
        // 阿乙, so the order of the two actions matters. Both rows are still there because no reply
        // has changed GetFriends.
        const int before = plugin->count(E::DelMemberFriend);
        engine::GameObject* target = before == 0 ? rowNamed("阿丙") : rowNamed("阿乙");
        ASSERT_NE(target, nullptr);
        action(*target);
        engine.step();
        EXPECT_TRUE(messageBox()->Cancel->activeSelf());
        EXPECT_EQ(plugin->count(E::DelMemberFriend), before) << "nothing before the confirm";
        confirm();
        auto rows76 = rowsOf<Member_Friend>(E::DelMemberFriend, before + 1);
        ASSERT_EQ(rows76.size(), 2u);
        const Guid other = before == 0 ? asked.mf_gu_id : buddy.mf_gu_id;
        EXPECT_EQ(rows76[0].mbr_gu_id, me);
        EXPECT_EQ(rows76[0].mf_gu_id, other);
        EXPECT_EQ(rows76[1].mbr_gu_id, other);
        EXPECT_EQ(rows76[1].mf_gu_id, me);
        // Clears the box of this pass, so that messageBox finds the new one in the next.
        messageBox()->gameObject()->engine()->destroyImmediate(messageBox()->gameObject());
    }

    // The answers to 61 and 76 ask for the rows again.
    const int asks = plugin->count(E::GetMemberFriend);
    receive(E::WriteMemberFriend, std::vector<std::string>{});
    receive(E::DelMemberFriend, std::vector<std::string>{});
    EXPECT_EQ(sent(E::GetMemberFriend, asks + 2).size(), static_cast<std::size_t>(asks + 2));
}

TEST_F(FriendList, RefusalsSendNothing) {
    const Member_FriendInfo buddy = row(1, "2002", "阿乙");
    UI_FriendList::GetFriends = {buddy, row(2, "3003", "阿丙")};
    openList();
    // Already a friend.
    UI_FriendList::_SearchFriend.gu_id = buddy.mf_gu_id;
    list()->AddFriendBut();
    engine.step();
    EXPECT_EQ(messageBox()->GetText->text, "已是好友");
    // A plain notice has nothing to confirm, so it offers no cancel, unlike the box for declining
    // or deleting.
    EXPECT_FALSE(messageBox()->Cancel->activeSelf());
    engine.destroyImmediate(messageBox()->gameObject());
    // Oneself.
    UI_FriendList::_SearchFriend = HubContext::member();
    list()->AddFriendBut();
    // An invitation whose row was replaced in between.
    engine::GameObject* invite = rowNamed("阿丙");
    // The list is not rebuilt, so the invitation row stays on screen while its entry is gone.
    // Agree has to notice this and send nothing.
    UI_FriendList::GetFriends = {buddy};
    invite->getComponent<InviteYou>()->Agree();
    // The condition is never true, so the full limit of 20 is used up and a late upload would
    // still be seen. The counts below cover all three refusals at once.
    pump([] { return false; }, 20);
    EXPECT_EQ(plugin->count(E::WriteMemberFriend), 0);
    EXPECT_EQ(plugin->count(E::NotiFriendUpdate), 0);
}

TEST_F(FriendList, SearchRepliesFillTheAddBoxOrTheCardAndAFailureShowsNotFound) {
    UI_FriendList::GetFriends = {row(1, "2002", "阿乙")};
    openList();
    Member_DataInfo found;
    found.mbr_id = "2002";
    found.mbr_alias = "阿乙";
    found.mbr_sys_img = "A3";
    found.mbr_exe = 0;
    found.mbr_farm_coin = 1234;

    list()->FriendID->setText("2002");
    list()->SearchFriend();
    EXPECT_EQ(sent(E::GetMemberData2).back(), platform::EventPayload(std::string("2002")));
    // The post below carries no record, so the found player is put where the panel looks for it.
    UI_FriendList::_SearchFriend = found;
    link->post(E::GetMemberData2, S::Success, "");
    EXPECT_TRUE(popped("AddFriendBox"));
    EXPECT_EQ(textAt(*panel, "AddFriendBox/Image/ID"), "ID ： 2002");
    EXPECT_EQ(textAt(*panel, "AddFriendBox/Image/Name"), "阿乙");

    // Clicking a friend's head switches the panel to card mode. The same reply event then opens
    // the card instead of the add box.
    rowNamed("阿乙")->getComponent<YourFriend>()->ClickFriendHead();
    EXPECT_EQ(list()->NowFriend.get(), rowNamed("阿乙")->getComponent<YourFriend>());
    link->post(E::GetMemberData2, S::Success, "");
    EXPECT_TRUE(popped("GetFriendInfoBox"));
    EXPECT_EQ(textAt(*panel, "GetFriendInfoBox/Image/Lv"), "等級：" + std::to_string(PlayerExe::Player_Exe(0)));
    EXPECT_EQ(textAt(*panel, "GetFriendInfoBox/Image/Coin/Count"), "1234");

    // A failed search in card mode shows the not-found box, not the card.
    panel->transform()->find("GetFriendInfoBox")->gameObject()->getComponent<BoxMsgJump>()->JumpOut = false;
    list()->ClickFriendHead("9999");
    link->post(E::GetMemberData2, S::Fail, "查無此玩家");
    EXPECT_TRUE(popped("BlackMassk(Clone)/NoFind"));
    EXPECT_FALSE(popped("GetFriendInfoBox"));
}

TEST_F(FriendList, TheSearchFieldKeepsItsFirstCharacters) {
    openList();
    // The limit counts characters, not bytes. Nine Chinese characters take 27 bytes in UTF-8 and
    // are cut to eight, or 24 bytes; a cut after 8 bytes would split the third character.
    for (const auto& [typed, kept] : std::vector<std::pair<std::string, std::string>>{
             {"12345678", "12345678"}, {"123456789", "12345678"}, {"一二三四五六七八九", "一二三四五六七八"}}) {
        // Set without notifying, so that the explicit TextCheck call below is what shortens the
        // text.
        list()->FriendID->setTextWithoutNotify(typed);
        list()->TextCheck(8);
        EXPECT_EQ(list()->FriendID->text, kept);
    }
}
