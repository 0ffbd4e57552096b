/*
 * Fills the prop popup from a code base and keeps its countdown running. call_prop_info sorts the
 * code into a group and stores it in jud_x, which then decides both which control is visible and
 * whether update does any work. Names come from the parallel lists in earth_sql; the full name
 * looks up the description, while a shortened one is displayed. For a timed prop the end time is
 * fetched once, and update recomputes the rest from it every frame.
 */
#include "economy/UI_prop_info_manager.h"

#include <chrono>

#include "economy/s_prop_open.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/ui/Text.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_shop.h"

namespace {

void show(engine::GameObject* g, bool shown) {
    if (g) g->setActive(shown);
}

// The lists are parallel, so the index of the first matching key picks the name; the loop stops at
// the shorter list, and an unknown key gives an empty name.
std::string nameWhere(const std::vector<std::string>& keys, const std::string& key) {
    for (std::size_t i = 0; i < keys.size() && i < earth_sql::st_name.size(); ++i)
        if (keys[i] == key) return earth_sql::st_name[i];
    return {};
}

}  // namespace

int UI_prop_info_manager::groupOf(const std::string& codeBase) {
    for (const char* c : {"prop_2", "prop_7", "prop_8"})
        if (codeBase == c) return 1;
    for (const char* c : {"prop_6", "prop_5", "prop_4", "prop_3", "prop_9"})
        if (codeBase == c) return 2;
    for (const char* c : {"prop_13", "prop_11", "prop_12"})
        if (codeBase == c) return 3;
    return 0;
}

std::string UI_prop_info_manager::shownName(const std::string& fullName) {
    std::u32string shown;
    for (char32_t c : engine::decodeUtf8(fullName)) {
        // The first ASCII character ends the name, so one that begins with a letter or digit comes
        // out empty.
        if (c < 0x80) break;
        shown.push_back(c);
    }
    return engine::encodeUtf8(shown);
}

std::string UI_prop_info_manager::timeLeft(DateTime::Duration left) {
    // Fractions of a second are dropped. 3725 seconds give 1 hour, 3725 / 60 % 60 = 2 minutes and
    // 5 seconds; exactly 3600 show the hour alone.
    const long long total = std::chrono::duration_cast<std::chrono::seconds>(left).count();
    const long long hours = total / 3600, minutes = total / 60 % 60, seconds = total % 60;
    std::string line = "使用中：還剩";
    if (hours >= 1) line += std::to_string(hours) + "時";
    if (minutes >= 1) line += std::to_string(minutes) + "分";
    if (seconds >= 1) line += std::to_string(seconds) + "秒";
    return line;
}

void UI_prop_info_manager::call_prop_info(const std::string& prop_code, const std::string& gu,
                                          engine::GameObject* slot) {
    if (engine::Image* icon = ui_prop_info_img.get()) icon->sprite = engine::SpriteLoader::load("prop/" + prop_code);
    const int group = groupOf(prop_code);
    // A code outside the groups leaves jud_x, the controls and the texts as they were.
    if (group == 0) return;
    jud_x = group;
    showGroup();
    if (group != 1) {
        describe(nameWhere(earth_sql::st_code, prop_code));
        return;
    }
    // Timed props are named by the running tool's code, not by the prop's own code base.
    describe(nameWhere(earth_sql::st_gu, gu));
    engine::GameObject* manager = engine::GameObject::find("Game_manager");
    auto* slots = manager ? manager->getComponent<s_prop_open>() : nullptr;
    // A default DateTime stands for no known end and keeps update from writing a countdown.
    end_time = slots && slot ? slots->get_time_from_obj(slot) : DateTime();
    span = end_time - HubContext::now();
}

void UI_prop_info_manager::showGroup() {
    show(end_time_prop_ui ? end_time_prop_ui->gameObject() : nullptr, jud_x == 1);
    show(count_op.get(), jud_x == 2);
    show(button.get(), jud_x == 3);
}

void UI_prop_info_manager::describe(const std::string& fullName) {
    if (engine::Text* shown = prop_ch_name.get()) shown->text = shownName(fullName);
    std::string text;
    // The lookup takes the full name, since the shortened one may be shared by several strengths
    // of a prop.
    earth_sql_shop::prop_description(fullName, text);
    if (engine::Text* desc = prop_desc.get()) desc->text = text;
}

void UI_prop_info_manager::update() {
    if (jud_x != 1 || end_time == DateTime()) return;
    span = end_time - HubContext::now();
    // Once the end has passed, the line keeps its last text instead of showing negative time.
    if (span.count() < 0) return;
    if (engine::Text* line = end_time_prop_ui.get()) line->text = timeLeft(span);
}

void UI_prop_info_manager::onDestroy() {
    // Only this scene's mask has its sorting override removed when the popup goes away.
    if (engine::SceneManager::activeName() != "NuTribe") return;
    engine::GameObject* mask = engine::GameObject::find("BlackMask");
    if (auto* sorting = mask ? mask->getComponent<engine::Canvas>() : nullptr) sorting->overrideSorting = false;
}

void UI_prop_info_manager::bind(engine::TypeBuilder<UI_prop_info_manager>& type) {
    type.field("prop_name", &UI_prop_info_manager::prop_name)
        .field("prop_ch_name", &UI_prop_info_manager::prop_ch_name)
        .field("prop_desc", &UI_prop_info_manager::prop_desc)
        .field("end_time_prop_ui", &UI_prop_info_manager::end_time_prop_ui)
        .field("prop_img", &UI_prop_info_manager::prop_img)
        .field("ui_prop_info_img", &UI_prop_info_manager::ui_prop_info_img)
        .field("button", &UI_prop_info_manager::button)
        .field("get_max_count", &UI_prop_info_manager::get_max_count)
        .field("jud_x", &UI_prop_info_manager::jud_x)
        .field("count_op", &UI_prop_info_manager::count_op);
}

std::string UI_prop_info_manager::chName() const {
    const engine::Text* shown = prop_ch_name.get();
    return shown ? shown->text : std::string();
}
