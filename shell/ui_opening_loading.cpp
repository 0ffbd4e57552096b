/*
 * Runs the start-up as a chain of callbacks. start() either fetches a new database, whose arrival
 * leads to init(), or calls init() at once; init() subscribes and connects. From there
 * OnQelEvent() keeps the order: connected leads to InitData(), initialised to CheckSysVersion(),
 * updated to handOver(), which stores the log-in state and loads the next scene. The subscription
 * id ties these steps to the loader, so it is dropped before either scene change and on
 * destruction.
 */
#include "shell/ui_opening_loading.h"

#include <charconv>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Es2_savelist.h"
#include "model/SQLiteFile.h"
#include "model/user_temp_Info.h"
#include "platform/services/Services.h"
#include "shell/GetGoldCoinCheck.h"
#include "state/LocalInfo.h"
#include "state/earth_sql.h"
#include "state/link/earth_sql_link.h"
#include "ui/button_ani_public.h"

namespace {

using E = Enum_QelEvent;
using S = Enum_EventStatus;

constexpr const char* kAppRecordFile = "player_info";

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, as an empty match is found at every
// position and the loop would not end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The shortest decimal form that reads back as the same float: 17.5, 1, 33.25.
std::string shortest(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the two pointers.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// A missing object or label is passed over, so the start-up goes on without it.
void setText(const char* object, const std::string& text) {
    engine::GameObject* found = engine::GameObject::find(object);
    if (!found) return;
    if (auto* label = found->getComponent<engine::Text>()) label->text = text;
}

}  // namespace

// Both flags are static and outlive a scene, so they are reset before anything else runs. When a
// refresh has been started, init() is left to refreshDone(), because connecting now would run
// alongside the replacement of the database.
void ui_opening_loading::start() {
    GetGoldCoinCheck::AlreadyGetGoldCoin = false;
    earth_sql::initOK = false;
    if (!SQLiteVersionCheck()) init();
}

void ui_opening_loading::onDestroy() { unsubscribe(); }

bool ui_opening_loading::SQLiteVersionCheck() {
    platform::Services& services = platform::Services::current();
    if (!services.saveStore.fileExists(LocalInfo::kSaveFile)) return false;
    // Any difference counts, not just an older version: with "1.6" here, a recorded "1.5" and a
    // recorded "1.7" both start a refresh.
    if (earth_sql::LoadLoacalInfo().SQLversion == NowSqlVersion) return false;
    const std::string address =
        SQLiteFile::getSQLitePackagedPath(services.folders.assetPath(), services.device.platformKind());
    // The bytes arrive later, when the loader may be gone; the callback therefore holds a Ref and
    // tests it instead of using a bare this.
    engine::Ref<ui_opening_loading> self(this);
    startRoutine(SQLiteFile::getSQLitePackaged(services.web, address, [self](const std::vector<std::uint8_t>& bytes) {
        if (ui_opening_loading* loader = self.get()) loader->refreshDone(bytes);
    }));
    return true;
}

void ui_opening_loading::refreshDone(const std::vector<std::uint8_t>& bytes) {
    // The old file and the recorded version stay unless the whole new copy is in place.
    std::string error = bytes.empty() ? "the packaged database could not be read" : "";
    if (error.empty() && QelPhoton_Manager::installPackagedDatabase(bytes, error)) {
        // The record is read, changed in one field and written back, so that its other values,
        // such as LastMapCode, are kept.
        LocalInfo info = earth_sql::LoadLoacalInfo();
        info.SQLversion = NowSqlVersion;
        earth_sql::ChangeLocalInfo(info);
        init();
        return;
    }
    // The connection is not started on this path. The recorded version still differs, so the next
    // start tries the refresh again.
    engine::Log::error("database refresh: ", error);
    showFailureBox();
}

void ui_opening_loading::init() {
    if (initDone_) return;
    // Set before the link is looked up, so a call that found no link also counts as the one run.
    initDone_ = true;
    QelPhotonMgr = QelPhoton_Manager::instance();
    if (!QelPhotonMgr) {
        engine::Log::error("ui_opening_loading: no server link in the scene");
        showFailureBox();
        return;
    }
    engine::Ref<ui_opening_loading> self(this);
    // The subscription must precede InitConnect(), or statuses reported during that call would be
    // lost.
    subscription_ = QelPhotonMgr->QelEventCallBack.add([self](E evt, S status, const std::string& msg) {
        if (ui_opening_loading* loader = self.get()) loader->OnQelEvent(evt, status, msg);
    });
    setLoadProgress(1, "遊戲載入中....");
    QelPhotonMgr->InitConnect();
}

// May be called repeatedly: 0 stands for no subscription, and handOver() or loginRedirect() may
// already have run when onDestroy() calls it.
void ui_opening_loading::unsubscribe() {
    if (subscription_ != 0 && QelPhotonMgr) QelPhotonMgr->QelEventCallBack.remove(subscription_);
    subscription_ = 0;
}

void ui_opening_loading::setLoadProgress(float percent, const std::string& msg) {
    // Caps the value at exactly 100, which the equality test for the finished text relies on: 120
    // shows as 100%. A value of 33.5 fills the bar to 0.335 and gives "33.5%" and "838 / 2500kb",
    // since 33.5 * 25 = 837.5 is rounded up.
    const float p = std::min(percent, 100.0f);
    if (engine::Transform* bar = transform()->child(0)) {
        if (auto* image = bar->gameObject()->getComponent<engine::Image>()) image->fillAmount = p * 0.01f;
    }
    if (p == 0)
        setText("info_up", "遊戲載入中....");
    else if (p == 100)
        setText("info_up", "遊戲加載完成 100%");
    else
        setText("info_up", "遊戲載入中.... " + shortest(p) + "%");
    // Rewords the lower line whatever its source: "資料更新完成 !" is displayed as "資料連接完成 !".
    const std::string lower = replaceAll(replaceAll(msg, "更新", "連接"), "AI情緒", "情緒AI");
    setText("info_down", lower + " (" + std::to_string(std::lround(p * 25)) + " / 2500kb)");
}

// Each success of a chain event starts the next step, and each failure ends in the failure box or
// the log-in scene. The progress is read once at the top, so the displayed figure is the one from
// before the next step is started.
void ui_opening_loading::OnQelEvent(E evt, S status, const std::string& msg) {
    if (!QelPhotonMgr) return;
    const float P = QelPhotonMgr->InitProgress;
    const bool chainEvent = evt == E::QelConnect || evt == E::InitDataEvent || evt == E::UpdateDataEvent;
    if (chainEvent && status == S::None) return;
    // Events outside the chain merely move the bar and, on failure, raise the box; they never
    // advance the start-up.
    if (!chainEvent) {
        setLoadProgress(P, msg);
        if (status == S::Fail) showFailureBox();
        return;
    }
    switch (evt) {
        case E::QelConnect:
            if (status == S::Running) setLoadProgress(P, "伺服器連線中...--" + msg);
            if (status == S::Success) {
                setLoadProgress(P, "連線成功");
                QelPhotonMgr->InitData();
            }
            if (status == S::Fail) {
                setLoadProgress(P, "連線失敗 ! ");
                showFailureBox();
            }
            break;
        case E::InitDataEvent:
            if (status == S::Running) setLoadProgress(P, msg);
            if (status == S::Success) {
                setLoadProgress(P, "資料初始化完成 !");
                QelPhotonMgr->CheckSysVersion();
            }
            if (status == S::Fail) {
                setLoadProgress(P, "資料初始化失敗 ! " + msg);
                // A failed initialisation may just mean that there is no member yet, so the log-in
                // scene is tried before the failure box.
                if (!loginRedirect()) showFailureBox();
            }
            break;
        // UpdateDataEvent is the one event that gets here, the others having returned above.
        default:
            if (status == S::Running) setLoadProgress(P, msg);
            if (status == S::Success) {
                // Shows a fixed 100 instead of the link's own figure, so the bar is full when the
                // scene changes.
                setLoadProgress(100, "資料更新完成 !");
                handOver();
            }
            if (status == S::Fail) {
                setLoadProgress(P, "資料更新失敗 ! " + msg);
                showFailureBox();
            }
            break;
    }
}

// Accepts the failure as a missing member when the game is not paused, the server names this app's
// version and the member has no gu_id. If one of these does not hold, nothing is changed and the
// caller shows the failure box.
bool ui_opening_loading::loginRedirect() {
    const Sys_ManageInfo& sys = QelPhotonMgr->CurrentSysInfo;
    if (sys.GamePause) return false;
    if (sys.CurrentGameVersion.value_or("") != platform::Services::current().device.appVersion()) return false;
    if (!QelPhotonMgr->CurrentMemberData.gu_id.isEmpty()) return false;
    // Unsubscribing first keeps further link events from reaching a loader whose scene is being
    // replaced.
    unsubscribe();
    Logout();
    engine::SceneManager::loadScene("FB_login");
    return true;
}

void ui_opening_loading::showFailureBox() {
    engine::GameObject* box = engine::GameObject::find("Message_Pub");
    if (!box) return;
    // The flag is written only while it is set, so a second failure leaves the box as it is.
    if (auto* button = box->getComponent<button_ani_public>(); button && button->touch) button->touch = false;
}

// The order matters. The loader stops listening before the link is passed on, and Login() stores
// state 1 before es2_save_check() reads it back to choose the scene.
void ui_opening_loading::handOver() {
    unsubscribe();
    earth_sql_link::photonLink();
    Login();
    es2_save_check();
}

void ui_opening_loading::setLoginState(std::int32_t state) {
    platform::SaveStore& store = platform::Services::current().saveStore;
    Es2_savelist record;
    // Loading first keeps whatever else the record holds. A failed load with no entry present is a
    // first run, and a new record is then saved.
    if (!Es2_savelist::load(store, record) && store.exists(Es2_savelist::kEntry)) {
        // An unreadable record is left as it is rather than replaced by a blank one.
        engine::Log::warning("app record: unreadable; the log-in state is not stored");
        return;
    }
    record.CurrentLoginState = state;
    record.save(store);
}

void ui_opening_loading::Login() { setLoginState(1); }

void ui_opening_loading::Logout() { setLoginState(0); }

void ui_opening_loading::es2_save_check() {
    platform::SaveStore& store = platform::Services::current().saveStore;
    // The default for a player who is not logged in or has no record file; a stored state other
    // than 0 replaces it with the last map.
    std::string next = "tpe_1";
    if (store.fileExists(kAppRecordFile)) {
        Es2_savelist record;
        Es2_savelist::load(store, record);
        user_temp_Info::login_mode = record.CurrentLoginState;
        if (record.CurrentLoginState != 0) next = LoadLastScense();
    } else {
        Es2_savelist record;
        record.CurrentLoginState = 0;
        record.save(store);
    }
    if (engine::GameObject* canvasObject = engine::GameObject::find("start_game")) {
        if (auto* canvas = canvasObject->getComponent<engine::Canvas>()) canvas->setEnabled(false);
    }
    // The load is asynchronous, so the cover created below can stand in for the canvas that was
    // just switched off.
    engine::SceneManager::loadSceneAsync(next);
    if (auto prefab = engine::Resources::load<engine::Prefab>("ui/loading_v2")) {
        engine::GameObject* cover = engine::instantiate(*prefab, {0, -2.36f, 0}, engine::Quaternion::identity());
        cover->transform()->setLocalScale({0.27619f, 0.27619f, 0.27619f});
    }
}

std::string ui_opening_loading::LoadLastScense() {
    std::string code = earth_sql::LoadLoacalInfo().LastMapCode;
    // The engine is taken from the owning object if there is one, otherwise from the current
    // instance. With neither, the stored name is returned unchecked.
    engine::Engine* engine = gameObject() ? gameObject()->engine() : engine::Engine::current();
    // A stored name that is no scene of the game would stop the start on a load error.
    if (engine && engine->scenes().buildIndexOf(code) < 0) {
        engine::Log::warning("LocalplayerInfo: last map \"", code, "\" is no scene; starting at tpe_1");
        code = "tpe_1";
    }
    return code;
}

std::string ui_opening_loading::title() {
    return platform::Services::current().device.platformKind() == platform::PlatformKind::Android ? "" : "file://";
}

void ui_opening_loading::bind(engine::TypeBuilder<ui_opening_loading>& type) {
    type.field("NowSqlVersion", &ui_opening_loading::NowSqlVersion)
        .method("init", &ui_opening_loading::init)
        .method("Login", &ui_opening_loading::Login)
        .method("Logout", &ui_opening_loading::Logout)
        .method("es2_save_check", &ui_opening_loading::es2_save_check);
}
