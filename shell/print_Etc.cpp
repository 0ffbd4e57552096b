#include "shell/print_Etc.h"

#include <arpa/inet.h>

#include <algorithm>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "model/Es2_savelist.h"
#include "model/LocalTables.h"
#include "model/Member_DataInfo.h"
#include "model/Member_Mascot.h"
#include "model/QelShare.h"
#include "model/SQLitePlainConnection.h"
#include "model/Sys_Farm.h"
#include "model/TableMapper.h"
#include "model/user_temp_Info.h"
#include "net/QelPhoton_Manager.h"
#include "platform/services/Services.h"
#include "shell/ports/InviteCodeCheckPort.h"
#include "shell/ports/TeachProPort.h"
#include "state/HubContext.h"
#include "state/NewGuid.h"
#include "state/earth_sql.h"
#include "state/earth_sql_creature.h"
#include "state/earth_sql_plots.h"
#include "state/earth_sql_tools.h"
#include "state/earth_sql_upload.h"
#include "state/link/earth_sql_link.h"
#include "state/ports/UI_NewNubuTipPort.h"
#include "state/ports/earth_info_conPort.h"
#include "state/ports/notian_infoPort.h"
#include "ui/SoundSwitches.h"
#include "ui/UI_size_Pro.h"
#include "ui/save_last_ui.h"

print_Etc::Neighbours print_Etc::neighbours;
bool print_Etc::ShowInfo = false;

namespace {

// Rows of a catalogue or player table through the keyed connection; false (logged) when the
// connection cannot be opened or the query fails.
bool databaseOpen() {
    LocalDatabase& database = earth_sql::database();
    std::string error;
    if (database.GetSQLitecon() || database.open(error)) return true;
    engine::Log::error("farm hub: the local database cannot be opened: ", error);
    return false;
}

template <class T> bool readRows(const std::string& sql, const std::vector<SQLiteValue>& params, std::vector<T>& rows) {
    if (!databaseOpen()) return false;
    std::string error;
    if (!TableMapper::query(*earth_sql::database().GetSQLitecon(), sql, params, rows, error)) {
        engine::Log::error("farm hub: ", sql, ": ", error);
        return false;
    }
    return true;
}

void switchSource(engine::GameObject* g, bool on) {
    if (!g) return;
    if (auto* source = g->getComponent<engine::AudioSource>()) source->setEnabled(on);
}

}  // namespace

print_Etc::print_Etc() = default;
print_Etc::~print_Etc() = default;

bool print_Etc::storedSoundEffect() { return ui::storedSoundSwitches().sound_effect; }

Member_DataInfo& print_Etc::member() {
    if (QelPhoton_Manager* link = qelPhoton_.get()) return link->CurrentMemberData;
    return HubContext::member();
}

void print_Etc::awake() {
    if (engine::GameObject* canvas = engine::GameObject::find("main_canvas"))
        if (auto* fit = canvas->getComponent<UI_size_Pro>()) fit->UI_Status();
    earth_sql::nowMapCode = map_code;
    qelPhoton_ = QelPhoton_Manager::instance();
    earth_sql::mbr_gu_id = member().gu_id.toString();
    Member_MascotInsert();
    earth_sql_link::initPubMember();

    Enum_GameArea area;
    QelShare::getGameArea_Enum(map_code, area);
    std::string error;
    if (databaseOpen() &&
        !LocalTables(earth_sql::database()).getSQLite_SysWeatherList(area, HubContext::now(), weather_status, error))
        engine::Log::error("farm hub: weather of the area: ", error);

    if (engine::GameObject* name = engine::GameObject::find("user_name")) UI_name = name->getComponent<engine::Text>();
    if (engine::GameObject* head = engine::GameObject::find("big_head"))
        UI_head = head->getComponent<engine::RawImage>();

    Es2_savelist record;
    Es2_savelist::load(platform::Services::current().saveStore, record);
    qeltoken = record.QELtoken;
    earth_sql::qeltoken = qeltoken;
    mode = qeltoken.size() >= 2 ? qeltoken.substr(qeltoken.size() - 2) : std::string();

    path = earth_sql::getSQLitePath();
    data = std::make_unique<SQLitePlainConnection>(earth_sql::database());

    if (record.CurrentLoginState == 1) fillNamePlate();
    if (!earth_sql::initOK) earth_sql_link::initPubMember();
    takeFarmOfMap();
    earth_sql::load_ss_info();
    MusicAndSoundEffectCheck();
    earth_sql::ReConnect = true;

    Member_DataInfo& m = member();
    // Without a logged-in member (a farm scene started on its own) there is no id to ask for,
    // and the overlay would wait for an answer that never comes.
    if (m.mbr_id.empty() && !m.gu_id.isEmpty()) {
        earth_sql::loading_Pro(earth_sql::LoadingMode::GetID);
        if (QelPhoton_Manager* link = qelPhoton_.get()) link->GetMemberID();
    }
    if (!user_temp_Info::FB_email.empty()) {
        m.mbr_email = user_temp_Info::FB_email;
        if (QelPhoton_Manager* link = qelPhoton_.get()) link->WriteMemberData();
    }
}

