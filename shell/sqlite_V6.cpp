/*
 * Drives the log-in screen: registration by phone, log-in by account or through Apple, Google or
 * Facebook, guest play and the choice of an avatar. Requests are built as a Member_DataInfo and
 * sent through callWebApi; a log-in or a finished avatar choice ends in goBackInit, which stores
 * the member token and loads scene 0. A route that still needs an avatar leaves its identity in
 * shared fields and sets the mode on ui_Head, from which creat_head_id later builds its request.
 * Start comes first, because it finds ui_Head and leaves the screen at once if a log-in is already
 * recorded.
 */
#include "shell/sqlite_V6.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "model/ApiBack_ResultInfo.h"
#include "model/Big5.h"
#include "model/Es2_savelist.h"
#include "model/JsonWriter.h"
#include "model/SQLiteFile.h"
#include "model/user_temp_Info.h"
#include "net/QelPhoton_Manager.h"
#include "platform/AtomicFile.h"
#include "platform/services/Services.h"
#include "shell/PhoneForm.h"
#include "shell/fb_login.h"
#include "shell/move_img.h"
#include "shell/ui_head_judge.h"
#include "state/earth_sql.h"
#include "state/link/earth_sql_link.h"
#include "ui/error_login.h"

namespace {

using Method = Member_DataInfo::Enum_LoginMethod;

std::int32_t method(Method m) { return Member_DataInfo::getLoginMethod_Value(m); }

// The text is taken by value, so the caller's string keeps its spaces. The callers use the result
// only to detect a name made of nothing but spaces.
std::string withoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

// A field that is not set reads as empty text, so the form checks treat it like one left blank.
std::string textOf(const engine::Ref<engine::InputField>& field) { return field ? field->text : std::string(); }

void clearField(const engine::Ref<engine::InputField>& field) {
    if (field) field->setTextWithoutNotify("");
}

}  // namespace

void sqlite_V6::resetStatics() {
    GoogleID.clear();
    GoogleEmail.clear();
    googleToken_.clear();
}

void sqlite_V6::start() {
    platform::Services& services = platform::Services::current();
    if (engine::GameObject* panel = engine::GameObject::find("Head_img"))
        ui_Head = panel->getComponent<ui_head_judge>();
    QelPhotonMgr = QelPhoton_Manager::instance();
    // The web calls follow the server the link last used.
    if (QelPhoton_Manager* link = QelPhotonMgr.get())
        web_.emplace(link->webApi);
    else
        web_.emplace(services.web, services.settings.webApiProduction(), services.settings.webApiSecretKey());
    // This is the picture code sent when the player confirms without tapping a tile; creat_data
    // registers with the same code.
    head_id = "A0";

    // The copy runs as a routine, so the rest of start goes on without waiting for it, and a
    // failure is reported through the error panel.
    if (!std::filesystem::exists(earth_sql::getSQLitePath())) copyPackagedDatabase();

    if (engine::GameObject* debug = engine::GameObject::find("ddbug"))
        if (auto* text = debug->getComponent<engine::Text>()) text->text = "以連線成功";
    if (auto* social = getComponent<fb_login>()) social->initSignIn();

    platform::SaveStore& store = services.saveStore;
    engine::GameObject* black = engine::GameObject::find("black");
    if (store.fileExists("player_info")) {
        Es2_savelist record;
        Es2_savelist::load(store, record);
        user_temp_Info::login_mode = record.CurrentLoginState;
        if (user_temp_Info::login_mode != 0) {
            // Logged in already: the whole start runs again, so the farm gets its member data and link.
            engine::SceneManager::loadScene(0);
            return;
        }
    } else {
        // A blank record is written, so the next start finds the file and reads a login state from
        // it.
        Es2_savelist().save(store);
    }
    // The cover is lifted only after the stored login state has been judged. The return above
    // leaves it up while scene 0 loads.
    if (black) black->setActive(false);

    // The file test keeps this step from creating a record: only one that exists gets its map set
    // back to tpe_1.
    if (store.fileExists(LocalInfo::kSaveFile)) {
        LocalInfo local = earth_sql::LoadLoacalInfo();
        local.LastMapCode = "tpe_1";
        earth_sql::ChangeLocalInfo(local);
    }
#if NURUFARM_DEVELOPER
    if (auto prefab = engine::Resources::load<engine::Prefab>("login/test_login")) {
        engine::GameObject* canvas = engine::GameObject::find("Canvas");
        engine::GameObject* button = engine::instantiate(*prefab, canvas ? canvas->transform() : nullptr);
        // Beside the log-in buttons, so that the log-in panels and their dimming draw over it.
        engine::GameObject* buttons = engine::GameObject::find("Canvas/login_buttons");
        if (button && buttons) button->transform()->setSiblingIndex(buttons->transform()->siblingIndex() + 1);
    }
#endif
}

