// Friends, member search, chat with the private history file, mail, gifts, stamp events,
// rankings and exchange orders.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "model/Chat_PrivateInfo.h"
#include "model/Chat_PublicInfo.h"
#include "model/Es2_savelist.h"
#include "model/JsonSettings.h"
#include "model/JsonWriter.h"
#include "model/QelShare.h"
#include "model/TransferInfo.h"
#include "model/Web_Rank.h"
#include "net/QelPhoton_Manager.h"
#include "net/ports/ChatBoxPort.h"
#include "net/ports/GiftRecordPort.h"
#include "net/ports/ScanCameraPort.h"
#include "net/ports/UI_FriendChatPort.h"
#include "net/ports/UI_FriendListPort.h"
#include "platform/AtomicFile.h"
#include "platform/FileFolder.h"
#include "platform/services/Services.h"
#include "state/earth_sql.h"
#include "state/ports/save_last_uiPort.h"
#include "state/ports/ui_ChangeCheckPort.h"
#include "state/ports/ui_message_managerPort.h"

namespace {

using E = Enum_QelEvent;

// Destroys at most one object, the one the lookup returns for this name; if nothing has that name
// the call does nothing, so callers need not check first.
void destroyNamed(const char* name) {
    if (engine::GameObject* object = engine::GameObject::find(name)) object->engine()->destroy(object);
}

// Empty text is refused as well, because all_of alone is true for an empty range. With it "1024"
// passes, while "", "12a" and "../7" fail. chatHistoryPath relies on this before it uses an id as
// a file name.
bool allDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The readable records of a text of JSON lines.
std::vector<Chat_PrivateInfo> readLines(const std::string& text) {
    std::vector<Chat_PrivateInfo> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        // The reader and the record are created anew for each line, so a field missing in one line
        // cannot keep the value of the line before it.
        JsonSettings settings;
        Chat_PrivateInfo message;
        // A line that does not parse is skipped without a word, so one damaged line costs one
        // message and not the whole history.
        if (settings.readRecord(line, message)) out.push_back(std::move(message));
    }
    return out;
}

// Nothing is returned when the file cannot be opened, while an existing empty file gives an empty
// string. handleFriendChatRecord depends on this difference to tell a first run on a device from a
// history that is already there.
std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Appends lines to the history file by rewriting it whole, so that a crash never leaves a
// half-written file.
bool appendLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::string content = readFile(path).value_or("");
    // Without this, a file whose last line lacks its newline would have the first new record glued
    // to that line, and readLines would then see both as one text.
    if (!content.empty() && content.back() != '\n') content += '\n';
    for (const std::string& line : lines) content += line + "\n";
    std::string error;
    if (!platform::FileFolder(path.parent_path()).ensureExists() ||
        !platform::AtomicFile::write(path, content, &error)) {
        engine::Log::warning("private chat history not written: ", error);
        return false;
    }
    return true;
}

// The list belongs to the friend list screen and is not copied, so the pointer is only good for
// immediate use. It is null while no such screen is attached.
std::vector<Member_FriendInfo>* friendsOf(QelPhoton_Manager::Neighbours& n) {
    return n.UI_FriendList ? &n.UI_FriendList->GetFriends() : nullptr;
}

// With no friend list attached the answer is false for everybody, so the chat handlers drop
// messages from other players until the list exists.
bool isFriend(QelPhoton_Manager::Neighbours& n, const std::string& memberId) {
    const std::vector<Member_FriendInfo>* friends = friendsOf(n);
    return friends && std::any_of(friends->begin(), friends->end(),
                                  [&](const Member_FriendInfo& f) { return f.mf_mbr_id == memberId; });
}

}  // namespace

// --- Friends and search -------------------------------------------------------------------

