// Who the player is and whether the game may run: the web interface's account operations,
// the control record, the member record, the member id and the invitation records.
#include <charconv>
#include <map>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "model/ApiBack_ResultInfo.h"
#include "model/AppRecord.h"
#include "model/JsonWriter.h"
#include "model/QelShare.h"
#include "model/TransferInfo.h"
#include "net/QelPhoton_Manager.h"
#include "net/ports/UpdateMessagePort.h"
#include "platform/services/Services.h"
#include "state/earth_sql.h"

namespace {

using E = Enum_QelEvent;

// Finds a root object by name, shown or hidden (the pause and update panels wait hidden).
engine::GameObject* findAny(const char* name) {
    // Without a running engine the answer is the same as for a name that is not there, so callers
    // need only one null test.
    engine::Engine* engine = engine::Engine::current();
    if (!engine) return nullptr;
    for (const auto& object : engine->objects()) {
        // An object already marked for destruction still sits in the list; skipping it keeps a
        // caller from showing a panel that is about to go. The first match wins.
        if (object->name() == name && !object->isBeingDestroyed()) return object.get();
    }
    return nullptr;
}

void destroyNamed(const char* name) {
    // A name that is not found is passed over, so this may be called whether or not the object is
    // there.
    if (engine::GameObject* object = engine::GameObject::find(name)) object->engine()->destroy(object);
}

// A null body leaves the panel's own text in place. A missing panel ends the call quietly, and a
// panel without an UpdateMessagePort is still shown, only without the new text.
void showPanel(const char* name, const std::string* body) {
    engine::GameObject* panel = findAny(name);
    if (!panel) return;
    panel->setActive(true);
    if (!body) return;
    if (auto* message = panel->getComponentInChildren<UpdateMessagePort>(true)) message->setBody(*body);
}

// Takes nothing but numbers parted by single dots: "1.2.10" gives 1, 2, 10, while "1..2", "1.2."
// and "1.2b" are refused. On false, out may hold the components read so far and must not be used.
bool readComponents(const std::string& text, std::vector<long long>& out) {
    out.clear();
    std::size_t start = 0;
    while (true) {
        std::size_t dot = text.find('.', start);
        // After a trailing dot start equals the size of the text, which gives an empty part that
        // the test below refuses.
        std::string_view part(text.data() + start, (dot == std::string::npos ? text.size() : dot) - start);
        long long value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character that is not a digit and still reports success,
        // so "2b" would pass as 2 if end were not compared with the end of the part. A number too
        // large for long long fails through ec.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size() || value < 0) return false;
        out.push_back(value);
        if (dot == std::string::npos) return true;
        start = dot + 1;
    }
}

}  // namespace

