/*
 * Holds the state the farm scenes share and the rules working on it: catalogue look-ups, the
 * per-device record, panels, and the overlay that covers a server request. A request starts with
 * loading_Pro, which shows the overlay and sets Using_Mode. Its reply goes to loadingIsOK, which
 * filters by that mode and picks the next panel or message, while loadingFailed ends the wait
 * without a reply. Look-ups run over two database handles kept in slots, the plain one built from
 * the other, so it has to be dropped first.
 */
#include "state/earth_sql.h"

#include "engine/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "model/LocalDatabase.h"
#include "model/SQLiteFile.h"
#include "model/SQLitePlainConnection.h"
#include "model/TableMapper.h"
#include "platform/services/Services.h"
#include "model/Enum_OrderStatus.h"
#include "state/GiftOrderBook.h"
#include "state/OrderCancelRefund.h"
#include "state/ports/GetOrderMainPort.h"
#include "state/ports/Message_PubPort.h"
#include "state/ports/UI_GetGiftPort.h"
#include "state/ports/block_masskPort.h"
#include "state/ports/block_massk_canPort.h"
#include "state/ports/find_nubu_bossPort.h"
#include "state/ports/get_map_namePort.h"
#include "state/ports/lerp_move_ani_publicPort.h"
#include "state/ports/loading_v3Port.h"
#include "state/ports/save_last_uiPort.h"
#include "state/ports/ui_ChangeCheckPort.h"
#include "state/ports/ui_message_managerPort.h"

namespace {

// Looks the object up by name on each call, so a scene change leaves no stale pointer behind. Null
// means that the object or its component is absent, and callers treat that as nothing to do.
template <class Port> Port* portOn(const char* objectName) {
    engine::GameObject* object = engine::GameObject::find(objectName);
    return object ? object->getComponent<Port>() : nullptr;
}

void destroyObject(engine::GameObject* object) {
    if (object && object->engine()) object->engine()->destroy(object);
}

// A function-local static is built on the first call, so the slot is usable whatever order the
// program's other statics are initialised in.
std::unique_ptr<LocalDatabase>& databaseSlot() {
    static std::unique_ptr<LocalDatabase> slot;
    return slot;
}

// Must be emptied before databaseSlot is, because its connection was constructed from the database
// held there.
std::unique_ptr<SQLitePlainConnection>& plainSlot() {
    static std::unique_ptr<SQLitePlainConnection> slot;
    return slot;
}

}  // namespace

earth_sql::Neighbours earth_sql::neighbours;

engine::Ref<QelPhoton_Manager> earth_sql::QelPhotonMgr;
std::string earth_sql::qeltoken;
std::string earth_sql::mbr_gu_id;
std::string earth_sql::mf_gu_id;
std::string earth_sql::mfl_gu_id;
std::string earth_sql::nowMapCode;
std::string earth_sql::n_map_code;
bool earth_sql::initOK = false;
bool earth_sql::ReConnect = false;
engine::Ref<engine::GameObject> earth_sql::main_canvas;
std::string earth_sql::wwwTitle;
bool earth_sql::DebugApear = false;

std::vector<Member_Farm_Land> earth_sql::pubMemberFarmLand;
std::vector<Member_Farm> earth_sql::pubMemberFarm;
std::vector<Member_Tool> earth_sql::pubMemberTool;
// Starts as an empty list instead of null, so the pointer can be dereferenced before any seeds
// have arrived.
std::shared_ptr<std::vector<Member_Seed>> earth_sql::pubMemberSeeds = std::make_shared<std::vector<Member_Seed>>();
std::vector<Member_Skill> earth_sql::pubMemberSkill;
std::vector<Member_Mascot> earth_sql::pubMemberMascot;
std::vector<Member_Harvest> earth_sql::pubMemberHarvest;
std::vector<Member_Farm_Event> earth_sql::pubmemberFarmEvent;
std::vector<Member_Farm_Tool> earth_sql::pubMemberFarmTool;
std::vector<Member_Mascot_Event> earth_sql::pubMemberMascotEvent;
std::vector<Member_Success> earth_sql::pubMemberSuccess;
std::vector<Member_Farm_Skin> earth_sql::pubMemberFarmSkin;
std::vector<Member_Mascot_Skin> earth_sql::pubMemberMascotSkin;
std::vector<Sys_Gift> earth_sql::pubSysGift;
std::vector<Sys_Gift_Order> earth_sql::pubMemberGiftOrder;
std::vector<Mbr_Mail> earth_sql::pubMemberMail;
std::vector<Sys_Mail> earth_sql::pubSysMail;

