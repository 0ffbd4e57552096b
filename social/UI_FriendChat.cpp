/*
 * Shows the private messages exchanged with one friend, picked out of friendChats, the static list
 * of all private messages. start() draws the matching ones, and update() then compares the list's
 * size with ChatCount every frame and draws what was added. Drawing a message marks it read in
 * memory, while rewriteReadMarks() does the same in the history file. A sent message goes only to
 * the link; its row appears when the message turns up in friendChats. FriendInfo must be set
 * before start(), which filters by it.
 */
#include "social/UI_FriendChat.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "model/JsonSettings.h"
#include "model/JsonWriter.h"
#include "net/QelPhoton_Manager.h"
#include "net/ports/UI_FriendChatPort.h"
#include "platform/AtomicFile.h"
#include "social/SocialWidgets.h"
#include "state/HubContext.h"

std::vector<Chat_PrivateInfo> UI_FriendChat::friendChats;

namespace {

using E = Enum_QelEvent;

// Hands out a reference to the static list, so what is added through the port is what update()
// sees. The list is named with its class because the method here hides the plain name.
struct Messages : UI_FriendChatPort {
    std::vector<Chat_PrivateInfo>& friendChats() override { return UI_FriendChat::friendChats; }
};

const engine::Color kOfflineColor = engine::Color::fromBytes(0xC3, 0xC3, 0xAE);

}  // namespace

UI_FriendChatPort& UI_FriendChat::port() {
    static Messages messages;
    return messages;
}

// Reads the file as one JSON record per line, sets Read on those between the two players and
// collects the new text in memory before replacing the file. Lines that are empty or do not read
// as a record are left out of that text. Without a link there is no path and nothing happens.
void UI_FriendChat::rewriteReadMarks(const std::string& friendId) {
    QelPhoton_Manager* l = social::link();
    const std::string path = l ? l->chatHistoryPath() : std::string();
    if (path.empty()) return;
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    const std::string own = social::self().mbr_id;
    std::string content;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        JsonSettings settings;
        Chat_PrivateInfo record;
        if (!settings.readRecord(line, record)) continue;
        if (record.isBetween(own, friendId)) record.Read = true;
        content += JsonWriter::write(record) + "\n";
    }
    // Closed before the write, since some platforms refuse to replace a file that is still open.
    in.close();
    std::string error;
    if (!platform::AtomicFile::write(path, content, &error))
        engine::Log::warning("private chat history not written: ", error);
}

void UI_FriendChat::start() {
    if (QelPhoton_Manager* l = social::link()) {
        engine::Ref<UI_FriendChat> me(this);
        subscription_ = l->QelEventCallBack.add([me](E e, Enum_EventStatus s, const std::string& t) {
            if (UI_FriendChat* window = me.get()) window->OnQelEvent(e, s, t);
        });
    }
    // Taking the current size as already seen keeps update() from drawing these messages again.
    ChatCount = friendChats.size();
    rewriteReadMarks(FriendInfo.mf_mbr_id);
    for (Chat_PrivateInfo& message : friendChats) show(message);
    if (engine::GameObject* title = Title.get()) {
        social::setText(*title, "Name", FriendInfo.mf_mbr_alias);
        social::setSprite(*title, "Img", "HeadImg/" + FriendInfo.mf_mbr_sys_img);
    }
}

void UI_FriendChat::onDestroy() {
    if (QelPhoton_Manager* l = social::link(); l && subscription_) l->QelEventCallBack.remove(subscription_);
    subscription_ = 0;
}