void sqlite_V6::update() { destroyLink(); }

void sqlite_V6::copyPackagedDatabase() {
    const platform::Services& services = platform::Services::current();
    const std::string address =
        SQLiteFile::getSQLitePackagedPath(services.folders.assets().string(), services.device.platformKind());
    // Written beside the old file and renamed over it: a failed read or write keeps what was there.
    startRoutine(SQLiteFile::getSQLitePackaged(services.web, address, [this](const std::vector<std::uint8_t>& bytes) {
        std::string error;
        // Empty bytes skip the installation and leave the error text blank, which is why the log
        // line below picks its own wording for that case.
        if (!bytes.empty() && QelPhoton_Manager::installPackagedDatabase(bytes, error)) return;
        engine::Log::error("packaged database: ",
                           bytes.empty() ? std::string("the packaged copy did not read") : error);
        Panal_appear("SQLite預設資料庫 設定失敗");
    }));
}

void sqlite_V6::destroyLink() {
    QelPhoton_Manager* link = QelPhoton_Manager::instance();
    // Update calls this every frame, and the last test keeps an object already on its way out from
    // being destroyed again.
    if (!link || !link->gameObject() || link->gameObject()->isBeingDestroyed()) return;
    link->gameObject()->engine()->destroy(link->gameObject());
}

void sqlite_V6::triggerOn(const char* objectName, const char* trigger) {
    engine::GameObject* object = engine::GameObject::find(objectName);
    // A missing object or animator is passed over silently, so the calling route still sets its
    // mode and goes on.
    if (auto* animator = object ? object->getComponent<engine::Animator>() : nullptr) animator->setTrigger(trigger);
}

// Returns whether the call succeeded and puts the server's text into answer. After a successful
// create or log-in the callers use that text as the member token; after a failed account log-in it
// is shown to the player.
bool sqlite_V6::callWebApi(Enum_ApiCode code, Member_DataInfo& member, std::string& answer) {
    // The client normally comes from start; this builds one from the settings for a call made
    // without it.
    if (!web_) {
        const platform::Services& services = platform::Services::current();
        web_.emplace(services.web, services.settings.webApiProduction(), services.settings.webApiSecretKey());
    }
    // The record is turned into JSON here, before the password is cleared below; in the reverse
    // order the request would carry an empty password. As member is a reference, the caller's
    // record loses its password as well.
    const WebApi::ApiParms parms = {
        {Enum_ApiParm::SecretKey, web_->WebApiSecretKey()},
        {Enum_ApiParm::WorkCode, std::to_string(static_cast<int>(code))},
        {Enum_ApiParm::WorkDesc, JsonWriter::write(member)},
    };
    // The password went with the request and is needed nowhere else.
    member.mbr_pwd.clear();
    ApiBack_ResultInfo result;
    const bool ok = web_->setWebApiInfo(parms, result);
    answer = result.desc;
    return ok;
}

void sqlite_V6::Panal_appear(const std::string& msg) {
    if (Login_error) Login_error->text = msg;
    if (engine::GameObject* box = engine::GameObject::find("error_coin"))
        if (auto* pop = box->getComponent<error_login>()) pop->touch_pro();
    // A message that arrives while the panel is already shown only replaces the text; the trigger
    // is not sent a second time.
    if (panal_error && !panal_error->isInState("shown")) panal_error->setTrigger("go");
}

void sqlite_V6::pabal_error_click() {
    if (panal_error) panal_error->setTrigger("back");
}

