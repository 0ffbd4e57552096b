/*
 * Runs one outing report from its first frame to its close, steered by the record in OutInfo.
 * start picks the layout, begins the picture fetch and credits items or seeds to the shared lists
 * in earth_sql, so those gains do not wait for the button. ButtonClick plays the effect that fits
 * the event, is the one place where coins are charged, and slides the window away, with closed_
 * barring a second run. Changes are made in memory first and then handed to HubContext::link() to
 * be written.
 */
#include "creature/Out_Info_Manager.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <vector>

#include "ui/prop_move_elf.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/draw/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/LocalDatabase.h"
#include "model/Member_DataInfo.h"
#include "model/Member_Mascot.h"
#include "model/Member_Seed.h"
#include "model/Member_Tool.h"
#include "state/NewGuid.h"
#include "model/SQLitePlainConnection.h"
#include "model/Sys_Seed.h"
#include "model/Sys_Tool.h"
#include "model/TableMapper.h"
#include "platform/WebClient.h"
#include "platform/services/Services.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "ui/lerp_move_ani_public.h"

namespace {

// Serves both as the search key and as the value stored in new rows, so finds stack only with
// earlier finds.
constexpr std::int32_t kFoundByCreature = 7;  // mt_source "努嚕尋得"

// Opens the local database if it has no connection yet; the short circuit keeps the query from
// dereferencing a connection that failed to open. Errors are only logged, so callers treat an
// empty list as "not found" in either case.
template <class T> std::vector<T> catalogue(const char* sql, const std::vector<SQLiteValue>& params) {
    std::vector<T> rows;
    std::string error;
    LocalDatabase& db = earth_sql::database();
    if ((!db.GetSQLitecon() && !db.open(error)) || !TableMapper::query(*db.GetSQLitecon(), sql, params, rows, error))
        engine::Log::error("local database: " + error);
    return rows;
}

// This helper and the next two accept null, so a window without that label or button skips the
// step.
void setShown(engine::Text* text, bool shown) {
    if (text) text->setEnabled(shown);
}

void setCaption(engine::Text* text, const char* caption) {
    if (text) text->text = caption;
}

void moveTo(engine::Component* c, const engine::Vector3& at) {
    if (c) c->transform()->setLocalPosition(at);
}

void maskOrder(int order) {
    if (engine::GameObject* mask = engine::GameObject::find("block_massk_can"))
        if (auto* canvas = mask->getComponent<engine::Canvas>()) canvas->sortingOrder = order;
}

// Judges the received bytes themselves, not the address they came from. The explicit length 8 in
// compare leaves out the array's terminating null byte.
bool isPng(const std::string& bytes) {
    static constexpr char signature[] = "\x89PNG\r\n\x1a\n";
    return bytes.size() > 24 && bytes.compare(0, 8, signature, 8) == 0;
}

}  // namespace

bool Out_Info_Manager::openableLink(const std::string& address) {
    return address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
}

// OutInfo has to be filled before this runs, since the layout, captions and credits are read from
// it here.
void Out_Info_Manager::start() {
    if (engine::GameObject::find("FalseComeTrueGift(Clone)")) maskOrder(129);
    if (!HubContext::tutorialDone()) engine::destroy(gameObject());
    engine::Text* up = Text_Up.get();
    engine::Text* uri = Text_Uri.get();
    engine::Component* button = Button ? Button->transform() : nullptr;
    // 1 takes the C_ positions and the wide frame, 0 the O_ positions and the upright frame;
    // another value moves nothing and loads no picture.
    if (OutInfo.so_photo == static_cast<int>(Photo_Mode::horizontal)) {
        moveTo(up, C_Text_up);
        moveTo(uri, C_Text_Uri);
        moveTo(button, C_Button);
        if (engine::Image* frame = horizontal_Photo.get()) {
            frame->gameObject()->setActive(true);
            startRoutine(img_load(horizontal_Photo));
        }
    } else if (OutInfo.so_photo == static_cast<int>(Photo_Mode::straight)) {
        moveTo(up, O_Text_up);
        moveTo(uri, O_Text_Uri);
        moveTo(button, O_Button);
        if (engine::Image* frame = straight_Photo.get()) {
            frame->gameObject()->setActive(true);
            startRoutine(img_load(straight_Photo));
        }
    }
    // This has to come before the switch, because the item and loss cases hide the link label even
    // when a link exists.
    setShown(uri, !OutInfo.so_link.empty());
    switch (static_cast<Out_Event>(OutInfo.so_event)) {
        case Out_Event::Info:
            setCaption(SetButtonText.get(), "確認");
            break;
        case Out_Event::GetProp:
            // An item event without an item id found nothing: the button then reads "confirm"
            // instead of "claim", and GetProp returns without changing a row.
            setCaption(SetButtonText.get(), OutInfo.so_tool.isEmpty() ? "確認" : "領取");
            GetProp();
            setShown(uri, false);
            break;
        case Out_Event::GetSeed:
            setCaption(SetButtonText.get(), "領取");
            GetSeed(OutInfo.so_seed.toString());
            break;
        case Out_Event::DMG:
            setCaption(SetButtonText.get(), "支付");
            setShown(uri, false);
            break;
    }
    if (up) up->text = OutInfo.so_desc;
    Lerp_ = getComponent<lerp_move_ani_public>();
}