std::vector<std::string> earth_sql::st_gu, earth_sql::st_name, earth_sql::st_code, earth_sql::st_target;
std::vector<std::string> earth_sql::ss_gu, earth_sql::ss_code;
// Null means not loaded yet; data_seed fills it on first use.
std::unique_ptr<std::vector<Sys_Seed>> earth_sql::sys_Seeds;
std::int32_t earth_sql::grow_length = 0, earth_sql::harverst_length = 0, earth_sql::wither_length = 0,
             earth_sql::bug_count = 0, earth_sql::get_count = 0;
std::string earth_sql::crop_name;
const std::vector<std::string> earth_sql::prop_name = {"催熟劑", "厭世鳥", "能量水", "生命水", "瓶裝水",
                                                       "肥料",   "遮雨罩", "日照燈", "沐浴杯", "復活石"};
bool earth_sql::LoadImgOK = false;

const std::vector<earth_sql::Area> earth_sql::map_pos = {
    {"tpe", 25.044884f, 121.52418f},  {"tph", 25.109875f, 121.842995f}, {"txg", 24.162655f, 120.638115f},
    {"khh", 22.886007f, 120.386795f}, {"iuh", 21.901789f, 120.853455f}, {"chw", 24.076221f, 120.545845f},
    {"tnn", 22.99747f, 120.202576f},
};

float earth_sql::staunchPow = 0;
float earth_sql::nubu_hp = 0;
bool earth_sql::findNubuSmoke = false;
DateTime earth_sql::nubuReliveTime;
std::int32_t earth_sql::all_fruit_count = 0;
bool earth_sql::bug_come = false;
std::string earth_sql::event_guid;
bool earth_sql::teach_you_planting = true;
std::int32_t earth_sql::debug_op = 1;

bool earth_sql::SaveSqlOK = true;
float earth_sql::UpdateTophotonTime = 0;
bool earth_sql::save_seedOK = true;
float earth_sql::sendToPhotonSeed = 0;

earth_sql::LoadingMode earth_sql::Using_Mode = earth_sql::LoadingMode::Sys_Gift;
// The order list opens once this count has reached 2; see Sys_GetOrder in loadingIsOK.
std::int32_t earth_sql::LoadingOrderOK = 0;
bool earth_sql::GetNoOrder = false;
Sys_Gift earth_sql::giftInfo;
Sys_Gift_Order earth_sql::Gift_Order;
bool earth_sql::FailChangeFruit = false;
// The panel that a failed or cancelled order brings back. While it exists, the branches that would
// switch the mask off leave it on.
engine::Ref<engine::GameObject> earth_sql::find2;

const float earth_sql::TouchSpeed = 0.47f;
float earth_sql::Aspectratio = 0;
float earth_sql::AutoSize = 0;
std::string earth_sql::path_title;
std::string earth_sql::MemberCode;
bool earth_sql::AlreadyShowMission = false;