void print_Etc::Member_MascotInsert() {
    std::vector<Member_Mascot> creatures;
    if (!readRows("select * from Member_Mascot", {}, creatures)) return;
    if (!creatures.empty()) {
        std::vector<Sys_Mascot> kinds;
        if (readRows("select * from Sys_Mascot where (sm_code = ?)", {SQLiteValue(creatures.front().mm_code)}, kinds) &&
            !kinds.empty())
            TempForTeach = kinds.front();
        return;
    }
    std::vector<Sys_Mascot> kinds;
    if (!readRows("select * from Sys_Mascot", {}, kinds) || kinds.empty()) {
        engine::Log::error("farm hub: no creature kind in the catalogue; the player stays without a creature");
        return;
    }
    const Sys_Mascot kind =
        kinds[static_cast<std::size_t>(HubContext::random().range(0, static_cast<int>(kinds.size())))];
    TempForTeach = kind;
    Member_Mascot creature;
    creature.gu_id = NewGuid::make();
    creature.mbr_gu_id = member().gu_id;
    creature.mm_code = kind.sm_code;
    creature.mm_capacity = kind.sm_capacity;
    creature.mm_mp = kind.sm_mp;
    creature.mm_vit = kind.sm_vit;
    creature.mm_str = kind.sm_str;
    creature.mm_hp = Decimal::fromInt(100);
    creature.mm_dead_time = QelShare::DefaultTime;
    if (engine::GameObject* card = earth_sql::InsUI("ui/UI_NewNubuTip", true))
        if (auto* tip = card->getComponent<UI_NewNubuTipPort>()) tip->setMascot(kind);
    // The hub's list is the player's copy; the local table follows it (a creature without an
    // owner, outside a log-in, is kept by neither).
    if (!LocalTables::skips(creature)) earth_sql::pubMemberMascot.push_back(creature);
    std::string error;
    if (!LocalTables(earth_sql::database()).setSQLite_MemberMascotList({creature}, false, error))
        engine::Log::error("farm hub: the new creature was not stored: ", error);
    startRoutine(fixNewCreature(kind));
}

engine::Routine print_Etc::fixNewCreature(Sys_Mascot kind) {
    co_await engine::waitSeconds(0.1);
    if (earth_sql::pubMemberMascot.empty()) co_return;
    Member_Mascot& creature = earth_sql::pubMemberMascot.front();
    creature.mm_hp = Decimal::fromInt(100);
    creature.mm_str = kind.sm_str;
    creature.mm_save_muck = 100;
    creature.mm_save_water = 100;
    creature.mm_intimate = Decimal::fromInt(100);
    // The server learns of the creature at once: the next log-in replaces the local table with
    // the server's list, and a creature it never had would be drawn anew there.
    if (QelPhoton_Manager* link = qelPhoton_.get()) link->WriteMemberMascot(earth_sql::pubMemberMascot);
}