// Adds to the row with the same item and the same source, or creates one. With 2 found earlier and
// so_count 3 the row holds 5; the same item from another source keeps its own row.
void Out_Info_Manager::GetProp() {
    if (OutInfo.so_tool.isEmpty()) return;
    Member_Tool* row = nullptr;
    for (Member_Tool& t : earth_sql::pubMemberTool)
        if (t.st_gu_id == OutInfo.so_tool && t.mt_source == kFoundByCreature) {
            row = &t;
            break;
        }
    if (row) {
        row->mt_count += OutInfo.so_count;
    } else {
        Member_Tool t;
        t.gu_id = NewGuid::make();
        Guid::parse(earth_sql::mbr_gu_id, t.mbr_gu_id);
        t.st_gu_id = OutInfo.so_tool;
        t.mt_count = OutInfo.so_count;
        t.mt_source = kFoundByCreature;
        earth_sql::pubMemberTool.push_back(t);
        // Taken after push_back, because the list holds a copy of t and may have moved its rows to
        // new memory while growing.
        row = &earth_sql::pubMemberTool.back();
    }
    HubContext::link().WriteMemberTool({*row});
}

void Out_Info_Manager::GetSeed(const std::string& ss_gu_id) {
    // The id is looked up before the member's list is touched, so an unknown seed is neither
    // credited nor written.
    const std::vector<Sys_Seed> kinds =
        catalogue<Sys_Seed>("select * from Sys_Seed where gu_id = ?", {SQLiteValue(ss_gu_id)});
    if (kinds.empty()) {
        engine::Log::warning("outing report: the found seed is not in the catalogue");
        return;
    }
    if (!earth_sql::pubMemberSeeds) earth_sql::pubMemberSeeds = std::make_shared<std::vector<Member_Seed>>();
    std::vector<Member_Seed>& seeds = *earth_sql::pubMemberSeeds;
    Member_Seed* row = nullptr;
    // Seeds match on their kind alone, without the source test used for items: 4 held and 3 found
    // make 7.
    for (Member_Seed& s : seeds)
        if (s.ss_gu_id.toString() == ss_gu_id) {
            row = &s;
            break;
        }
    if (row) {
        row->ms_count += OutInfo.so_count;
    } else {
        Member_Seed s;
        s.gu_id = NewGuid::make();
        s.ms_count = OutInfo.so_count;
        Guid::parse(earth_sql::mbr_gu_id, s.mbr_gu_id);
        s.ss_gu_id = kinds.front().gu_id;
        seeds.push_back(s);
    }
    HubContext::link().WriteMemberSeed(seeds);
}

void Out_Info_Manager::ButtonClick() {
    // slideAway sets closed_, so further clicks during the slide cannot charge coins or add
    // experience twice.
    if (closed_) return;
    switch (static_cast<Out_Event>(OutInfo.so_event)) {
        case Out_Event::Info:
            closeWithExperience();
            break;
        case Out_Event::GetProp:
            GetPropEffect();
            closeWithExperience();
            break;
        case Out_Event::GetSeed:
            GetSeedEffect();
            closeWithExperience();
            break;
        case Out_Event::DMG:
            // The label shows what was really taken: 500 asked with 120 held shows "-120", and
            // when nothing was taken no label appears.
            if (const std::int32_t taken = ReduceCoin(static_cast<Coin_mode>(OutInfo.so_coin)); taken > 0)
                if (engine::GameObject* label = earth_sql::InsUI("effect/ReduceCoinEffect"))
                    if (auto* text = label->getComponentInChildren<engine::Text>())
                        text->text = "-" + std::to_string(taken);
            slideAway();
            break;
    }
    if (engine::GameObject::find("FalseComeTrueGift(Clone)")) {
        maskOrder(500);
        if (engine::GameObject* mask = engine::GameObject::find("block_massk"))
            if (auto* image = mask->getComponent<engine::Image>()) image->setEnabled(true);
    }
}