void QelPhoton_Manager::AddFriend(const std::vector<Member_Friend>& member_Friends, const std::string& ID) {
    // The write is sent before the notice, because handleFriendNotice answers a notice by fetching
    // the friend list again and that fetch should find the change. DelFriend keeps the same order.
    WriteData(member_Friends, E::WriteMemberFriend);
    SendPhotonEvent(E::NotiFriendUpdate, ID);
}

void QelPhoton_Manager::DelFriend(const std::vector<Member_Friend>& member_Friends, const std::string& ID) {
    WriteData(member_Friends, E::DelMemberFriend);
    SendPhotonEvent(E::NotiFriendUpdate, ID);
}

void QelPhoton_Manager::SearchFriend(const std::string& FriendID) { SendPhotonEvent(E::GetMemberData2, FriendID); }

void QelPhoton_Manager::handleSearchFriend(const std::string& text) {
    // There are three ways to fail before a member is read: an empty answer reports M002, an
    // answer that is no envelope reports M003, and a readable envelope without data tells the
    // player that nobody was found.
    if (text.empty()) return post(E::GetMemberData2, Enum_EventStatus::Fail, failText(Enum_QelError::M002));
    QelShare share;
    TransferInfo envelope;
    if (!share.getTransferInfo(envelope, text))
        return post(E::GetMemberData2, Enum_EventStatus::Fail, failText(Enum_QelError::M003));
    if (envelope.data.empty()) return post(E::GetMemberData2, Enum_EventStatus::Fail, "查無此玩家");
    Member_DataInfo found;
    if (!share.getTransferInfo_MemberDataInfo(found, envelope.data.front(), nullptr))
        return post(E::GetMemberData2, Enum_EventStatus::Fail, failText(Enum_QelError::M003));
    // This has to be a copy made first, since the next line moves the record into the friend list
    // screen and leaves found without its contents.
    SearchedMember = found;
    if (neighbours.UI_FriendList) neighbours.UI_FriendList->_SearchFriend() = std::move(found);
    post(E::GetMemberData2, Enum_EventStatus::Success, failText(Enum_QelError::M003));
}

void QelPhoton_Manager::GetmemberFriend() { SendPhotonEvent(E::GetMemberFriend, ownGuid()); }

void QelPhoton_Manager::handleFriendNotice(const std::string& memberId) {
    // The test for an empty own id keeps a notice with empty text from matching a player who has
    // no member id yet.
    if (!CurrentMemberData.mbr_id.empty() && memberId == CurrentMemberData.mbr_id) GetmemberFriend();
}

void QelPhoton_Manager::handleOnlinePlayers(const std::string& text) {
    if (!neighbours.UI_FriendList) return;
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        // For "12,7" the first pass takes 2 characters from 0 and gives "12", then start becomes
        // 3. The second pass finds no comma, so the count is huge and substr cuts it to the end,
        // giving "7". Empty text yields one empty entry, and a trailing comma adds one.
        ids.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    neighbours.UI_FriendList->PlayerList() = std::move(ids);
}

// --- Chat ---------------------------------------------------------------------------------

std::string QelPhoton_Manager::chatHistoryPath() const {
    const std::string& id = CurrentMemberData.mbr_id;
    // The id becomes the last part of a path, so anything but digits could name another folder or
    // file. An empty id is the normal state before login and is not logged.
    if (!allDigits(id)) {
        if (!id.empty()) engine::Log::warning("private chat history: member id refused (not decimal digits)");
        return {};
    }
    return (platform::Services::current().folders.persistentData() / id).string();
}

void QelPhoton_Manager::GetFriendChatRecord() {
    // A player who has no member id yet has no private chat: the history is empty, and the
    // server would refuse a request for nobody's history.
    if (CurrentMemberData.mbr_id.empty()) {
        // An empty record runs through the usual handler, which clears the list of the chat window
        // and touches no file, because the history path is empty too.
        handleFriendChatRecord(std::string());
        post(E::FriendChatRecord, Enum_EventStatus::Success, std::string());
        return;
    }
    SendPhotonEvent(E::FriendChatRecord, CurrentMemberData.mbr_id);
}