// Mirrors the definitions above: a new mutable static needs a line here too, or its value leaks
// from one test into the next. Not everything goes back to zero: teach_you_planting, SaveSqlOK and
// save_seedOK start true, and debug_op starts at 1.
void earth_sql::reset() {
    neighbours = Neighbours();
    QelPhotonMgr.reset();
    qeltoken.clear();
    mbr_gu_id.clear();
    mf_gu_id.clear();
    mfl_gu_id.clear();
    nowMapCode.clear();
    n_map_code.clear();
    initOK = false;
    ReConnect = false;
    main_canvas.reset();
    wwwTitle.clear();
    DebugApear = false;
    pubMemberFarmLand.clear();
    pubMemberFarm.clear();
    pubMemberTool.clear();
    // A new list instead of a clear, so anyone still sharing the old pointer keeps its contents.
    pubMemberSeeds = std::make_shared<std::vector<Member_Seed>>();
    pubMemberSkill.clear();
    pubMemberMascot.clear();
    pubMemberHarvest.clear();
    pubmemberFarmEvent.clear();
    pubMemberFarmTool.clear();
    pubMemberMascotEvent.clear();
    pubMemberSuccess.clear();
    pubMemberFarmSkin.clear();
    pubMemberMascotSkin.clear();
    pubSysGift.clear();
    pubMemberGiftOrder.clear();
    pubMemberMail.clear();
    pubSysMail.clear();
    st_gu.clear();
    st_name.clear();
    st_code.clear();
    st_target.clear();
    ss_gu.clear();
    ss_code.clear();
    sys_Seeds.reset();
    grow_length = harverst_length = wither_length = bug_count = get_count = 0;
    crop_name.clear();
    LoadImgOK = false;
    staunchPow = 0;
    nubu_hp = 0;
    findNubuSmoke = false;
    nubuReliveTime = DateTime();
    all_fruit_count = 0;
    bug_come = false;
    event_guid.clear();
    teach_you_planting = true;
    debug_op = 1;
    SaveSqlOK = true;
    UpdateTophotonTime = 0;
    save_seedOK = true;
    sendToPhotonSeed = 0;
    Using_Mode = LoadingMode::Sys_Gift;
    LoadingOrderOK = 0;
    GetNoOrder = false;
    giftInfo = Sys_Gift();
    Gift_Order = Sys_Gift_Order();
    OrderCancelRefund::reset();
    FailChangeFruit = false;
    find2.reset();
    Aspectratio = 0;
    AutoSize = 0;
    path_title.clear();
    MemberCode.clear();
    AlreadyShowMission = false;
    // The plain connection goes first, while the database it was built from still exists.
    plainSlot().reset();
    databaseSlot().reset();
}

// --- Local database ---------------------------------------------------------------------

std::string earth_sql::getSQLitePath() {
    return SQLiteFile::getSQLitePath(platform::Services::current().folders.persistentDataPath());
}

// Compares the path on each call and rebuilds the database when it differs. The reference
// therefore ends with reset or with the first call after a path change; fetch it again instead of
// storing it.
LocalDatabase& earth_sql::database() {
    auto& slot = databaseSlot();
    const std::string path = getSQLitePath();
    // A new service set (a test, another data folder) gets a database of its own.
    if (!slot || slot->path() != path) {
        // Dropped before the assignment below destroys the database it depends on.
        plainSlot().reset();
        slot = std::make_unique<LocalDatabase>(path, platform::Services::current().settings.databaseKey());
    }
    return *slot;
}

SQLitePlainConnection& earth_sql::data() {
    // Has to come before the slot is tested: when the path has changed, this call empties the
    // plain slot, and the connection is then rebuilt on the new database.
    LocalDatabase& db = database();
    auto& slot = plainSlot();
    if (!slot) slot = std::make_unique<SQLitePlainConnection>(db);
    return *slot;
}

void earth_sql::contect_data() {
    data().contect_data();
    // Looked up again on each call, so connecting after a scene change picks up that scene's
    // canvas.
    main_canvas = engine::GameObject::find("main_canvas");
}

bool earth_sql::data_open_check(std::string& error) { return data().data_open_check(error); }

void earth_sql::colse_data() { data().colse_data(); }

// --- Catalogue lookups ------------------------------------------------------------------

namespace {

// Opens the database on first need and leaves it open for later look-ups. Null means that opening
// failed, so callers test the result before they query.
SQLiteConnection* keyed(std::string& error) {
    LocalDatabase& db = earth_sql::database();
    if (!db.GetSQLitecon() && !db.open(error)) return nullptr;
    return db.GetSQLitecon();
}

// Fills four parallel lists: index 3 in each of them belongs to the same tool, so they must be
// resized and written together. An empty result returns early and keeps the tables of an earlier
// load.
void fillTools(const std::vector<Sys_Tool>& rows) {
    if (rows.empty()) return;
    earth_sql::st_gu.resize(rows.size());
    earth_sql::st_name.resize(rows.size());
    earth_sql::st_code.resize(rows.size());
    earth_sql::st_target.resize(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        earth_sql::st_gu[i] = rows[i].gu_id.toString();
        earth_sql::st_name[i] = rows[i].st_name;
        earth_sql::st_code[i] = rows[i].st_code;
        earth_sql::st_target[i] = std::to_string(rows[i].st_target);
    }
}

}  // namespace