void Out_Info_Manager::slideAway() {
    closed_ = true;
    if (lerp_move_ani_public* slide = Lerp_.get()) {
        slide->set_go_move();
        slide->UI_lv_judge();
        slide->add_goDie();
    } else {
        engine::destroy(gameObject());
    }
}

// A loss closes through slideAway alone, so it earns no creature experience.
void Out_Info_Manager::closeWithExperience() {
    slideAway();
    ExeAdd();
}

// Without a creature nothing is added or written. The particle limit equals the 2 points added, so
// change both together.
void Out_Info_Manager::ExeAdd() {
    Member_Mascot* m = HubContext::creature();
    if (!m) return;
    m->mm_exe += 2;
    if (engine::GameObject* sparks = earth_sql::InsUI("effect/Particle_exe_v2"))
        if (auto* system = sparks->getComponentInChildren<engine::ParticleSystem>()) system->maxParticles = 2;
    HubContext::link().WriteMemberMascot(earth_sql::pubMemberMascot);
}

// A negative so_count or balance counts as 0, so taken is never negative and the charge can
// neither raise a balance nor push it below zero. For Farm, 250 asked with 180 held takes 180,
// leaves 0 and adds 180 / 100 = 1 to mbr_exe.
std::int32_t Out_Info_Manager::ReduceCoin(Coin_mode mode) {
    Member_DataInfo& player = HubContext::member();
    const std::int32_t asked = std::max(OutInfo.so_count, 0);
    std::int32_t taken = 0;
    switch (mode) {
        case Coin_mode::Farm:
            taken = std::min(asked, std::max(player.mbr_farm_coin, 0));
            player.mbr_farm_coin -= taken;
            // Integer division drops the remainder, so fewer than 100 coins give no player
            // experience. PlayerExe::update notices the changed mbr_exe and redraws the level.
            player.mbr_exe += taken / 100;
            if (engine::GameObject* sparks = earth_sql::InsUI("effect/Particle_exe_v3")) {
                sparks->transform()->setLocalPosition({0, 0, 0});
                if (auto* system = sparks->getComponentInChildren<engine::ParticleSystem>()) {
                    system->maxParticles = taken / 100;
                    system->startSize = {0.3f, 0.3f};
                }
            }
            break;
        case Coin_mode::Gold:
            taken = std::min(asked, std::max(player.mbr_gold_coin, 0));
            player.mbr_gold_coin -= taken;
            break;
        case Coin_mode::None:
        default:
            engine::Log::debug("此事件設定上有錯誤喔");
            break;
    }
    HubContext::link().WriteMemberData();
    return taken;
}

void Out_Info_Manager::GetPropEffect() {
    if (OutInfo.so_tool.isEmpty()) return;
    const std::vector<Sys_Tool> rows =
        catalogue<Sys_Tool>("select * from Sys_Tool where gu_id = ?", {SQLiteValue(OutInfo.so_tool.toString())});
    if (rows.empty()) return;
    std::string code = rows.front().st_code;
    // Cuts the code at its second underscore to get the picture name: "a_b_c" gives "a_b", while
    // "a_b" and "ab" stay whole.
    if (const std::size_t first = code.find('_'); first != std::string::npos)
        if (const std::size_t second = code.find('_', first + 1); second != std::string::npos) code.resize(second);
    engine::GameObject* flying = earth_sql::InsUI("ui/prop_for_elf", false);
    if (!flying) return;
    flying->transform()->setLocalScale({20, 20, 1});
    if (auto* flight = flying->getComponent<prop_move_elf>()) flight->save_localpos = rows.front().st_save_location;
    if (auto* picture = flying->getComponent<engine::Image>())
        picture->sprite = engine::Resources::load<engine::Sprite>("prop/" + code);
}