// Merges the server's record with the local file. Own messages and those from friends are kept,
// others are dropped. The file is only ever added to, while the chat window's list is replaced by
// what the server sent, with read marks taken from the file.
void QelPhoton_Manager::handleFriendChatRecord(const std::string& text) {
    std::vector<Chat_PrivateInfo> kept;
    for (Chat_PrivateInfo& message : readLines(text)) {
        if (message.From_MemberID == CurrentMemberData.mbr_id) {
            message.Read = true;
            kept.push_back(std::move(message));
        } else if (isFriend(neighbours, message.From_MemberID)) {
            kept.push_back(std::move(message));
        }
    }
    const std::string path = chatHistoryPath();
    if (!path.empty()) {
        std::vector<std::string> newLines;
        if (std::optional<std::string> stored = readFile(path)) {
            // The file is parsed once, before the loop, and each kept message is then searched for
            // in that list.
            const std::vector<Chat_PrivateInfo> known = readLines(*stored);
            for (Chat_PrivateInfo& message : kept) {
                // Pairs can share a code, so a line is the same message only with the same sender
                // and recipient.
                auto it = std::find_if(known.begin(), known.end(), [&](const Chat_PrivateInfo& k) {
                    return k.ChatTime == message.ChatTime && k.ChatContent == message.ChatContent &&
                           k.ChatCode == message.ChatCode && k.From_MemberID == message.From_MemberID &&
                           k.To_MemberID == message.To_MemberID;
                });
                // For a message already on file the local read mark wins: if the server says
                // unread and the file says read, the window shows read. Such a message is not
                // appended again.
                if (it != known.end())
                    message.Read = it->Read;
                else
                    newLines.push_back(JsonWriter::write(message));
            }
        } else {
            // A new device keeps the server's read marks: a friend's unread line stays unread.
            for (const Chat_PrivateInfo& message : kept) newLines.push_back(JsonWriter::write(message));
        }
        // appendLines rewrites the whole file, so it is skipped when the server sent nothing new.
        if (!newLines.empty()) appendLines(path, newLines);
    }
    // The move comes last because the lines for the file are built from kept above. The callback
    // follows it, so that whoever reacts finds the new list in place.
    if (neighbours.UI_FriendChat) neighbours.UI_FriendChat->friendChats() = std::move(kept);
    UpdateData_CallBack(E::FriendChatRecord);
}

void QelPhoton_Manager::handlePublicChatRecord(const std::string& text) {
    if (neighbours.ChatBox) QelShare::InitChatRecord(text, neighbours.ChatBox->chatInfos());
}

void QelPhoton_Manager::UpdateFriendChat(const std::string& Data) {
    JsonSettings settings;
    Chat_PrivateInfo message;
    // A text that is no message is the server's notice that the friend is offline: reported
    // for the open chat windows, nothing kept.
    if (!settings.readRecord(Data, message)) return post(E::UpdateFriendChat, Enum_EventStatus::Success, Data);
    const std::string& own = CurrentMemberData.mbr_id;
    // Without the check for an empty own id, a message with no sender would count as the player's
    // own before login.
    const bool mine = !own.empty() && message.From_MemberID == own;
    // An incoming message needs both the player's id as recipient and a sender on the friend list,
    // the same rule that handleFriendChatRecord applies to the server's record.
    const bool toMe = !own.empty() && message.To_MemberID == own && isFriend(neighbours, message.From_MemberID);
    if (!mine && !toMe) {
        engine::Log::debug("private message not for this player dropped");
        return;
    }
    // The player has seen what they wrote.
    if (mine) message.Read = true;
    // The window gets a copy, as the message is still needed for the history line below.
    if (neighbours.UI_FriendChat) neighbours.UI_FriendChat->friendChats().push_back(message);
    const std::string path = chatHistoryPath();
    if (!path.empty()) appendLines(path, {JsonWriter::write(message)});
    // Listeners receive the text as it arrived, so the read mark set above is in the window's list
    // and the file but not in this text.
    post(E::UpdateFriendChat, Enum_EventStatus::Success, Data);
}