bool earth_sql::load_ss_info() {
    // Keeps the first three characters: "abcde" gives "abc", and a shorter or empty code passes
    // unchanged. It is set before the queries, so it changes even when they fail.
    n_map_code = currentMapCode().substr(0, 3);
    std::string error;
    SQLiteConnection* db = keyed(error);
    std::vector<Sys_Tool> tools;
    std::vector<Sys_Seed> seeds;
    // Both queries have to succeed before any table is filled. A failure in the second one leaves
    // the earlier tool and seed tables as they were.
    if (!db || !TableMapper::query(*db, "select * from Sys_Tool", {}, tools, error) ||
        !TableMapper::query(*db, "select * from Sys_Seed", {}, seeds, error)) {
        engine::Log::error("catalogue look-ups: ", error);
        return false;
    }
    fillTools(tools);
    // As with the tools, an empty result keeps the old lists; otherwise the code and the GUID of
    // one seed share an index.
    if (!seeds.empty()) {
        ss_code.resize(seeds.size());
        ss_gu.resize(seeds.size());
        for (std::size_t i = 0; i < seeds.size(); ++i) {
            ss_code[i] = seeds[i].ss_code;
            ss_gu[i] = seeds[i].gu_id.toString();
        }
    }
    return true;
}

// Loads just the tool tables, and over the plain connection, which it opens and closes itself
// instead of leaving it open as load_ss_info does.
bool earth_sql::loadss_battle() {
    std::string error;
    std::vector<Sys_Tool> tools;
    bool ok = data_open_check(error) && data().connection() &&
              TableMapper::query(*data().connection(), "select * from Sys_Tool", {}, tools, error);
    // Closed before the result is examined, so the failure path closes the connection as well. The
    // rows are already in `tools` by then.
    colse_data();
    if (!ok) {
        engine::Log::error("battle look-ups: ", error);
        return false;
    }
    fillTools(tools);
    return true;
}

// Publishes one seed's values through the shared fields. With an unknown code or a failed query it
// returns false and the fields still hold the previous crop, so the result must be checked before
// they are read. The rows are read once and kept until reset; later changes in the table are not
// noticed.
bool earth_sql::data_seed(const std::string& code) {
    if (!sys_Seeds) {
        std::string error;
        SQLiteConnection* db = keyed(error);
        // Filled aside and moved into place only on success: a failed query leaves sys_Seeds null,
        // and the next call tries again.
        auto rows = std::make_unique<std::vector<Sys_Seed>>();
        if (!db || !TableMapper::query(*db, "select * from Sys_Seed", {}, *rows, error)) {
            engine::Log::error("seed values: ", error);
            return false;
        }
        sys_Seeds = std::move(rows);
    }
    for (const Sys_Seed& seed : *sys_Seeds) {
        // The first row with the code wins; duplicates after it are not reached.
        if (seed.ss_code != code) continue;
        grow_length = seed.ss_grow_length;
        harverst_length = seed.ss_harvest_length;
        wither_length = seed.ss_wither_length;
        bug_count = seed.ss_bug_count;
        get_count = seed.ss_harvest_count;
        crop_name = seed.ss_name;
        return true;
    }
    return false;
}

bool earth_sql::getSQLiteData(std::vector<Sys_Tool>& tools) {
    std::string error;
    SQLiteConnection* db = keyed(error);
    if (db && TableMapper::query(*db, "select * From Sys_Tool", {}, tools, error)) return true;
    engine::Log::error("tool rows: ", error);
    return false;
}

