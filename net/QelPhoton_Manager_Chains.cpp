// The two start-up chains: initialisation (reported under 2) and download (under 3).
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "model/AppRecord.h"
#include "model/LocalDatabase.h"
#include "model/QelShare.h"
#include "model/SQLiteFile.h"
#include "net/QelPhoton_Manager.h"
#include "platform/AtomicFile.h"
#include "platform/FileFolder.h"
#include "platform/services/Services.h"
#include "state/earth_sql.h"

namespace {

using E = Enum_QelEvent;

// The no-data code of a step, posted when its answer does not come; absent when the step's
// failures carry no code of their own.
std::optional<Enum_QelError> noDataCode(E step) {
    // Serves plain requests as well as chain steps: GetMemberGiftOrder, for one, is in neither
    // chain's table. Related steps share a code, so the code alone does not tell which download
    // failed; GetMemberSkill and GetMemberHarvest both give MK002.
    switch (step) {
        case E::GetSysInfo:
            return Enum_QelError::Sys001;
        case E::GetMemberData:
            return Enum_QelError::M002;
        case E::GetMemberData2:
            return Enum_QelError::M002;
        case E::GetMemberFarm:
            return Enum_QelError::MF002;
        case E::GetMemberFarmTool:
        case E::GetMemberFarmEvent:
            return Enum_QelError::MFT001;
        case E::GetMemberFarmLand:
            return Enum_QelError::MFL001;
        case E::GetMemberSeed:
            return Enum_QelError::MS002;
        case E::GetMemberTool:
            return Enum_QelError::MT002;
        case E::GetMemberFarmSkin:
        case E::GetMemberSkill:
        case E::GetMemberMascot:
        case E::GetMemberMascotSkin:
        case E::GetMemberMascotEvent:
        case E::GetMemberHarvest:
        case E::GetMemberSuccess:
        case E::GetMemberPlayCount:
        case E::GetMemberItem:
        case E::GetMemberHouseSkin:
        case E::GetMemberHouseItem:
            return Enum_QelError::MK002;
        case E::GetMemberGiftOrder:
            return Enum_QelError::GDR002;
        case E::GetMemberFriend:
            return Enum_QelError::MMAIL002;
        case E::UpdateSysFarm:
            return Enum_QelError::SF001;
        case E::UpdateSysFarmSkin:
        case E::UpdateSysSkill:
            return Enum_QelError::SK001;
        case E::UpdateSysSeed:
            return Enum_QelError::SS001;
        case E::UpdateSysTool:
            return Enum_QelError::ST001;
        case E::UpdateSysWeather:
        case E::UpdateWeatherEvent:
            return Enum_QelError::SW001;
        case E::UpdateSysMascot:
            return Enum_QelError::SM001;
        case E::UpdateSysMascotSkin:
            return Enum_QelError::SMS001;
        case E::UpdateSysBug:
        case E::UpdateAIMood:
            return Enum_QelError::SB001;
        case E::UpdateSysOut:
            return Enum_QelError::SOUT001;
        case E::UpdateSysGift:
            return Enum_QelError::SG001;
        case E::GetSysMail:
            return Enum_QelError::SMAIL001;
        case E::GetMemberMail:
            return Enum_QelError::MMAIL002;
        case E::GetMemberInviteRecord:
            return Enum_QelError::MIR002;
        default:
            // Chain steps such as FriendChatRecord, SendID and InitSQLiteDefault end up here, and
            // failRequest then uses its general text.
            return std::nullopt;
    }
}

// The answers that finish a loading overlay: when one will not come, the overlay goes too.
bool closesOverlay(E event) {
    switch (event) {
        case E::GetMemberAuthID:
        case E::GetMemberGiftOrder:
        case E::UpdateSysGift:
        case E::UpdateSysSeed:
        case E::WriteMemberData:
        case E::WriteMemberFarmSkin:
        case E::WriteMemberSeed:
        case E::WriteMemberTool:
        case E::WriteMemberGiftOrder:
        case E::SetSysMail:
        case E::SetMemberMail:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Turns an answer that will not come into a report. If the running chain waits for this very
// event, the whole chain ends under its own status event; otherwise the failure goes out under the
// request's event and a running chain carries on.
void QelPhoton_Manager::failRequest(Enum_QelEvent event) {
    const std::optional<Enum_QelError> code = noDataCode(event);
    const std::string text = code ? failText(*code) : std::string("未知的回傳值");
    // An empty waitingStep_ equals no event, so with no step pending this goes to the plain
    // report.
    if (waitingStep_ == event && chain_ != Chain::None) {
        // The step's own report goes out under its event when its Part posts there (37), and the
        // chain always hears of it.
        if (event == E::UpdateSysMascotSkin) post(event, Enum_EventStatus::Fail, text);
        // chainFail clears chain_, but the status event is picked from it before the call, while
        // it still names the failing chain.
        chainFail(chain_ == Chain::Init ? E::InitDataEvent : E::UpdateDataEvent, text);
    } else {
        post(event, Enum_EventStatus::Fail, text);
    }
    // Checked after both branches, because an event such as UpdateSysSeed can be a chain step and
    // also have an overlay open.
    if (closesOverlay(event)) earth_sql::loadingFailed();
}

// Ends the running chain. The state is cleared before the report goes out, so that a listener
// which starts a new chain from inside the report does not have its new state wiped on return. The
// step table and InitProgress stay as they are.
void QelPhoton_Manager::chainFail(Enum_QelEvent statusEvent, const std::string& text) {
    chain_ = Chain::None;
    waitingStep_.reset();
    post(statusEvent, Enum_EventStatus::Fail, text);
}

// Starts one step: finds it in the table, marks it as awaited, reports it as running, then calls
// its action. An event that is not in the table leaves the chain state untouched.
void QelPhoton_Manager::runStep(Chain chain, Enum_QelEvent evt) {
    auto it = std::find_if(EventActionDic.begin(), EventActionDic.end(),
                           [&](const auto& entry) { return entry.first == evt; });
    if (it == EventActionDic.end()) return;
    chain_ = chain;
    // Must be set before the action runs. InitAppRecord, for one, completes inside its own call,
    // and chainStepDone would ignore that completion if the step were not yet marked as awaited.
    waitingStep_ = evt;
    if (chain == Chain::Init)
        InitData_ActionStart(evt);
    else
        UpdateData_ActionStart(evt);
    // The action may replace the table (a new chain), so it runs from a copy.
    std::function<void()> action = it->second;
    // Nothing may follow this call that relies on evt still being the current step: an action that
    // completes at once has already started the next one through chainStepDone.
    if (action) action();
}

// Called when a step has completed; it starts the next entry of the table or, after the last one,
// closes the chain with a success report.
void QelPhoton_Manager::chainStepDone(Chain chain, Enum_QelEvent evt) {
    // Added before the check below, so a completion that does not move the chain still counts. The
    // four initialisation steps add 4 × 3.5 = 14.
    InitProgress += chain == Chain::Init ? 3.5f : 4.5f;
    // Only the step the chain waits for moves it on; a late or repeated completion of another
    // step (a friend list after a friend notice, say) changes nothing else.
    if (chain_ != chain || waitingStep_ != evt) return;
    auto it = std::find_if(EventActionDic.begin(), EventActionDic.end(),
                           [&](const auto& entry) { return entry.first == evt; });
    if (it == EventActionDic.end()) return;
    if (std::next(it) == EventActionDic.end()) {
        // Cleared before the success report, since a listener may start the next chain from inside
        // it and that chain's state has to survive.
        chain_ = Chain::None;
        waitingStep_.reset();
        if (chain == Chain::Init)
            post(E::InitDataEvent, Enum_EventStatus::Success, "初始化資料完成");
        else
            post(E::UpdateDataEvent, Enum_EventStatus::Success, "更新資料完成");
        return;
    }
    runStep(chain, std::next(it)->first);
}

// --- Initialisation chain -----------------------------------------------------------------

void QelPhoton_Manager::InitData() {
    // Replaces the whole table, so the order here is the order of the run. Each step must end in
    // InitData_CallBack with its own event, or in a failure, or the chain stays waiting on it.
    EventActionDic = {
        {E::InitAppRecord, [this] { InitAppRecord(); }},
        {E::GetSysInfo, [this] { GetSysInfo(); }},
        {E::InitSQLiteDefault, [this] { InitSQLiteDefault(); }},
        {E::GetMemberData, [this] { GetMemberData(); }},
    };
    // InitAppRecord completes within this call, so GetSysInfo has already been started when
    // InitData returns.
    runStep(Chain::Init, EventActionDic.front().first);
}

void QelPhoton_Manager::InitData_ActionStart(Enum_QelEvent evt) {
    // Suppresses only the report; runStep goes on to call the action.
    if (evt == E::None) return;
    post(E::InitDataEvent, Enum_EventStatus::Running, QelShare::GetEnumDescription(evt));
}

void QelPhoton_Manager::InitData_CallBack(Enum_QelEvent evt) { chainStepDone(Chain::Init, evt); }

void QelPhoton_Manager::InitAppRecord() {
    AppRecordClass record;
    AppRecord(platform::Services::current().saveStore).getAppRecord(record, true);
    InitData_CallBack(E::InitAppRecord);
}

// Completes at once when the local database is usable. Otherwise the chain keeps waiting on this
// step until the packaged copy has been read in a later frame and installed.
void QelPhoton_Manager::InitSQLiteDefault() {
    // A file that merely exists is not enough: opening the keyed connection leaves an empty
    // file on a first run, and a cut-off copy or one under another key holds no tables.
    std::string why;
    if (earth_sql::database().isUsable(why)) {
        post(E::InitDataEvent, Enum_EventStatus::Running, "SQLite預設資料庫 設定完成");
        InitData_CallBack(E::InitSQLiteDefault);
        return;
    }
    engine::Log::warning("local database: ", why, "; installing the packaged copy");
    readPackaged([this](const std::vector<std::uint8_t>& bytes) {
        std::string error;
        // Empty bytes mean the packaged copy could not be read. The install is then skipped and
        // error stays empty, so only an install failure with a text is logged.
        if (bytes.empty() || !installPackagedDatabase(bytes, error)) {
            if (!error.empty()) engine::Log::error("packaged database: ", error);
            chainFail(E::InitDataEvent, "SQLite預設資料庫 設定失敗");
            return;
        }
        post(E::InitDataEvent, Enum_EventStatus::Running, "SQLite預設資料庫 設定完成");
        InitData_CallBack(E::InitSQLiteDefault);
    });
}

// --- Download chain -----------------------------------------------------------------------

void QelPhoton_Manager::CheckSysVersion() {
    AppRecordClass record;
    if (!AppRecord(platform::Services::current().saveStore).getAppRecord(record, false)) {
        // Without an app record there is no known player, so the member id is emptied and no
        // download step starts. The failure goes out under InitDataEvent.
        CurrentMemberData.gu_id = Guid::Empty();
        chain_ = Chain::None;
        waitingStep_.reset();
        post(E::InitDataEvent, Enum_EventStatus::Fail, failText(Enum_QelError::Sys006));
        return;
    }
    EventActionDic.clear();
    // A plain text comparison, not an ordering: with "1.3" recorded, a server value of "1.2"
    // triggers the install just as "1.4" does. An absent server version counts as empty text. The
    // step goes first because it replaces the whole file, and rows stored there by an earlier step
    // would be lost.
    if (CurrentSysInfo.CurrentDataVersion.value_or("") != record.SQLiteVersion)
        EventActionDic.emplace_back(E::UpdateSQLiteDefault, [this] { UpdateSQLiteDefault(); });
    // The event, not the method name, ties a step to its completion: GetSysMail is started by
    // UpdateSysMail and must be completed as GetSysMail. A new entry needs a matching
    // UpdateData_CallBack, or the chain stops there until the request fails. SendID is last, so
    // its completion brings the overall success report.
    const std::pair<E, void (QelPhoton_Manager::*)()> steps[] = {
        {E::GetMemberFarm, &QelPhoton_Manager::GetMemberFarm},
        {E::GetMemberFarmSkin, &QelPhoton_Manager::GetMemberFarmSkin},
        {E::GetMemberFarmTool, &QelPhoton_Manager::GetMemberFarmTool},
        {E::GetMemberFarmEvent, &QelPhoton_Manager::GetMemberFarmEvent},
        {E::GetMemberFarmLand, &QelPhoton_Manager::GetMemberFarmLand},
        {E::GetMemberFriend, &QelPhoton_Manager::GetmemberFriend},
        {E::GetMemberSeed, &QelPhoton_Manager::GetMemberSeed},
        {E::GetMemberTool, &QelPhoton_Manager::GetMemberTool},
        {E::GetMemberSkill, &QelPhoton_Manager::GetMemberSkill},
        {E::GetMemberMascot, &QelPhoton_Manager::GetMemberMascot},
        {E::GetMemberMascotEvent, &QelPhoton_Manager::GetMemberMascotEvent},
        {E::GetMemberHarvest, &QelPhoton_Manager::GetMemberHarvest},
        {E::GetMemberSuccess, &QelPhoton_Manager::GetMemberSuccess},
        {E::UpdateSysFarm, &QelPhoton_Manager::UpdateSysFarm},
        {E::UpdateSysMascotSkin, &QelPhoton_Manager::UpdateSysMascotSkin},
        {E::GetMemberMascotSkin, &QelPhoton_Manager::GetMemberMascotSkin},
        {E::UpdateSysFarmSkin, &QelPhoton_Manager::UpdateSysFarmSkin},
        {E::UpdateSysSeed, &QelPhoton_Manager::UpdateSysSeed},
        {E::UpdateSysTool, &QelPhoton_Manager::UpdateSysTool},
        {E::UpdateSysSkill, &QelPhoton_Manager::UpdateSysSkill},
        {E::UpdateSysWeather, &QelPhoton_Manager::UpdateSysWeather},
        {E::UpdateSysMascot, &QelPhoton_Manager::UpdateSysMascot},
        {E::UpdateSysBug, &QelPhoton_Manager::UpdateSysBug},
        {E::UpdateWeatherEvent, &QelPhoton_Manager::UpdateWeatherEvent},
        {E::FriendChatRecord, &QelPhoton_Manager::GetFriendChatRecord},
        {E::UpdateAIMood, &QelPhoton_Manager::UpdateAIMood},
        {E::UpdateSysOut, &QelPhoton_Manager::UpdateSysOut},
        {E::GetSysMail, &QelPhoton_Manager::UpdateSysMail},
        {E::GetMemberMail, &QelPhoton_Manager::UpdateMbrMail},
        {E::SendID, &QelPhoton_Manager::SendID},
    };
    // The method pointer is copied into each lambda, because steps is a local array that is gone
    // by the time later actions run.
    for (const auto& [step, action] : steps) EventActionDic.emplace_back(step, [this, a = action] { (this->*a)(); });
    // The first entry is UpdateSQLiteDefault when the versions differ, otherwise GetMemberFarm.
    runStep(Chain::Update, EventActionDic.front().first);
}

void QelPhoton_Manager::UpdateData_ActionStart(Enum_QelEvent evt) {
    if (evt == E::None) return;
    post(E::UpdateDataEvent, Enum_EventStatus::Running, QelShare::GetEnumDescription(evt));
}

void QelPhoton_Manager::UpdateData_CallBack(Enum_QelEvent evt) { chainStepDone(Chain::Update, evt); }

// Installs the packaged database, then records the server's data version as the local one.
void QelPhoton_Manager::UpdateSQLiteDefault() {
    readPackaged([this](const std::vector<std::uint8_t>& bytes) {
        std::string error;
        if (bytes.empty() || !installPackagedDatabase(bytes, error)) {
            if (!error.empty()) engine::Log::error("packaged database: ", error);
            chainFail(E::UpdateDataEvent, failText(Enum_QelError::Sys007));
            return;
        }
        AppRecord appRecord(platform::Services::current().saveStore);
        AppRecordClass record;
        // The record is read afresh and written back with only the version changed, so its other
        // fields are kept. This happens after a successful install only; a failed one leaves the
        // old version recorded, and the next CheckSysVersion schedules the step again.
        appRecord.getAppRecord(record, true);
        record.SQLiteVersion = CurrentSysInfo.CurrentDataVersion.value_or("");
        appRecord.setAppRecord(record);
        post(E::UpdateDataEvent, Enum_EventStatus::Running, "SQLite預設資料庫 更新完成");
        UpdateData_CallBack(E::UpdateSQLiteDefault);
    });
}

// Returns before the bytes are there, so callers put everything that depends on them, including
// the completion of their step, into done.
void QelPhoton_Manager::readPackaged(std::function<void(const std::vector<std::uint8_t>&)> done) {
    const platform::Services& services = platform::Services::current();
    const std::string address =
        SQLiteFile::getSQLitePackagedPath(services.folders.assets().string(), services.device.platformKind());
    startRoutine(SQLiteFile::getSQLitePackaged(services.web, address, std::move(done)));
}

// Returns true only if the new file is in place and the connection is open on it; otherwise error
// says what went wrong.
bool QelPhoton_Manager::installPackagedDatabase(const std::vector<std::uint8_t>& bytes, std::string& error) {
    // The old file stays until the new one is complete: the bytes go to a file beside it that
    // then replaces it, with the connection closed meanwhile and opened again on the new file.
    const std::filesystem::path path = earth_sql::getSQLitePath();
    // The new bytes are first written beside the target, so the folder has to exist before
    // prepare.
    if (!platform::FileFolder(path.parent_path()).ensureExists()) {
        error = "cannot create the folder of " + path.string();
        return false;
    }
    // The view points into bytes without copying them.
    auto file = platform::AtomicFile::prepare(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error);
    // Leaving here has not touched the connection, so the game goes on with the old database.
    if (!file) return false;
    LocalDatabase& database = earth_sql::database();
    // Closed before the rename, because an open connection can block the replacement on some
    // platforms and on others would go on reading the old file.
    database.close();
    // A failure shows up as text in error. The code goes on regardless, because the connection has
    // to be opened again whichever file is now in place.
    file->commit(&error);
    std::string openError;
    if (!database.open(openError)) {
        // A commit error is kept in preference to the open error, as it came first and may be the
        // cause.
        if (error.empty()) error = openError;
        return false;
    }
    // If the commit failed but the reopening worked, error is not empty: the result is false
    // although the database is open again.
    return error.empty();
}
