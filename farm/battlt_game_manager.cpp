/*
 * Sets up a battle in awake and then keeps one plot copy standing in the defended place. The
 * set-up runs from player to creature to pest, and only a missing pest sends the player back.
 * After that update does the work: chooseDefended makes the first choice, and stepUp replaces the
 * defended plot when its count reaches 0. Both end in defend, which trades places and records the
 * new target in bug_target_crop, the field stepUp reads on the next frame. Plots are looked up by
 * object name, which stays with the object when it moves.
 */
#include "farm/battlt_game_manager.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/BattleNumbers.h"
#include "farm/battle_notian_info.h"
#include "model/Es2_savelist.h"
#include "model/Member_Mascot.h"
#include "model/SQLiteConnection.h"
#include "model/SQLitePlainConnection.h"
#include "model/Sys_Bug.h"
#include "platform/services/Services.h"
#include "shell/battle_goble_value.h"
#include "state/FloatText.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "ui/save_last_ui.h"

namespace {

void show(const char* object, const std::string& text) {
    if (auto* t = HubContext::portOn<engine::Text>(object)) t->text = text;
}

void fill(const char* object, double percent) {
    // Turns a percentage into the bar's 0 to 1 share: 75 gives 0.75.
    if (auto* image = HubContext::portOn<engine::Image>(object)) image->fillAmount = static_cast<float>(percent * 0.01);
}

battle_notian_info* plotCopy(const std::string& name) { return HubContext::portOn<battle_notian_info>(name); }

std::string plotName(int n) { return "earth_" + std::to_string(n); }

// The two objects trade world positions and the sorting orders of their sprites.
void exchange(engine::GameObject& a, engine::GameObject& b) {
    // The drawn plot can be the one already standing in the place; then there is nothing to trade.
    if (&a == &b) return;
    const engine::Vector3 at = a.transform()->position();
    a.transform()->setPosition(b.transform()->position());
    b.transform()->setPosition(at);
    auto* sa = a.getComponent<engine::SpriteRenderer>();
    auto* sb = b.getComponent<engine::SpriteRenderer>();
    // Sorting orders change hands only when both objects have a sprite, while the positions are
    // traded in either case.
    if (sa && sb) std::swap(sa->sortingOrder, sb->sortingOrder);
}

// Returns null after logging when the resource is missing, so a caller must test the result before
// using it.
engine::GameObject* create(const std::string& resource, engine::Vector3 at) {
    auto prefab = engine::Resources::load<engine::Prefab>(resource);
    if (!prefab) {
        engine::Log::error("battle: no resource ", resource);
        return nullptr;
    }
    return engine::instantiate(*prefab, at, engine::Quaternion::identity());
}

}  // namespace

std::string battlt_game_manager::memberOfToken(const std::string& token) {
    std::string error, member;
    if (!earth_sql::data_open_check(error)) {
        engine::Log::error("battle: local database: ", error);
        return member;
    }
    if (SQLiteConnection* db = earth_sql::data().connection()) {
        auto statement =
            db->prepare("select gu_id from Member_Data where qeltoken = ? limit 1", {SQLiteValue(token)}, error);
        if (statement && statement->step(error) == SQLiteStatement::Step::Row) {
            const SQLiteValue id = statement->column(0);
            // A gu_id that is not text, such as NULL, leaves member empty, which readPlayer treats
            // the same as no row.
            if (const auto* text = std::get_if<std::string>(&id)) member = *text;
        } else if (!error.empty()) {
            engine::Log::error("battle: local database: ", error);
        }
    }
    earth_sql::colse_data();
    return member;
}

void battlt_game_manager::awake() {
    save_last_ui::reset();
    // An empty hand-over name keeps the map_code set through the bound field.
    if (!battle_goble_value::scene_name.empty()) map_code = battle_goble_value::scene_name;
    readPlayer();
    readCreature();
    if (!drawPest()) {
        // Nothing to fight: back to the farm scene the battle was entered from.
        engine::Log::error("battle: the pest catalogue is empty");
        engine::SceneManager::loadScene(battle_goble_value::scene_int);
    }
}

void battlt_game_manager::readPlayer() {
    Es2_savelist record;
    Es2_savelist::load(platform::Services::current().saveStore, record);
    earth_sql::qeltoken = record.QELtoken;
    // A token the local table does not hold leaves the member the farm scene set.
    if (std::string member = memberOfToken(earth_sql::qeltoken); !member.empty()) earth_sql::mbr_gu_id = member;
}

void battlt_game_manager::readCreature() {
    // Without a creature record mm_hp and mm_vit keep their initial 0, and the text and bar below
    // show that.
    if (const Member_Mascot* creature = HubContext::creature()) {
        mm_hp = farm::roundedToTenth(FloatText::toFloat(creature->mm_hp));
        mm_vit = creature->mm_vit;
    }
    show("hp_text", farm::tenthsText(mm_hp) + "%");
    fill("hp_img", mm_hp);
}