bool earth_sql::Sys_check(const std::string& toolGuid, Sys_Tool& tool) {
    // Cleared first, so a caller's old values cannot be mistaken for a result when the look-up
    // fails.
    tool = Sys_Tool();
    std::string error;
    SQLiteConnection* db = keyed(error);
    std::vector<Sys_Tool> rows;
    if (!db ||
        !TableMapper::query(*db, "select * from Sys_Tool where (gu_id = ?)", {SQLiteValue(toolGuid)}, rows, error)) {
        engine::Log::error("tool look-up: ", error);
        return false;
    }
    // A missing row is an ordinary answer and is not logged, unlike a failed query; both return
    // false.
    if (rows.empty()) return false;
    tool = std::move(rows.front());
    return true;
}

// Matches by text, so the form toString gives has to equal the one stored in gu_id.
bool earth_sql::GetToolInfo(const Guid& toolGuid, Sys_Tool& tool) { return Sys_check(toolGuid.toString(), tool); }

// --- Per-device record ------------------------------------------------------------------

std::string earth_sql::currentMapCode() {
    // An empty string stands for a scene without a Game_manager or its map component.
    auto* map = portOn<get_map_namePort>("Game_manager");
    return map ? map->map_code() : std::string();
}

// Reads the device's record and falls back to fresh defaults. A missing or empty record is stored
// at once, so the first call also creates it.
LocalInfo earth_sql::LoadLoacalInfo() {
    platform::SaveStore& store = platform::Services::current().saveStore;
    LocalInfo record = LocalInfo::created(DateTime::deviceNow());
    if (store.fileExists(LocalInfo::kSaveFile)) {
        std::optional<std::string> text = store.load(LocalInfo::kSaveEntry);
        if (text && !text->empty() && !LocalInfo::fromJson(*text, record)) {
            // Keep the unreadable text where it is: the caller works on the defaults, and only an
            // explicit store replaces what the device holds.
            engine::Log::warning("LocalplayerInfo: the stored record cannot be read; using the defaults");
            // Built anew because the failed parse may already have changed some fields of
            // `record`.
            return LocalInfo::created(DateTime::deviceNow());
        }
    }
    // Reached when nothing was stored, when the text was empty and when it was parsed; just the
    // unreadable case has returned before this write.
    store.save(LocalInfo::kSaveEntry, record.toJson());
    return record;
}

void earth_sql::ChangeLocalInfo(const LocalInfo& record) {
    platform::Services::current().saveStore.save(LocalInfo::kSaveEntry, record.toJson());
}

// Builds on the overload without arguments, so the current map is recorded as well. That overload
// saves once and the new status is saved after it: two writes, the second holding the complete
// record.
LocalInfo earth_sql::ChangeLocalInfo(Nubu_Status state, DateTime time) {
    LocalInfo record = ChangeLocalInfo();
    record.NubuStatus = state;
    record.NubuStatusTime = LocalInfo::timeText(time);
    ChangeLocalInfo(record);
    return record;
}

// Refreshes the stored map code and saves in every case, which makes it one of the explicit stores
// that replace what the device holds.
LocalInfo earth_sql::ChangeLocalInfo() {
    platform::SaveStore& store = platform::Services::current().saveStore;
    LocalInfo record = LocalInfo::created(DateTime::deviceNow());
    if (store.fileExists(LocalInfo::kSaveFile)) {
        std::optional<std::string> text = store.load(LocalInfo::kSaveEntry);
        if (text && !text->empty()) LocalInfo::fromJson(*text, record);
    }
    const std::string map = currentMapCode();
    // Without a map the stored code stays, so a call from a scene that has none does not erase the
    // last place visited.
    if (!map.empty()) record.LastMapCode = map;
    ChangeLocalInfo(record);
    return record;
}

// --- Panels and the loading overlay -----------------------------------------------------

engine::GameObject* earth_sql::InsUI(const std::string& resource) {
    // Prefers main_canvas and falls back to Canvas, for scenes that have just the latter. Null is
    // returned without a canvas or a resource, so callers test the panel before using it.
    engine::GameObject* parent = engine::GameObject::find("main_canvas");
    if (!parent) parent = engine::GameObject::find("Canvas");
    if (!parent) {
        engine::Log::error("InsUI: no canvas for ", resource);
        return nullptr;
    }
    auto prefab = engine::Resources::load<engine::Prefab>(resource);
    if (!prefab) {
        engine::Log::error("InsUI: missing panel resource ", resource);
        return nullptr;
    }
    return engine::instantiate(*prefab, parent->transform());
}