void sqlite_V6::creat_data() {
    const std::string number = textOf(phone);
    const std::string password = textOf(pwt);
    const std::string confirmation = textOf(re_pwt);
    const std::string alias = textOf(nickname);
    // The checks run one at a time and the first failure ends the method, so the player sees a
    // single message and nothing is sent until all of them pass.
    if (std::string error = PhoneForm::phoneError(number); !error.empty()) return Panal_appear(error);
    if (password.empty()) return Panal_appear("密碼欄為空");
    if (withoutSpaces(alias).empty()) return Panal_appear("尚未輸入玩家暱稱");
    if (std::string error = PhoneForm::passwordError(password, confirmation); !error.empty())
        return Panal_appear(error);
    // The limit counts decoded characters, not bytes: six Chinese characters take 18 bytes in
    // UTF-8 and still pass.
    if (engine::decodeUtf8(alias).size() > 6) return Panal_appear("暱稱請勿超過6字元");

    Member_DataInfo member;
    member.mbr_alias = alias;
    member.mbr_sys_img = "A0";
    member.mbr_account = number;
    member.mbr_pwd = password;
    member.login_method = method(Method::Official);
    std::string token;
    if (!callWebApi(Enum_ApiCode::MemberCreate, member, token)) return Panal_appear("此手機已註冊過");
    // The passwords are wiped from the form only after success, so a refused registration leaves
    // the typed values in place.
    clearField(pwt);
    clearField(re_pwt);
    if (nickname_creat) nickname_creat->text = alias;
    if (Creat_User_head) Creat_User_head->setTrigger("go");
    triggerOn("Creat_User", "go");
    // The account exists from here on. This mode makes creat_head_id send only a picture change,
    // authorised by the token kept in accout_token, instead of creating a second member.
    if (ui_Head) ui_Head->mode_ = ui_head_judge::mode::accout;
    accout_token = token;
    // The alias is set already: the avatar panel asks only for the picture.
    if (guest_name) guest_name->gameObject()->setActive(false);
}

void sqlite_V6::LoginWith_Account() {
    const std::string name = textOf(account);
    const std::string password = textOf(account_pwt);
    if (name.empty()) return Panal_appear("請輸入帳號");
    if (password.empty()) return Panal_appear("請輸入密碼");
    Member_DataInfo member;
    member.mbr_account = name;
    member.mbr_pwd = password;
    member.login_method = method(Method::Official);
    std::string answer;
    if (!callWebApi(Enum_ApiCode::MemberLogin, member, answer)) return Panal_appear("登入失敗" + answer);
    clearField(account_pwt);
    goBackInit(answer);
}

void sqlite_V6::LoginWithAppleID() {
    std::string id, proof;
    // The callback writes into locals by reference and the id is tested right after the call, so
    // it has to run before signInIphone returns. An id left empty ends the log-in without a
    // message.
    platform::Services::current().platformSignIn.signInIphone([&](const std::string& userId, const std::string& token) {
        id = userId;
        proof = token;
    });
    if (id.empty()) return;
    Member_DataInfo member;
    member.apple_id = id;
    member.fb_token = proof;
    member.login_method = method(Method::AppleID);
    std::string answer;
    // An existing member goes straight on. After a failed log-in the identity is kept and the
    // avatar panel opens, and creat_head_id then creates the member with it.
    if (callWebApi(Enum_ApiCode::MemberLogin, member, answer)) return goBackInit(answer);
    AppleID = id;
    appleToken_ = proof;
    triggerOn("Head_img", "go");
    if (ui_Head) ui_Head->mode_ = ui_head_judge::mode::AppleLogin;
}

void sqlite_V6::LoginWithGoogleID() {
    std::string id, email, proof;
    platform::Services::current().platformSignIn.signInAndroid(
        [&](const std::string& userId, const std::string& mail, const std::string& token) {
            id = userId;
            email = mail;
            proof = token;
        });
    if (id.empty()) return;
    // Unlike the Apple route, no request is sent yet: id, mail address and token wait in these
    // fields until creat_head_id sends them with the chosen avatar.
    GoogleID = id;
    GoogleEmail = email;
    googleToken_ = proof;
    triggerOn("Head_img", "go");
    if (ui_Head) ui_Head->mode_ = ui_head_judge::mode::Google;
}

void sqlite_V6::guest_login() { triggerOn("guest_login", "go"); }

// The panel's animator gets the same trigger for opening and closing, so its current state decides
// which of the two happens.
void sqlite_V6::getst_login_back() { triggerOn("guest_login", "go"); }