// Both ids are compared, so a message between the player and another friend gets no row and keeps
// its unread mark. A matching message is marked read even when its row could not be made.
bool UI_FriendChat::show(Chat_PrivateInfo& message) {
    const Member_DataInfo& me = social::self();
    const std::string& friendId = FriendInfo.mf_mbr_id;
    const bool mine = message.From_MemberID == me.mbr_id && message.To_MemberID == friendId;
    const bool theirs = message.From_MemberID == friendId && message.To_MemberID == me.mbr_id;
    if (!mine && !theirs) return false;
    engine::GameObject* row =
        social::addRow(mine ? PlayerSay.get() : OtherSay.get(), TextView.get() ? TextView->transform() : nullptr);
    if (row) {
        social::setText(*row, "ID", (mine ? me.mbr_alias : FriendInfo.mf_mbr_alias) + "：");
        social::setSprite(*row, "Img", "HeadImg/" + (mine ? me.mbr_sys_img : FriendInfo.mf_mbr_sys_img));
        social::setText(*row, "Content", message.ChatContent);
    }
    message.Read = true;
    return true;
}

void UI_FriendChat::update() {
    if (friendChats.size() == ChatCount) return;
    // Every message that came since the last frame, not only the last one.
    const std::size_t from = friendChats.size() > ChatCount ? ChatCount : friendChats.size();
    // With 5 seen and 8 in the list, from is 5 and the entries 5, 6 and 7 are drawn. If the list
    // shrank to 2, from is 2, nothing is drawn and the count drops to 2.
    ChatCount = friendChats.size();
    bool shown = false;
    // show() stands to the left of || so that it runs for every new entry, even after one has been
    // drawn.
    for (std::size_t i = from; i < friendChats.size(); ++i) shown = show(friendChats[i]) || shown;
    if (shown) rewriteReadMarks(FriendInfo.mf_mbr_id);
}

void UI_FriendChat::OnQelEvent(Enum_QelEvent event, Enum_EventStatus, const std::string& text) {
    if (event != E::UpdateFriendChat) return;
    JsonSettings settings;
    Chat_PrivateInfo message;
    // A text that reads as a record is a real message, which update() draws from friendChats; any
    // other text is taken as word that the friend is offline.
    if (settings.readRecord(text, message)) return;
    engine::GameObject* row = social::addRow(OtherSay.get(), TextView.get() ? TextView->transform() : nullptr);
    if (!row) return;
    social::setText(*row, "ID", std::string());
    social::setSprite(*row, "Img", "HeadImg/" + FriendInfo.mf_mbr_sys_img);
    social::setText(*row, "Content", kOffline);
    engine::Transform* content = row->transform()->find("Content");
    if (auto* t = content ? content->gameObject()->getComponent<engine::Text>() : nullptr) t->color = kOfflineColor;
    // Without the bubble pictures the notice stands apart from the friend's own lines, which use
    // the same row template.
    for (const char* bubble : {"background", "arrow"}) {
        engine::Transform* b = row->transform()->find(bubble);
        if (auto* image = b ? b->gameObject()->getComponent<engine::Image>() : nullptr) image->setEnabled(false);
    }
}

void UI_FriendChat::SendChatText() {
    engine::InputField* input = InputText.get();
    if (!input) return;
    const std::string text = input->text;
    input->setText(std::string());
    const Member_DataInfo& me = social::self();
    Chat_PrivateInfo message;
    message.ChatTime = HubContext::now();
    message.From_MemberID = me.mbr_id;
    message.From_MemberAlias = me.mbr_alias;
    message.To_MemberID = FriendInfo.mf_mbr_id;
    message.To_MemberAlias = FriendInfo.mf_mbr_alias;
    message.ChatContent = text;
    message.ChatCode = Chat_PrivateInfo::ChatCodeOf(me.mbr_id, FriendInfo.mf_mbr_id);
    message.Read = false;
    if (QelPhoton_Manager* l = social::link()) l->SendFriendChat(message);
}

void UI_FriendChat::bind(engine::TypeBuilder<UI_FriendChat>& type) {
    type.field("InputText", &UI_FriendChat::InputText)
        .field("TextView", &UI_FriendChat::TextView)
        .field("OtherSay", &UI_FriendChat::OtherSay)
        .field("PlayerSay", &UI_FriendChat::PlayerSay)
        .field("Title", &UI_FriendChat::Title)
        .method("SendChatText", &UI_FriendChat::SendChatText)
        .method("InputIDEdit", &UI_FriendChat::InputIDEdit);
}