// Accepts main_canvas alone, with no fallback. With `slide` false the panel does not start moving,
// which lets the caller place it first and then call set_go_move itself.
engine::GameObject* earth_sql::InsUI(const std::string& resource, bool slide) {
    engine::GameObject* parent = engine::GameObject::find("main_canvas");
    if (!parent) {
        engine::Log::error("InsUI: no main_canvas for ", resource);
        return nullptr;
    }
    auto prefab = engine::Resources::load<engine::Prefab>(resource);
    if (!prefab) {
        engine::Log::error("InsUI: missing panel resource ", resource);
        return nullptr;
    }
    engine::GameObject* panel = engine::instantiate(*prefab, parent->transform());
    if (panel && slide) {
        if (auto* move = panel->getComponent<lerp_move_ani_publicPort>()) move->set_go_move();
    }
    return panel;
}

// A scene without the mask object counts as having the mask off; setMaskEnabled does nothing
// there.
bool earth_sql::maskEnabled() {
    auto* mask = portOn<block_masskPort>("block_massk");
    return mask && mask->imageEnabled();
}

void earth_sql::setMaskEnabled(bool enabled) {
    if (auto* mask = portOn<block_masskPort>("block_massk")) mask->setImageEnabled(enabled);
}

void earth_sql::setMaskOrder(int order) {
    if (auto* canvas = portOn<block_massk_canPort>("block_massk_can")) canvas->setSortingOrder(order);
}

// Without a registered window stack the answer is 0, which callers read as nothing being open
// under the mask.
int earth_sql::openWindows() { return neighbours.save_last_ui ? neighbours.save_last_ui->lv() : 0; }

// The box is shared, so the text and both modes are set on each call before it is shown; a setting
// left out would carry over from the previous message. A scene without the box drops the message.
void earth_sql::showMessage(const std::string& text, int touchProMode) {
    auto* box = portOn<ui_message_managerPort>("ui_message_manager");
    if (!box) return;
    box->setMessageText(text);
    box->setCancel(false);
    box->setTouchProMode(touchProMode);
    box->call_message();
}

// Using_Mode is a single shared value: starting a second request before the first is answered
// makes the first reply be judged by the second one's mode.
void earth_sql::loading_Pro(LoadingMode mode) {
    InsUI(kOverlayResource);
    if (!maskEnabled()) setMaskEnabled(true);
    Using_Mode = mode;
}

// As above, but also sets the drawing order: with a canvasOrder of 20 the mask gets 20 and the
// spinner's particles 21, which keeps them in front of it.
void earth_sql::loading_Pro(LoadingMode mode, int canvasOrder, const std::string& /*text*/) {
    engine::GameObject* overlay = InsUI(kOverlayResource);
    if (!maskEnabled()) setMaskEnabled(true);
    Using_Mode = mode;
    if (overlay) {
        if (auto* spinner = overlay->getComponentInChildren<loading_v3Port>(true))
            spinner->setParticleSortingOrder(canvasOrder + 1);
    }
    setMaskOrder(canvasOrder);
}

namespace {

// Sold out is signalled by exactly one entry with an empty GUID. An empty list does not count as
// sold out.
bool soldOut(const std::vector<Sys_Gift>& gifts) {
    return gifts.size() == 1 && gifts.front().SysGiftMain.gu_id.isEmpty();
}

void showFind2() {
    if (engine::GameObject* panel = earth_sql::find2.get()) {
        panel->setActive(true);
        if (auto* boss = portOn<find_nubu_bossPort>("find_nubu_boss")) boss->setTrigger("go");
    }
}

}  // namespace

