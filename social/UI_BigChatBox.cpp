/*
 * Runs the public chat window: awake() subscribes to the server link's events and builds rows from
 * the kept history, and later lines arrive as UpdatePublicChat events. Inviting a speaker takes
 * several steps: CallAddFriend opens the box for a row, AddFriendBut asks the link to search for
 * that player, and the GetMemberData2 answer in OnQelEvent sends the invitation and closes the
 * box. The box's JumpOut flag tells whether an answer concerns this window, because search events
 * and UI_FriendList::_SearchFriend are shared with the friend list.
 */
#include "social/UI_BigChatBox.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "model/JsonSettings.h"
#include "net/QelPhoton_Manager.h"
#include "platform/services/Services.h"
#include "social/ChatBox.h"
#include "social/OtherSay.h"
#include "social/SocialWidgets.h"
#include "social/UI_FriendList.h"
#include "state/HubContext.h"
#include "ui/BoxMsgJump.h"

namespace {

using E = Enum_QelEvent;

// The window's height in the canvas's units that a keyboard of the whole screen would cover.
constexpr float kLiftRange = 600.5f;

void closeBox(BoxMsgJump* box) {
    if (box) box->JumpOut = false;
}

}  // namespace

void UI_BigChatBox::awake() {
    if (QelPhoton_Manager* l = social::link()) {
        // The handler holds a Ref instead of this and asks it for the window on each event, so an
        // event that finds no window is ignored.
        engine::Ref<UI_BigChatBox> me(this);
        subscription_ = l->QelEventCallBack.add([me](E e, Enum_EventStatus s, const std::string& t) {
            if (UI_BigChatBox* window = me.get()) window->OnQelEvent(e, s, t);
        });
    }
    // The history as kept (pushed lines are kept masked), each line masked on display.
    for (Chat_PublicInfo line : ChatBox::chatInfos) {
        // The loop variable is a copy, so masking here leaves the stored history alone.
        line.ChatContent = ChatBox::TextCheck(line.ChatContent);
        addRow(line);
    }
}

void UI_BigChatBox::onDestroy() {
    // The link may be gone by now, and if there was none in awake() there is nothing to remove; a
    // subscription_ of 0 marks that case.
    if (QelPhoton_Manager* l = social::link(); l && subscription_) l->QelEventCallBack.remove(subscription_);
    subscription_ = 0;
}

void UI_BigChatBox::addRow(const Chat_PublicInfo& line) {
    engine::Transform* rows = TextView.get() ? TextView->transform() : nullptr;
    const bool own = line.MemberID == social::self().mbr_id;
    engine::GameObject* row = social::addRow(own ? PlayerSay.get() : OtherSay.get(), rows);
    if (!row) return;
    const std::string head = "HeadImg/" + line.MemberImg;
    if (!own) {
        // The row keeps its speaker's id, name and picture so that CallAddFriend can fill the
        // invite box from it. The class is written ::OtherSay because the member of the same name
        // hides it.
        if (auto* other = row->getComponent<::OtherSay>()) {
            other->SaveID = line.MemberID;
            other->Name = line.MemberAlias;
            other->Sprite = engine::Resources::load<engine::Sprite>(head);
        }
    }
    social::setSprite(*row, "Img", head);
    social::setText(*row, "ID", line.MemberAlias + "：");
    social::setText(*row, "Content", line.ChatContent);
    social::setText(*row, "Date", ChatBox::dateText(line.ChatTime, HubContext::now()));
}

void UI_BigChatBox::SendChatText() {
    engine::InputField* input = InputText.get();
    if (!input) return;
    const std::string text = input->text;
    input->setText(std::string());
    // all_of is true for an empty range, so an empty text is dropped just like one of spaces only,
    // while " hi " goes out with its spaces kept. The field has been cleared in either case.
    if (std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; })) return;
    if (QelPhoton_Manager* l = social::link()) l->SendChat(text);
}