// Unlike an item, a seed uses its whole ss_code as the picture name and a fixed save_localpos of
// 1, and isSeed marks the flight as a seed's.
void Out_Info_Manager::GetSeedEffect() {
    const std::vector<Sys_Seed> rows =
        catalogue<Sys_Seed>("select * from Sys_Seed where gu_id = ?", {SQLiteValue(OutInfo.so_seed.toString())});
    if (rows.empty()) return;
    engine::GameObject* flying = earth_sql::InsUI("ui/prop_for_elf", false);
    if (!flying) return;
    flying->transform()->setLocalScale({70, 70, 1});
    if (auto* flight = flying->getComponent<prop_move_elf>()) {
        flight->save_localpos = 1;
        flight->isSeed = true;
    }
    if (auto* picture = flying->getComponent<engine::Image>())
        picture->sprite = engine::Resources::load<engine::Sprite>("100x100/" + rows.front().ss_code);
}

void Out_Info_Manager::UrlClick() {
    const std::string& link = OutInfo.so_link;
    if (!openableLink(link)) {
        engine::Log::warning("outing report: a link that is neither http nor https was not opened");
        return;
    }
    platform::Services::current().links.openLink(link);
}

// Runs as a coroutine and takes the reference by value, so it keeps its own copy across the wait.
// Each failed step returns early and leaves the frame's picture as it was.
engine::Routine Out_Info_Manager::img_load(engine::Ref<engine::Image> image) {
    const std::optional<std::string> address =
        platform::WebClient::pictureAddress(earth_sql::wwwTitle, OutInfo.so_image);
    if (!address) co_return;
    platform::WebGetPtr get = platform::Services::current().web.getAsync(*address);
    co_await get;
    const platform::WebResponse& response = get->response();
    // The limit is 2 << 20 = 2097152 bytes, and a body of exactly that size still passes. Length
    // is tested before content.
    if (!response.ok() || response.body.size() > kMaxPictureBytes || !isPng(response.body)) {
        engine::Log::warning("outing report: the picture was not fetched (",
                             response.answered ? "status " + std::to_string(response.status) : response.error, ")");
        co_return;
    }
    // Sprites are drawn from files: the picture is kept in the data folder under a name of its own.
    const std::filesystem::path folder = platform::Services::current().folders.persistentData() / "out_pictures";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / (OutInfo.gu_id.toString() + ".png");
    {
        // The inner scope ends the stream's life, which flushes and closes the file before fromPng
        // reads it. Opening with trunc replaces a picture kept earlier for the same report.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(response.body.data(), static_cast<std::streamsize>(response.body.size()));
        if (!out) {
            engine::Log::warning("outing report: the picture could not be kept");
            co_return;
        }
    }
    auto sprite = engine::Sprite::fromPng("out/" + OutInfo.gu_id.toString(), file.string());
    if (!sprite) co_return;
    sprite->pivot = {0, 0};
    // The reference is resolved only here, after the wait, since the image may have been destroyed
    // in the meantime.
    if (engine::Image* frame = image.get()) frame->sprite = sprite;
}

void Out_Info_Manager::bind(engine::TypeBuilder<Out_Info_Manager>& type) {
    type.field("Text_Up", &Out_Info_Manager::Text_Up)
        .field("Text_Uri", &Out_Info_Manager::Text_Uri)
        .field("straight_Photo", &Out_Info_Manager::straight_Photo)
        .field("horizontal_Photo", &Out_Info_Manager::horizontal_Photo)
        .field("Button", &Out_Info_Manager::Button)
        .field("SetButtonText", &Out_Info_Manager::SetButtonText)
        .field("Test", &Out_Info_Manager::Test)
        .field("O_Text_up", &Out_Info_Manager::O_Text_up)
        .field("O_Text_Uri", &Out_Info_Manager::O_Text_Uri)
        .field("O_Button", &Out_Info_Manager::O_Button)
        .field("C_Text_up", &Out_Info_Manager::C_Text_up)
        .field("C_Text_Uri", &Out_Info_Manager::C_Text_Uri)
        .field("C_Button", &Out_Info_Manager::C_Button)
        .method("ButtonClick", &Out_Info_Manager::ButtonClick)
        .method("UrlClick", &Out_Info_Manager::UrlClick);
}