namespace {

// Reads the shared Gift_Order and not the reply, so that record must already hold the answered
// order when this is asked.
bool orderAt(Enum_OrderStatus status) {
    return earth_sql::Gift_Order.SysOrderMain.som_status == static_cast<std::int32_t>(status);
}

// Whether the reply is one the gift and order modes wait for; other modes take any reply.
bool awaited(earth_sql::LoadingMode mode, Enum_QelEvent reply) {
    using M = earth_sql::LoadingMode;
    // Order writes of every status arrive as the same event, so the status tells the steps apart.
    // In Sys_OrderCheck a write at GiftOrder_1 is accepted, while one at GiftOrder_3 is ignored
    // and the overlay stays.
    const bool orderWrite = reply == Enum_QelEvent::WriteMemberGiftOrder;
    switch (mode) {
        case M::Sys_Gift:
            return reply == Enum_QelEvent::UpdateSysGift;
        case M::Sys_OrderCheck:
            return orderWrite && orderAt(Enum_OrderStatus::GiftOrder_1);
        case M::Sys_Order:
            // Lets both acknowledgements of a submission through; the Sys_Order case below
            // enforces their order.
            return (orderWrite && orderAt(Enum_OrderStatus::GiftOrder_2)) || reply == Enum_QelEvent::WriteMemberData;
        case M::Sys_OrderFail:
            return orderWrite && orderAt(Enum_OrderStatus::GiftOrder_6);
        case M::Sys_OrderCancel:
            return orderWrite && orderAt(Enum_OrderStatus::GiftOrder_3);
        case M::Sys_GetOrder:
            // Two different replies belong to this mode and either may come first; LoadingOrderOK
            // tells when both are in.
            return reply == Enum_QelEvent::GetMemberGiftOrder || reply == Enum_QelEvent::UpdateSysGift;
        default:
            return true;
    }
}

}  // namespace