// Compares number by number and not as text, so "1.9" is older than "1.10". The result is -1, 0 or
// 1 for a older, equal or newer, and nullopt when either text is malformed.
std::optional<int> QelPhoton_Manager::compareVersions(const std::string& a, const std::string& b) {
    std::vector<long long> left, right;
    if (!readComponents(a, left) || !readComponents(b, right)) return std::nullopt;
    for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
        // The shorter version is filled up with zeros: "1.2" equals "1.2.0" and is older than
        // "1.2.1".
        long long x = i < left.size() ? left[i] : 0;
        long long y = i < right.size() ? right[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

// --- Web interface ------------------------------------------------------------------------

bool QelPhoton_Manager::GetMemberToken(Enum_ApiCode code, const Member_DataInfo& member, std::string& QelToken) {
    WebApi::ApiParms parms = {
        {Enum_ApiParm::SecretKey, webApi.WebApiSecretKey()},
        {Enum_ApiParm::WorkCode, std::to_string(static_cast<int>(code))},
        {Enum_ApiParm::WorkDesc, JsonWriter::write(member)},
    };
    ApiBack_ResultInfo answer;
    bool ok = webApi.setWebApiInfo(parms, answer);
    // Copied whether or not the call succeeded, so only a true result makes QelToken a token.
    QelToken = answer.desc;
    return ok;
}

bool QelPhoton_Manager::SendScretCode(const std::string& code) {
    WebApi::ApiParms parms = {
        {Enum_ApiParm::SecretKey, webApi.WebApiSecretKey()},
        {Enum_ApiParm::WorkCode, std::to_string(static_cast<int>(Enum_ApiCode::MemberGameCode))},
        {Enum_ApiParm::WorkDesc, CurrentMemberData.qeltoken + "," + code},
    };
    // The text of the answer is dropped; the caller learns only whether the code was taken.
    ApiBack_ResultInfo answer;
    return webApi.setWebApiInfo(parms, answer);
}

bool QelPhoton_Manager::GetMemberCode(std::string& MemberCode) {
    WebApi::ApiParms parms = {
        {Enum_ApiParm::SecretKey, webApi.WebApiSecretKey()},
        {Enum_ApiParm::WorkCode, std::to_string(static_cast<int>(Enum_ApiCode::MemberAuthCode))},
        {Enum_ApiParm::WorkDesc, CurrentMemberData.qeltoken},
    };
    ApiBack_ResultInfo answer;
    bool ok = webApi.setWebApiInfo(parms, answer);
    // As with the token, the text is handed over on failure too, and the caller must go by the
    // result.
    MemberCode = answer.desc;
    return ok;
}

// --- Control record -----------------------------------------------------------------------

void QelPhoton_Manager::GetSysInfo() { SendPhotonEvent(E::GetSysInfo, std::string()); }

// The reply to the request above. The checks run in a fixed order and each failure ends the chain
// under its own number; only the last line lets the chain go on. CurrentSysInfo is filled before
// the pause and the version are judged, since both are read from it.
void QelPhoton_Manager::GetSysInfo(const std::string& transfer) {
    if (transfer.empty()) return chainFail(E::InitDataEvent, failText(Enum_QelError::Sys001));
    QelShare share;
    TransferInfo envelope;
    if (!share.getTransferInfo(envelope, transfer)) return chainFail(E::InitDataEvent, failText(Enum_QelError::Sys002));
    if (envelope.data.size() != 1) return chainFail(E::InitDataEvent, failText(Enum_QelError::Sys003));
    if (!share.getTransferInfo_SysManageInfo(CurrentSysInfo, envelope.data.front()))
        return chainFail(E::InitDataEvent, failText(Enum_QelError::Sys003));

    // Tested before the version, so during a pause a player with an old game sees the pause panel
    // and is not sent to update.
    if (CurrentSysInfo.GamePause) {
        chainFail(E::InitDataEvent, failText(Enum_QelError::Sys004));
        showPanel("ServerPause", &CurrentSysInfo.GamePause_Txt);
        destroyNamed("Message_Pub");
        return;
    }
    const std::optional<int> order = compareVersions(platform::Services::current().device.appVersion(),
                                                     CurrentSysInfo.CurrentGameVersion.value_or(""));
    if (!order) {
        engine::Log::warning("control record: a game version is not digits and dots");
        return chainFail(E::InitDataEvent, failText(Enum_QelError::Sys003));
    }
    // The game is older than the record asks, for example 1.9 against 1.10. The panel names the
    // store to go to, and the chain stops here.
    if (*order < 0) {
        std::string body;
        switch (platform::Services::current().device.platformKind()) {
            case platform::PlatformKind::IPhone:
                body = "請至Apple Store更新版本";
                break;
            // Every platform kind other than IPhone is sent to Google Play.
            default:
                body = "請至Google Play更新版本";
                break;
        }
        showPanel("UpdateMessage", &body);
        destroyNamed("Message_Pub");
        chainFail(E::InitDataEvent, failText(Enum_QelError::Sys005));
        return;
    }
    if (*order > 0) {
        // Step 7 does not finish: the loading scene starts the chain again on the new server.
        chain_ = Chain::None;
        // Cleared together with chain_: onEvent, take and downloadFailed compare waitingStep_ with
        // the event received, and a late answer must not pass for a step of the chain that was
        // given up.
        waitingStep_.reset();
        ConnectToReview();
        return;
    }
    // Reached only with equal versions, where 1.4 and 1.4.0 count as equal.
    InitData_CallBack(E::GetSysInfo);
}

// --- Member record ------------------------------------------------------------------------

void QelPhoton_Manager::GetMemberData() {
    AppRecordClass record;
    if (!AppRecord(platform::Services::current().saveStore).getAppRecord(record, false)) {
        // During log-in no record means no known player, so the GUID of an earlier one must not
        // stay. readTokenOrFail, which also serves requests made during play, leaves it alone.
        CurrentMemberData.gu_id = Guid::Empty();
        chainFail(E::InitDataEvent, failText(Enum_QelError::M001));
        return;
    }
    SendPhotonEvent(E::GetMemberData, record.QELtoken);
}

// The reply to the request above. CurrentMemberData is filled before the last two checks, so after
// M006 or M007 it already holds the record that was refused; what marks the member as accepted is
// the call at the end.
void QelPhoton_Manager::GetMemberData(const std::string& transfer) {
    if (transfer.empty()) return chainFail(E::InitDataEvent, failText(Enum_QelError::M002));
    QelShare share;
    TransferInfo envelope;
    if (!share.getTransferInfo(envelope, transfer)) return chainFail(E::InitDataEvent, failText(Enum_QelError::M003));
    if (envelope.data.size() != 1) return chainFail(E::InitDataEvent, failText(Enum_QelError::M004));
    AppRecord appRecord(platform::Services::current().saveStore);
    if (!share.getTransferInfo_MemberDataInfo(CurrentMemberData, envelope.data.front(), &appRecord))
        return chainFail(E::InitDataEvent, failText(Enum_QelError::M005));
    // Tested before IsStop: a record without a GUID names no member, and its flags say nothing.
    if (CurrentMemberData.gu_id.isEmpty()) return chainFail(E::InitDataEvent, failText(Enum_QelError::M006));
    if (CurrentMemberData.IsStop) return chainFail(E::InitDataEvent, failText(Enum_QelError::M007));
    InitData_CallBack(E::GetMemberData);
}

// --- Token --------------------------------------------------------------------------------

std::string QelPhoton_Manager::GetMemberToken(const std::string& transfer) {
    // Unpacks the game server's reply, unlike the overload that asks the web interface. Failures
    // are posted as the status of GetMemberToken and do not go through chainFail; the empty result
    // tells handleToken that there is nothing to save.
    if (transfer.empty()) {
        post(E::GetMemberToken, Enum_EventStatus::Fail, failText(Enum_QelError::M002));
        return {};
    }
    QelShare share;
    TransferInfo envelope;
    if (!share.getTransferInfo(envelope, transfer)) {
        post(E::GetMemberToken, Enum_EventStatus::Fail, failText(Enum_QelError::M003));
        return {};
    }
    if (envelope.data.size() != 1) {
        post(E::GetMemberToken, Enum_EventStatus::Fail, failText(Enum_QelError::M004));
        return {};
    }
    return envelope.data.front();
}

void QelPhoton_Manager::handleToken(const std::string& text) {
    std::string token = GetMemberToken(text);
    // The reason has already been posted by GetMemberToken, so nothing is added here.
    if (token.empty()) return;
    // Saved before Success is posted, because a listener may go straight on to a request that
    // reads the token from the local record, as sendByToken does.
    saveToken(token);
    post(E::GetMemberToken, Enum_EventStatus::Success, token);
}

void QelPhoton_Manager::saveToken(const std::string& token) {
    AppRecord appRecord(platform::Services::current().saveStore);
    AppRecordClass record;
    // Read first so that the record's other fields survive the write: only QELtoken is replaced.
    // The result is not needed, since the token is written either way.
    appRecord.getAppRecord(record, true);
    record.QELtoken = token;
    appRecord.setAppRecord(record);
}

// --- Member id ----------------------------------------------------------------------------

void QelPhoton_Manager::GetMemberID() { SendPhotonEvent(E::GetMemberAuthID, ownGuid()); }

void QelPhoton_Manager::handleMemberId(const std::string& text) {
    earth_sql::loadingIsOK(E::GetMemberAuthID);
    // The reply is the id itself. It is set before the upload, SendID and the status, so that all
    // three run with the new id in place; ShowIsme compares the ranking rows with it as well.
    CurrentMemberData.mbr_id = text;
    WriteMemberData();
    SendID();
    post(E::GetMemberAuthID, Enum_EventStatus::Success, "玩家ID獲取");
}

void QelPhoton_Manager::ExistMemberAuthID(const std::string& ID, std::function<void()> Pass,
                                          std::function<void()> Fail) {
    // Only one check may be under way at a time: the answer does not name the id it is for, so
    // handleExistAnswer runs whichever pair was stored last. Both are stored before the request
    // goes out.
    pass = std::move(Pass);
    fail = std::move(Fail);
    SendPhotonEvent(E::ExistMemberAuthID, ID);
}

void QelPhoton_Manager::handleExistAnswer(const std::string& text) {
    // Copies: a continuation may start the next check, which replaces the stored pair.
    std::function<void()> action = text == "true" ? pass : fail;
    // Pass runs only for the exact text "true", and Fail for anything else. Either may be an empty
    // function, and that outcome is then passed over.
    if (action) action();
}

// --- Invitation records -------------------------------------------------------------------

void QelPhoton_Manager::WriteInviteRecord(const std::vector<Member_Invite_Record>& invite_Records) {
    WriteData(invite_Records, E::WriteMemberInviteRecord);
}

void QelPhoton_Manager::GetInviteRecord() {
    // The request is a record used as a query: only mir_invite is set, to the player's own GUID.
    // The answer comes to the overload below.
    Member_Invite_Record query;
    query.mir_invite = CurrentMemberData.gu_id;
    SendPhotonEvent(E::GetMemberInviteRecord, JsonWriter::write(query));
}

void QelPhoton_Manager::GetInviteRecord(const std::vector<std::string>& CustomData) {
    std::vector<Member_Invite_Record> records;
    if (!QelShare().setObjectDataTo(records, CustomData)) {
        post(E::GetMemberInviteRecord, Enum_EventStatus::Fail, failText(Enum_QelError::MIR003));
        return;
    }
    std::map<std::string, int> perAddress;
    for (const Member_Invite_Record& record : records) {
        // A new address starts at 0 and is raised before the test, so ten records from one address
        // pass and the eleventh turns the switch on. Ten from each of two addresses leave it
        // alone.
        if (++perAddress[record.mir_ip] > 10) {
            CurrentMemberData.mbr_invite_switch = 1;
            WriteMemberData();
            // Leaving at the first address over the limit keeps the upload to one. Nothing here
            // sets the switch back to 0.
            return;
        }
    }
}