void QelPhoton_Manager::handleSenderRecord(const std::vector<std::string>& data) {
    std::vector<Mbr_Mail> mails;
    if (!QelShare().setObjectDataToMemberMail(mails, data)) {
        engine::Log::warning("sent-gift record unreadable: kept the last one");
        return;
    }
    // A reply without mail converts to one undated entry and leaves the record as it was.
    if (mails.size() == 1 && mails.front().MbrMailMain.add_time == QelShare::DefaultTime) return;
    // The shown record is replaced as a whole, not merged with the earlier one.
    if (neighbours.GiftRecord) neighbours.GiftRecord->GetMails() = std::move(mails);
}

void QelPhoton_Manager::SendID() {
    if (!CurrentMemberData.mbr_id.empty()) {
        SendPhotonEvent(E::SendID, CurrentMemberData.mbr_id);
        SendPhotonEvent(E::InitChatRecord, CurrentMemberData.mbr_id);
    }
    // Called outside the id check on purpose of its own empty-id branch, which clears the chat
    // list and reports success without asking the server.
    GetFriendChatRecord();
    UpdateData_CallBack(E::SendID);
}

void QelPhoton_Manager::SendChat(const std::string& Message) {
    Chat_PublicInfo line;
    line.MemberAlias = CurrentMemberData.mbr_alias;
    line.ChatContent = Message;
    line.MemberID = CurrentMemberData.mbr_id;
    line.MemberImg = CurrentMemberData.mbr_sys_img;
    line.ChatTime = DateTime::deviceNow();
    SendPhotonEvent(E::UpdatePublicChat, JsonWriter::write(line));
}

// Nothing is stored or shown at this point. A message enters the window and the history file in
// UpdateFriendChat, which also accepts messages whose sender is this player.
void QelPhoton_Manager::SendFriendChat(const Chat_PrivateInfo& Json) {
    SendPhotonEvent(E::UpdateFriendChat, JsonWriter::write(Json));
}

// --- Mail and gifts -----------------------------------------------------------------------

void QelPhoton_Manager::UpdateSysMail() { SendPhotonEvent(E::GetSysMail, ownGuid()); }
void QelPhoton_Manager::UpdateMbrMail() { SendPhotonEvent(E::GetMemberMail, ownGuid()); }

void QelPhoton_Manager::WriteSysMail(const Sys_Mail& sys_Mails) {
    SendPhotonEvent(E::SetSysMail, JsonWriter::write(sys_Mails));
}

void QelPhoton_Manager::WriteMbrMail(const Mbr_Mail& mbr_Mails) {
    SendPhotonEvent(E::SetMemberMail, JsonWriter::write(mbr_Mails));
}

// The mail is written first and the notice for the given ID follows, so that the notice does not
// announce a mail that has not been sent yet.
void QelPhoton_Manager::SendGift(const Mbr_Mail& mbr_Mails, const std::string& ID) {
    SendPhotonEvent(E::WriteMemberMail, JsonWriter::write(mbr_Mails));
    SendPhotonEvent(E::NoticeMemberMailUpdate, ID);
}

void QelPhoton_Manager::GetSenderRecord() { SendPhotonEvent(E::GetSenderMail, ownGuid()); }

// --- Rankings -----------------------------------------------------------------------------

void QelPhoton_Manager::GetRanking(Enum_RankItem rankItem) {
    Web_Rank request;
    request.Rank_Item = rankItem;
    request.Rank_Date = DateTime::deviceNow();
    // More rows are requested than the 10 that handleRanking draws, because it drops some of them
    // first. If 12 of 30 rows are dropped, 18 remain and the list is still full.
    request.Rank_Count = rankItem == Enum_RankItem::Rank_MemberHarvest ? 0 : 30;
    SendPhotonEvent(E::GetWebRank, JsonWriter::write(request));
}