// Works in a fixed order: settle the order and any refund, drop replies the mode does not wait
// for, remove the overlay, then do the mode's own step. The bookkeeping comes first because the
// two tests after it can return early.
void earth_sql::loadingIsOK(Enum_QelEvent reply) {
    if (reply == Enum_QelEvent::WriteMemberGiftOrder) GiftOrderBook::settle(Gift_Order);
    // A confirmed cancellation is paid back even when its overlay has already gone.
    OrderCancelRefund::settle();
    engine::GameObject* overlay = engine::GameObject::find(kOverlayObject);
    if (!overlay || !awaited(Using_Mode, reply)) return;
    // These three modes need more than one reply, so the first must not take the overlay away.
    // Sys_GetOrder and Sys_Order destroy it below once they are complete.
    if (Using_Mode != LoadingMode::Sys_GetOrder && Using_Mode != LoadingMode::MailGet &&
        Using_Mode != LoadingMode::Sys_Order)
        destroyObject(overlay);

    switch (Using_Mode) {
        case LoadingMode::Sys_Gift:
            if (soldOut(pubSysGift)) {
                if (engine::GameObject* message = InsUI("Message/Message_Pub")) {
                    if (auto* pub = message->getComponent<Message_PubPort>())
                        pub->setMessage_("目前限定的虛轉實禮盒數量已換完請繼續收集你的努果，等待下一批喔。");
                }
                // The mask comes off only when no window is open beneath the message; otherwise
                // that window still needs it.
                if (openWindows() == 0 && maskEnabled()) {
                    setMaskEnabled(false);
                    setMaskOrder(block_massk_canPort::kNormalOrder);
                }
            } else if (engine::GameObject* panel = InsUI("ui/FalseComeTrueGift", false)) {
                if (auto* move = panel->getComponent<lerp_move_ani_publicPort>()) {
                    // Set to the closed position before the slide begins, so the panel moves in
                    // from there. This is why it was created with `slide` false.
                    panel->transform()->setLocalPosition(move->closedLocalPosition());
                    move->set_go_move();
                }
            }
            break;
        case LoadingMode::Sys_OrderCheck:
            if (auto* dialog = portOn<ui_ChangeCheckPort>("ui_ChangeCheck(Clone)")) {
                // The dialog continues the exchange before it is destroyed; after destroyObj the
                // pointer should not be used.
                dialog->GoChangeGift();
                dialog->destroyObj();
            }
            break;
        case LoadingMode::Sys_Order: {
            // The submission's own acknowledgements, in the order they come: its order write,
            // then (when it wrote the member record too) that record's.
            UI_GetGiftPort* form = neighbours.UI_GetGift;
            // A member record is written for other reasons too. Without a form that is waiting for
            // its order, such a reply is ignored and the overlay stays.
            if (!form || !form->IsOrder()) break;
            // With Awaited at 2, the order write moves the stage from 0 to 1 and the wait goes on;
            // the member record moves it to 2 and finishes. With Awaited at 1 the order write
            // alone is enough. A member record arriving at stage 0 is not counted.
            const bool next = form->Stage() == 0 ? reply == Enum_QelEvent::WriteMemberGiftOrder
                                                 : reply == Enum_QelEvent::WriteMemberData;
            if (!next) break;
            form->setStage(form->Stage() + 1);
            if (form->Stage() < form->Awaited()) break;
            destroyObject(overlay);
            // Back to 0 so that the next submission waits for its order write first.
            form->setStage(0);
            showMessage("送出成功", 5);
            // With find2 still present the mask and its order are left untouched, as that panel
            // remains on screen business.
            if (!find2) {
                setMaskOrder(block_massk_canPort::kNormalOrder);
                setMaskEnabled(false);
            }
            form->setIsOrder(false);
            break;
        }
        case LoadingMode::Sys_OrderFail:
            // The mask stays enabled here and just its order is restored, since the panel being
            // shown again needs it.
            showFind2();
            setMaskOrder(block_massk_canPort::kNormalOrder);
            break;
        case LoadingMode::Sys_OrderCancel:
            showMessage("已取消兌換", 0);
            setMaskOrder(block_massk_canPort::kNormalOrder);
            // With no panel to return to the mask goes; otherwise it stays and the panel is
            // reactivated.
            if (!find2)
                setMaskEnabled(false);
            else
                showFind2();
            break;
        case LoadingMode::Sys_GetOrder:
            // The first of the two replies ends here with the overlay still up; the second goes on
            // to the list or the message.
            if (LoadingOrderOK < 2) break;
            destroyObject(overlay);
            if (GetNoOrder) {
                setMaskOrder(block_massk_canPort::kNormalOrder);
                showMessage("無兌換資訊", 0);
            } else if (engine::GameObject* list = InsUI("ui/GetOrderMain", false)) {
                // Moved 360 units along x before the slide starts, so the list has a distance to
                // travel.
                list->transform()->setLocalPosition(engine::Vector3(360, 0, 0));
                if (auto* move = list->getComponent<lerp_move_ani_publicPort>()) move->set_go_move();
                if (auto* orders = list->getComponent<GetOrderMainPort>())
                    orders->setSys_Gift_Orders(pubMemberGiftOrder);
            }
            break;
        // Nothing more to do: removing the overlay above was the whole step.
        case LoadingMode::ChangeMap:
        case LoadingMode::Mission:
            break;
        case LoadingMode::GetID:
            setMaskEnabled(false);
            break;
        case LoadingMode::SendFarmSkin:
            setMaskOrder(block_massk_canPort::kNormalOrder);
            break;
        case LoadingMode::MailGet:
            // The mail claim counts its own writes on the status callback and ends its overlay.
            break;
    }
}

// Ends the wait in any mode. Without an overlay nobody is waiting, so a late or repeated failure
// shows no message.
void earth_sql::loadingFailed() {
    engine::GameObject* overlay = engine::GameObject::find(kOverlayObject);
    if (!overlay) return;
    destroyObject(overlay);
    setMaskOrder(block_massk_canPort::kNormalOrder);
    // An open window or the find2 panel keeps the mask; otherwise it would go on blocking the
    // scene after the overlay has gone.
    if (openWindows() == 0 && !find2) setMaskEnabled(false);
    showMessage("伺服器沒有回應，請稍後再試", 0);
}

// Exactly 60 stays in minutes, giving "60分". From 61 on hours are split off and a zero remainder
// is left out: 120 gives "2小時" and 135 gives "2小時15分".
std::string earth_sql::TimeChange(std::int32_t minutes) {
    if (minutes <= 60) return std::to_string(minutes) + "分";
    std::string text = std::to_string(minutes / 60) + "小時";
    if (minutes % 60 != 0) text += std::to_string(minutes % 60) + "分";
    return text;
}