bool battlt_game_manager::drawPest() {
    std::vector<Sys_Bug> bugs;
    if (!HubContext::sysBugs(bugs) || bugs.empty()) return false;
    // The upper bound is taken as excluded: with 4 pests the index runs from 0 to 3. The empty
    // list was ruled out above, so there is at least one index to draw.
    const Sys_Bug& bug = bugs[static_cast<std::size_t>(HubContext::random().range(0, static_cast<int>(bugs.size())))];
    bug_hp_ = bug.sb_hp.toDouble();
    bug_atk_ = bug.sb_atk;
    // Must be set before showPest, which builds the paths of the pest's pictures from it.
    sb_code = bug.sb_code;
    showPest(bug);
    return true;
}

void battlt_game_manager::showPest(const Sys_Bug& bug) {
    show("bug_hp_text", farm::tenthsText(bug_hp_) + "%");
    show("bug_atk_text", "攻擊力" + std::to_string(bug.sb_atk) + "%");
    show("bug_name", bug.sb_name);
    fill("bug_hp_img", bug_hp_);
    bugBoss = create("Bugs/" + sb_code, kBossAt);
    // The instance is renamed because bug_atk_choose::settle looks the strike animator up as
    // "def_ani".
    if (engine::GameObject* strike = create("Bugs/battleAni/" + sb_code + "/defAni", kStrikeAt))
        strike->setName("def_ani");
    if (auto* fail = HubContext::portOn<engine::SpriteRenderer>("bug_fail"))
        fail->sprite = engine::SpriteLoader::load("Bugs/" + sb_code + "fail");
}

void battlt_game_manager::start() {
    time = HubContext::clock() + kChooseDelay;
    time_2 = HubContext::clock() + kSecondDelay;
}

void battlt_game_manager::update() {
    if (HubContext::clock() > time) {
        chooseDefended();
        // Pushes the deadline 9999999 s ahead, so the first choice is made once per battle and
        // later changes come from stepUp alone.
        time = HubContext::clock() + kOutOfReach;
    }
    stepUp();
}

// Puts plot where place stands and place where plot stood, then makes plot the pest's target.
// crop_name follows the new plot's seed_code.
void battlt_game_manager::defend(engine::GameObject& plot, engine::GameObject& place) {
    exchange(plot, place);
    bug_target_crop = &plot;
    if (const auto* copy = plot.getComponent<battle_notian_info>()) crop_name = copy->seed_code;
}

void battlt_game_manager::chooseDefended() {
    candidates_.clear();
    for (int n = 1; n <= 9; ++n)
        if (const battle_notian_info* copy = plotCopy(plotName(n));
            copy && (copy->crop_status == 5 || copy->crop_status == 6))
            candidates_.push_back(plotName(n));
    engine::GameObject* place = engine::GameObject::find(kDefendedPlace);
    // With no plot at status 5 or 6 the target stays null, and stepUp then returns early on each
    // frame.
    if (candidates_.empty() || !place) return;
    const auto pick = static_cast<std::size_t>(HubContext::random().range(0, static_cast<int>(candidates_.size())));
    defend(*plotCopy(candidates_[pick])->gameObject(), *place);
}

// Checks the defended plot each frame and acts once its count is 0. The spent plot itself is
// passed to defend as the place, not "earth_3", because that object moved away in the first
// exchange. Example: earth_7 was chosen and traded with earth_3; when earth_7 is empty and earth_2
// is drawn, earth_2 and earth_7 trade, so earth_2 now stands in front of the pest.
void battlt_game_manager::stepUp() {
    engine::GameObject* defended = bug_target_crop.get();
    const auto* copy = defended ? defended->getComponent<battle_notian_info>() : nullptr;
    if (!copy || copy->real_get_count != 0) return;
    candidates_.clear();
    // Here the fruit count decides, not crop_status. The spent plot has count 0 and so cannot be
    // drawn again.
    for (int n = 1; n <= 9; ++n)
        if (const battle_notian_info* other = plotCopy(plotName(n)); other && other->real_get_count > 0)
            candidates_.push_back(plotName(n));
    // When no plot has fruit left, the spent one stays the target and nothing moves.
    if (candidates_.empty()) return;
    const auto pick = static_cast<std::size_t>(HubContext::random().range(0, static_cast<int>(candidates_.size())));
    defend(*plotCopy(candidates_[pick])->gameObject(), *defended);
}

void battlt_game_manager::bind(engine::TypeBuilder<battlt_game_manager>& type) {
    type.field("map_code", &battlt_game_manager::map_code)
        .field("mm_level", &battlt_game_manager::mm_level)
        .field("bugBoss", &battlt_game_manager::bugBoss)
        .field("bug_target_crop", &battlt_game_manager::bug_target_crop);
}