// Remembers the row for the later steps: AddFriendBut searches by its SaveID, and OnQelEvent
// invites only while the row can still be found.
void UI_BigChatBox::CallAddFriend(::OtherSay& row) {
    GetOtherSay = &row;
    BoxMsgJump* box = AddFriendBox.get();
    if (!box) return;
    box->JumpOut = true;
    engine::GameObject& g = *box->gameObject();
    engine::Transform* img = g.transform()->find("Image/Img");
    if (auto* image = img ? img->gameObject()->getComponent<engine::Image>() : nullptr) image->sprite = row.Sprite;
    social::setText(g, "Image/Name", row.Name);
    social::setText(g, "Image/ID", "ID：" + row.SaveID);
}

void UI_BigChatBox::AddFriendBut() {
    ::OtherSay* row = GetOtherSay.get();
    QelPhoton_Manager* l = social::link();
    if (!row || !l) return;
    l->SearchFriend(row->SaveID);
    if (engine::GameObject* loading = LoadingUI.get()) loading->setActive(true);
}

// Shifts the window by the share of the screen the keyboard covers: a keyboard 900 high on a
// screen of 1800 gives 900 / 1800 * 600.5 = 300.25 units. Without focus the window goes back to 0;
// with focus on a platform other than iPhone it stays where it is.
void UI_BigChatBox::OpenKeyBoard() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    engine::InputField* input = InputText.get();
    if (!rect) return;
    if (!input || !input->isFocused()) {
        rect->setAnchoredPosition({0, 0});
        return;
    }
    platform::Services& services = platform::Services::current();
    if (services.device.platformKind() != platform::PlatformKind::IPhone) return;
    const float h = services.keyboard.height();
    const int H = engine::Screen::height();
    if (H > 0) rect->setAnchoredPosition({0, h / static_cast<float>(H) * kLiftRange});
}

void UI_BigChatBox::OnQelEvent(Enum_QelEvent event, Enum_EventStatus status, const std::string& text) {
    if (event == E::UpdatePublicChat) {
        JsonSettings settings;
        Chat_PublicInfo line;
        if (!settings.readRecord(text, line)) return;
        line.ChatContent = ChatBox::TextCheck(line.ChatContent);
        return addRow(line);
    }
    if (event != E::GetMemberData2) return;
    if (engine::GameObject* loading = LoadingUI.get()) loading->setActive(false);
    BoxMsgJump* box = AddFriendBox.get();
    if (status != Enum_EventStatus::Success || !GetOtherSay.get()) {
        // The friend list's not-found box is not here: the player is told in a box of its own.
        if (status == Enum_EventStatus::Fail && box && box->JumpOut)
            social::messageBox(transform(), "查無此玩家", false);
        return closeBox(box);
    }
    // A search for another window (the friend list's) is not this box's.
    if (!box || !box->JumpOut) return;
    // The invitation's message is read only now, so words typed while the search was running are
    // included.
    engine::Transform* field = box->transform()->find("Image/InputField");
    auto* message = field ? field->gameObject()->getComponent<engine::InputField>() : nullptr;
    UI_FriendList::invite(UI_FriendList::_SearchFriend, message ? message->text : std::string(), *gameObject());
    closeBox(box);
}

void UI_BigChatBox::bind(engine::TypeBuilder<UI_BigChatBox>& type) {
    type.field("InputText", &UI_BigChatBox::InputText)
        .field("TextView", &UI_BigChatBox::TextView)
        .field("OtherSay", &UI_BigChatBox::OtherSay)
        .field("PlayerSay", &UI_BigChatBox::PlayerSay)
        .field("AddFriendBox", &UI_BigChatBox::AddFriendBox)
        .field("LoadingUI", &UI_BigChatBox::LoadingUI)
        .method("SendChatText", &UI_BigChatBox::SendChatText)
        .method("AddFriendBut", &UI_BigChatBox::AddFriendBut)
        .method("OpenKeyBoard", &UI_BigChatBox::OpenKeyBoard);
}