void print_Etc::fillNamePlate() {
    Member_DataInfo& m = member();
    if (engine::Text* name = UI_name.get()) name->text = m.mbr_alias;
    if (mode == "fb" && (m.mbr_sys_img == "fb" || m.mbr_sys_img.empty())) m.mbr_sys_img = "A0";
    engine::Resources* resources = engine::Resources::current();
    if (!resources || resources->findPicture("HeadImg/" + m.mbr_sys_img).empty()) m.mbr_sys_img = "A0";
    if (engine::RawImage* head = UI_head.get()) head->texture = engine::SpriteLoader::load("HeadImg/" + m.mbr_sys_img);
}

void print_Etc::takeFarmOfMap() {
    if (Member_Farm* farm = HubContext::farmOfMap(map_code)) {
        mf_area = farm->mf_area;
        mf_map_name = farm->mf_map_name;
        earth_sql::mf_gu_id = farm->gu_id.toString();
        return;
    }
    newFarm = Member_Farm();
    newFarm.gu_id = NewGuid::make();
    newFarm.mbr_gu_id = member().gu_id;
    newFarm.mf_map_code = map_code;
    std::vector<Sys_Farm> rows;
    if (readRows("select * from Sys_Farm where (sf_map_code = ?)", {SQLiteValue(map_code)}, rows) && !rows.empty()) {
        const Sys_Farm& row = rows.front();
        newFarm.mf_area = row.sf_area;
        newFarm.mf_map_name = row.sf_map_name;
        newFarm.mf_map_code = row.sf_map_code;
        newFarm.mf_water = row.sf_water;
        newFarm.mf_muck = row.sf_muck;
    } else {
        engine::Log::error("farm hub: the farm catalogue has no map ", map_code);
    }
    isNewFarm = true;
    earth_sql::mf_gu_id = newFarm.gu_id.toString();
    earth_sql::mfl_gu_id = NewGuid::make().toString();
    mf_area = newFarm.mf_area;
    mf_map_name = newFarm.mf_map_name;
}

void print_Etc::MusicAndSoundEffectCheck() {
    ui::SoundSwitches switches = ui::storedSoundSwitches();
    Sound_effect_ = switches.sound_effect;
    Music_ = switches.music;
    applySoundEffect(Sound_effect_);
    if (engine::Camera* camera = engine::Camera::main()) switchSource(camera->gameObject(), Music_);
}

void print_Etc::applySoundEffect(bool on) {
    Sound_effect_ = on;
    ui::switchSoundEffectSources(on);
}

void print_Etc::start() {
    startRoutine(reportPublicAddress());
    QelPhoton_Manager* link = qelPhoton_.get();
    if (link) link->GetInviteRecord();
    platform::Services::current().push.pauseInAppMessages(false);
    if (save_last_ui::lv == 0) save_last_ui::last_ui.clear();
    bool offered = neighbours.InviteCodeCheck && neighbours.InviteCodeCheck->offer([this] { TeachPro(); });
    if (!offered && member().mbr_new_player == 0) TeachPro();

    time_MFE_GET = HubContext::clock() + kFirstRefreshSeconds;
    earth_Info_ = engine::GameObject::find("earth_info");
#if NURUFARM_DEVELOPER
    // Developer builds: the developer keys and the field-skin switch on every farm scene.
    if (auto tools = engine::Resources::load<engine::Prefab>("dev/SomeTest")) engine::instantiate(*tools);
#endif

    if (isNewFarm) {
        earth_sql::pubMemberFarm.push_back(newFarm);
        if (earth_sql::pubMemberFarm.size() == 1) earth_sql_plots::seedGift();
    }
    if (Member_Mascot* creature = HubContext::creature())
        if (creature->mm_intimate.toDouble() < 0) creature->mm_intimate = Decimal::fromInt(0);

    UpstarJudge();
    NotianLockJudge();
    SendTagToOneSingle();
    ShowMissionCheck();
    Show_GamePlacard();
}