void QelPhoton_Manager::handleRanking(const std::string& text) {
    QelShare share;
    TransferInfo envelope;
    if (!share.getTransferInfo(envelope, text) || envelope.result != "ok" || envelope.data.empty()) return;
    JsonSettings settings;
    Web_Rank rank;
    if (!settings.readRecord(envelope.data.front(), rank)) return;
    // The answer can arrive after the card has been closed. Then neither the card nor its list
    // position is found and the ranking is discarded.
    engine::GameObject* card = engine::GameObject::find("PlayerInfo(Clone)");
    engine::Transform* listPos = card ? card->transform()->find("ListPos") : nullptr;
    if (!listPos) return;
    std::vector<RankInfo> rows;
    for (const RankInfo& row : rank.Rank_List)
        if (row.Member_Type != 2) rows.push_back(row);
    // Only this ranking is ordered here, by falling Seed_Count; the others keep the order they
    // came in. Equal counts keep their relative order, so 5, 9, 5 becomes 9, 5, 5 with the first 5
    // still ahead of the second.
    if (rank.Rank_Item == Enum_RankItem::Rank_MemberHarvest)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const RankInfo& a, const RankInfo& b) { return a.Seed_Count > b.Seed_Count; });
    // Filtering and sorting must come before this cut, or top rows could be lost. The size test
    // matters because resize on a shorter list would pad it with blank rows.
    if (rows.size() > 10) rows.resize(10);
    rank.Rank_List = std::move(rows);
    drawRanking(rank, *listPos->gameObject());
}

// --- Stamp events -------------------------------------------------------------------------

void QelPhoton_Manager::CheckSysWorkEvent(const Sys_Work_Event& _Event) {
    SendPhotonEvent(E::SysWorkEventRepteat, JsonWriter::write(_Event));
}

void QelPhoton_Manager::WriteSysWorkEnent(const Sys_Work_Event& _Event) {
    SendPhotonEvent(E::SysWorkEventWrite, JsonWriter::write(_Event));
}

void QelPhoton_Manager::handleWorkEventCheck(const std::string& text) {
    QelShare share;
    TransferInfo envelope;
    share.getTransferInfo(envelope, text);
    // The event is handed to the scan camera before the post below, so a listener that reacts to
    // the post already finds it there.
    if (!envelope.data.empty() && neighbours.ScanCamera) {
        JsonSettings settings;
        Sys_Work_Event found;
        if (settings.readRecord(envelope.data.front(), found)) neighbours.ScanCamera->GetEvent() = std::move(found);
    }
    // The status is Success for every answer; the outcome itself travels in the text, which is the
    // envelope's result.
    post(E::SysWorkEventRepteat, Enum_EventStatus::Success, envelope.result);
}

void QelPhoton_Manager::handleWorkEventWrite(const std::string& text) {
    QelShare share;
    TransferInfo envelope;
    share.getTransferInfo(envelope, text);
    post(E::SysWorkEventWrite, Enum_EventStatus::Success, envelope.result);
}

// --- Exchange orders ----------------------------------------------------------------------

void QelPhoton_Manager::GetGiftOrder() {
    Es2_savelist record;
    Es2_savelist::load(platform::Services::current().saveStore, record);
    // The request is keyed by the token from the local save, not by the member id that the mail
    // requests use.
    SendPhotonEvent(E::GetMemberGiftOrder, record.QELtoken);
}

void QelPhoton_Manager::showMessageBox(const std::string& text) {
    engine::GameObject* object = engine::GameObject::find("ui_message_manager");
    auto* box = object ? object->getComponent<ui_message_managerPort>() : nullptr;
    // Without the manager object or its component the message is dropped, so callers must not
    // depend on the player having seen it.
    if (!box) return;
    box->setMessageText(text);
    box->setTouchProMode(0);
    box->setCancel(false);
    // Text, mode and cancel button are set before this call, which brings up the box with them.
    box->call_message();
}