void sqlite_V6::guest_confirm_use() {
    // A toggle that is not set counts as not ticked, so the guest route cannot go on without the
    // consent box.
    if (!toggle || !toggle->isOn) return Panal_appear("請勾選同意");
    if (Creat_User_head) Creat_User_head->setTrigger("go");
    if (ui_Head) ui_Head->mode_ = ui_head_judge::mode::guest;
    getst_login_back();
}

void sqlite_V6::creat_head_id() {
    std::string alias;
    // If no object of this name is found, both name checks are skipped and the alias stays empty,
    // as suits a member who was registered with one.
    if (engine::GameObject* field = engine::GameObject::find("guset_name")) {
        if (auto* input = field->getComponent<engine::InputField>()) alias = input->text;
        if (withoutSpaces(alias).empty()) return Panal_appear("名稱為空");
        // Big5 uses two bytes for a Chinese character and one for a Latin letter, so 18 bytes hold
        // nine Chinese characters, 18 letters or a mix such as five and eight.
        if (big5ByteCount(alias) > 18) return Panal_appear("中文最多9字元\n英文18字元");
    }
    if (!ui_Head) return;
    Member_DataInfo member;
    member.mbr_alias = alias;
    member.mbr_sys_img = head_id;
    Enum_ApiCode code = Enum_ApiCode::MemberCreate;
    switch (ui_Head->mode_) {
        case ui_head_judge::mode::fb:
            member.fb_id = user_temp_Info::fb_id;
            member.fb_name = user_temp_Info::fb_name;
            member.fb_token = user_temp_Info::FB_token;
            member.login_method = method(Method::Facebook);
            break;
        case ui_head_judge::mode::guest:
            member.login_method = method(Method::Guest);
            break;
        case ui_head_judge::mode::accout:
            // The record starts afresh to drop the alias set above, so this request carries only
            // the token, the picture and the login method; that is why the picture code is set
            // again.
            member = Member_DataInfo();
            member.qeltoken = accout_token;
            member.mbr_sys_img = head_id;
            member.login_method = method(Method::Official);
            code = Enum_ApiCode::MemberSysImg;
            break;
        case ui_head_judge::mode::AppleLogin:
            member.apple_id = AppleID;
            member.fb_token = appleToken_;
            member.login_method = method(Method::AppleID);
            break;
        case ui_head_judge::mode::Google:
            member.google_id = GoogleID;
            member.mbr_email = GoogleEmail;
            member.fb_token = googleToken_;
            member.login_method = method(Method::GoogleID);
            break;
        default:
            // Without a known mode there is no identity to send, so nothing is requested.
            return;
    }
    std::string token;
    if (!callWebApi(code, member, token)) return;
    // A picture change is not a log-in, so its answer is not taken as a token; the one received at
    // registration is used instead.
    goBackInit(code == Enum_ApiCode::MemberSysImg ? accout_token : token);
}

void sqlite_V6::down_img() {
    // The press sets a deadline that up_img compares with the time of release, which tells a tap
    // on a tile from a drag of the strip.
    pick_time = static_cast<float>(engine::Time::time()) + kTapSeconds;
    down_t = true;
}

void sqlite_V6::up_img() {
    down_t = false;
    engine::GameObject* tile = engine::EventSystem::currentSelected();
    // A release at or after the deadline counts as a drag and leaves the chosen avatar as it was.
    if (!tile || engine::Time::time() >= pick_time) return;
    Img_obj = tile;
    // The tile's object name is the avatar code itself: it goes to the server as mbr_sys_img and
    // also names the sprite under HeadImg/.
    head_id = tile->name();
    if (head) head->sprite = engine::Resources::load<engine::Sprite>("HeadImg/" + head_id);
}

void sqlite_V6::drop_img() {
    if (head_choose) move_img::dragStrip(*head_choose->transform());
}

void sqlite_V6::DesMGR() {
    destroyLink();
    engine::SceneManager::loadScene(0);
}

// This differs from DesMGR only in letter case, but it stays in the present scene.
void sqlite_V6::DesMgr() { destroyLink(); }