void print_Etc::update() {
    if (HubContext::clock() > time_MFE_GET) {
        earth_sql_tools::check_light_prop_v2();
        if (engine::GameObject* info = earth_Info_.get())
            if (auto* gauge = info->getComponent<earth_info_conPort>()) gauge->update_info();
        time_MFE_GET = HubContext::clock() + kRefreshSeconds;
    }
    if (earth_sql_upload::state().due(HubContext::clock(), engine::Time::frameCount(), member().mbr_new_player != 0))
        startRoutine(earth_sql_upload::UpdateSqlite());
    CheckLVSendKey();
}

bool print_Etc::isPublicAddressText(const std::string& text) {
    if (text.empty() || text.size() > kMaxAddressLength) return false;
    unsigned char buffer[16];
    return inet_pton(AF_INET, text.c_str(), buffer) == 1 || inet_pton(AF_INET6, text.c_str(), buffer) == 1;
}

engine::Routine print_Etc::reportPublicAddress() {
    platform::WebGetPtr get =
        platform::Services::current().web.getAsync(platform::Services::current().settings.ipEchoAddress());
    co_await get;
    const platform::WebResponse& response = get->response();
    std::string text = response.body;
    const auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(static_cast<unsigned char>(text.back()))) text.pop_back();
    while (!text.empty() && blank(static_cast<unsigned char>(text.front()))) text.erase(text.begin());
    if (!response.ok() || !isPublicAddressText(text)) {
        engine::Log::error("farm hub: the public-address answer was refused (",
                           response.answered ? "status " + std::to_string(response.status) : response.error, ")");
        co_return;
    }
    member().mbr_sei = engine::Screen::deviceModel() + "| IP :" + text;
    if (QelPhoton_Manager* link = qelPhoton_.get()) link->WriteMemberData();
}

void print_Etc::SendTagToOneSingle() {
    Member_DataInfo& m = member();
    platform::PushService& push = platform::Services::current().push;
    push.sendTag("user_name", m.mbr_alias);
    push.sendTag("user_account", m.gu_id.toString());
}

void print_Etc::TeachPro() {
    const std::string text =
        Step >= 0 && static_cast<std::size_t>(Step) < TeachText.size() ? TeachText[static_cast<std::size_t>(Step)] : "";
    if (neighbours.teachYou) neighbours.teachYou->TeachPro(Step, text);
    ++Step;
}

void print_Etc::log_out() {
    Es2_savelist record;
    // The token goes too: kept, the next start would find the member again and put the
    // player straight back into the farm instead of at the log-in scene.
    record.CurrentLoginState = 0;
    save_last_ui::lv = 0;
    if (!record.save(platform::Services::current().saveStore))
        engine::Log::error("log-out: the app record was not saved");
    earth_sql_link::LogOutWithPhoton();
    engine::SceneManager::loadScene("Opening");
}

void print_Etc::delet_data() {
    std::string error;
    if (!data->data_open_check(error)) {
        engine::Log::error("data deletion: ", error);
        return;
    }
    if (!data->connection()->execute("delete from Member_Data", error)) engine::Log::error("data deletion: ", error);
    Es2_savelist record;
    record.CurrentLoginState = 0;
    if (!record.save(platform::Services::current().saveStore))
        engine::Log::error("data deletion: the app record was not saved");
    data->colse_data();
    engine::SceneManager::loadScene("Opening");
}

void print_Etc::reset_intimate() { earth_sql_creature::reset_intimate(); }

void print_Etc::reset() {
    neighbours = {};
    ShowInfo = false;
}

void print_Etc::bind(engine::TypeBuilder<print_Etc>& type) {
    type.field("map_code", &print_Etc::map_code)
        .field("Sound_effect", &print_Etc::Sound_effect_)
        .field("Music_", &print_Etc::Music_)
        .field("Step", &print_Etc::Step)
        .field("TeachText", &print_Etc::TeachText)
        .method("TeachPro", &print_Etc::TeachPro)
        .method("log_out", &print_Etc::log_out)
        .method("delet_data", &print_Etc::delet_data)
        .method("reset_intimate", &print_Etc::reset_intimate);
}