// Returns true only for an "ok" result with exactly one readable order, which is then in
// earth_sql::Gift_Order. Each false return has already asked for a message box, so the caller only
// has to tidy the screen.
bool QelPhoton_Manager::OrderGiftJudge(const std::string& text) {
    if (text.empty()) {
        post(E::GetMemberToken, Enum_EventStatus::Fail, failText(Enum_QelError::GDR002));
        showMessageBox("錯誤\n錯誤代碼:GDR002");
        return false;
    }
    QelShare share;
    TransferInfo envelope;
    if (!share.getTransferInfo(envelope, text)) {
        post(E::GetMemberToken, Enum_EventStatus::Fail, failText(Enum_QelError::GDR003));
        showMessageBox("錯誤\n錯誤代碼:GDR003");
        return false;
    }
    // Covers a refusal with no data or with one entry, which may hold an error code. A refusal
    // with two or more entries falls through to the general message at the end.
    if (envelope.result != "ok" && envelope.data.size() < 2) {
        std::string message = "錯誤\n錯誤代碼:GDR003";
        if (!envelope.data.empty()) {
            std::string code = envelope.data.front();
            // Removes every "code:" so that only the name is left for the enum lookup:
            // "code:GDR007" becomes "GDR007". Each pass shortens the text by 5 characters, so the
            // loop ends.
            for (std::size_t at; (at = code.find("code:")) != std::string::npos;) code.erase(at, 5);
            Enum_QelError error = Enum_QelError::None;
            // Only GDR007, which tells the player that the gift boxes have all been redeemed,
            // changes the message and closes the top window. Any other code, known or not, keeps
            // the GDR003 text.
            if (QelShare::CheckEnum(std::string_view(code), error) && error == Enum_QelError::GDR007) {
                message = "禮盒剛已被兌換完了";
                save_last_uiPort* windows = earth_sql::neighbours.save_last_ui;
                if (windows && windows->lv() > 0) windows->closeTopWindow();
            }
        }
        showMessageBox(message);
        return false;
    }
    // Zero or several records under "ok" are not accepted, nor is one that cannot be read; these
    // cases end in the message below.
    if (envelope.result == "ok" && envelope.data.size() == 1) {
        JsonSettings settings;
        Sys_Gift_Order order;
        if (settings.readRecord(envelope.data.front(), order)) {
            earth_sql::Gift_Order = std::move(order);
            return true;
        }
    }
    showMessageBox("錯誤\n錯誤代碼:GDR003");
    return false;
}

void QelPhoton_Manager::handleGiftOrderAnswer(const std::string& text) {
    if (OrderGiftJudge(text)) {
        // Runs after OrderGiftJudge has stored the order, so code reached from here can already
        // read it.
        earth_sql::loadingIsOK(E::WriteMemberGiftOrder);
        earth_sql::FailChangeFruit = false;
        return;
    }
    // From here on the order has failed: the overlay and the exchange dialogs are removed, each
    // only if it is present.
    destroyNamed(earth_sql::kOverlayObject);
    destroyNamed("FalseComeTrueGift(Clone)");
    if (engine::GameObject* dialog = engine::GameObject::find("ui_ChangeCheck(Clone)")) {
        if (auto* check = dialog->getComponent<ui_ChangeCheckPort>()) check->destroyObj();
    }
    // The mask is switched off only when find_nubuV2(Clone) is not on screen. If it is, the mask
    // stays as it is and just gets a new sorting order.
    if (!engine::GameObject::find("find_nubuV2(Clone)"))
        earth_sql::setMaskEnabled(false);
    else
        earth_sql::setMaskOrder(129);
}