void sqlite_V6::write_fb_info() {
    // The Facebook identity is read from user_temp_Info, so it must have been filled in before
    // this call. The same values are read again by creat_head_id if the account has to be created.
    Member_DataInfo member;
    member.fb_name = user_temp_Info::fb_name;
    member.fb_id = user_temp_Info::fb_id;
    member.fb_token = user_temp_Info::FB_token;
    member.login_method = method(Method::Facebook);
    std::string answer;
    if (callWebApi(Enum_ApiCode::MemberLogin, member, answer)) return goBackInit(answer);
    // A newcomer: the avatar panel creates the account.
    triggerOn("Head_img", "go");
    startRoutine(getFBHead());
    if (ui_Head) ui_Head->mode_ = ui_head_judge::mode::fb;
    if (auto* social = getComponent<fb_login>()) social->hideWaiting();
}

engine::Routine sqlite_V6::getFBHead() {
    if (guest_name) guest_name->setText(user_temp_Info::fb_name);
    const std::string bytes = platform::Services::current().socialSignIn.profilePicture(user_temp_Info::fb_id);
    co_await engine::nextFrame();
    static constexpr char kPng[] = "\x89PNG";
    // A PNG file begins with the byte 0x89 and the letters PNG. An empty, short or different
    // answer fails the comparison, and the avatar shown so far stays.
    if (bytes.compare(0, 4, kPng) != 0) co_return;
    const std::filesystem::path file = platform::Services::current().folders.persistentData() / "Pic.png";
    std::string error;
    // The picture goes through a file because the sprite is loaded from a path; if the write
    // fails, the sprite is left alone.
    if (!platform::AtomicFile::write(file, bytes, &error)) {
        engine::Log::error("profile picture: ", error);
        co_return;
    }
    if (head)
        if (auto sprite = engine::Sprite::fromPng("Pic", file.string())) head->sprite = sprite;
}

void sqlite_V6::goBackInit(const std::string& token) {
    // The token is stored before the scene changes, because the components that start next cannot
    // read it from this one's fields.
    earth_sql_link::es2LoadAndSave(token);
    destroyLink();
    // The next loading scene finds no database version and refreshes the local database.
    earth_sql::ChangeLocalInfo(LocalInfo::created(DateTime::deviceNow()));
    engine::SceneManager::loadScene(0);
}

void sqlite_V6::bind(engine::TypeBuilder<sqlite_V6>& type) {
    // The strings are the names the type is registered under, apart from the C++ members behind
    // them. DesMGR and DesMgr are therefore two separate entries, and swapping them would change
    // whether scene 0 is loaded.
    type.field("phone", &sqlite_V6::phone)
        .field("pwt", &sqlite_V6::pwt)
        .field("re_pwt", &sqlite_V6::re_pwt)
        .field("nickname", &sqlite_V6::nickname)
        .field("account", &sqlite_V6::account)
        .field("account_pwt", &sqlite_V6::account_pwt)
        .field("guest_name", &sqlite_V6::guest_name)
        .field("toggle", &sqlite_V6::toggle)
        .field("Login_error", &sqlite_V6::Login_error)
        .field("Creat_User_head", &sqlite_V6::Creat_User_head)
        .field("panal_error", &sqlite_V6::panal_error)
        .field("nickname_creat", &sqlite_V6::nickname_creat)
        .field("head", &sqlite_V6::head)
        .field("head_choose", &sqlite_V6::head_choose)
        .method("creat_data", &sqlite_V6::creat_data)
        .method("LoginWith_Account", &sqlite_V6::LoginWith_Account)
        .method("LoginWithAppleID", &sqlite_V6::LoginWithAppleID)
        .method("LoginWithGoogleID", &sqlite_V6::LoginWithGoogleID)
        .method("guest_login", &sqlite_V6::guest_login)
        .method("getst_login_back", &sqlite_V6::getst_login_back)
        .method("guest_confirm_use", &sqlite_V6::guest_confirm_use)
        .method("creat_head_id", &sqlite_V6::creat_head_id)
        .method("down_img", &sqlite_V6::down_img)
        .method("up_img", &sqlite_V6::up_img)
        .method("drop_img", &sqlite_V6::drop_img)
        .method("pabal_error_click", &sqlite_V6::pabal_error_click)
        .method("DesMGR", &sqlite_V6::DesMGR)
        .method("DesMgr", &sqlite_V6::DesMgr);
}
