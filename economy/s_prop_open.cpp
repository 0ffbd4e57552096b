/*
 * Keeps the slots in parallel vectors, where one index ties together a slot object, its badge,
 * name, GUID and end time. takeSlots fills in the objects, the setters fill in what runs there,
 * and refresh decides on each update what is visible by comparing the end times with
 * HubContext::now. start_prop goes from code to GUID to stock to slot, and ui_touch from badge to
 * index to popup. End times outlive a change of field only by index, so the new field has to list
 * its slots in the same order.
 */
#include "economy/s_prop_open.h"

#include "economy/UI_prop_info_manager.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "model/Member_Farm_Tool.h"
#include "model/Member_Tool.h"
#include "state/FarmTools.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_tools.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "ui/SceneObjects.h"
#include "ui/lerp_move_ani_public.h"

namespace {

// Joins the digits wherever they stand: "s_prop_7" gives "7" and so the badge name "prop_time_7".
std::string digitsOf(const std::string& s) {
    std::string d;
    for (char c : s)
        if (c >= '0' && c <= '9') d += c;
    return d;
}

void show(engine::GameObject* g, bool on) {
    if (g) g->setActive(on);
}

// The badge's text: on its first child's first child.
engine::Text* badgeText(engine::GameObject* badge) {
    if (!badge || badge->transform()->childCount() < 1) return nullptr;
    engine::Transform* frame = badge->transform()->child(0);
    if (frame->childCount() < 1) return nullptr;
    return frame->child(0)->gameObject()->getComponent<engine::Text>();
}

}  // namespace

std::string s_prop_open::timeLeft(DateTime::Duration left) {
    // The count is in microseconds, and the division drops the fraction. Hours do not wrap at a
    // day: 90061 seconds become "25:01:01".
    const long long seconds = left.count() / 1000000;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

void s_prop_open::start() {
    engine::GameObject* slots = engine::GameObject::find("earth_pos");
    // The badges are found while their slots are still shown.
    prop_time_obj.clear();
    if (slots)
        for (engine::Transform* child : slots->transform()->children())
            prop_time_obj.emplace_back(engine::GameObject::find("prop_time_" + digitsOf(child->gameObject()->name())));
    takeSlots(slots);
    // Comes after takeSlots, when the vectors have their full size; setPropGu and setPropTime drop
    // an index that lies outside them.
    earth_sql_tools::check_farm_tool_status();
}

void s_prop_open::takeSlots(engine::GameObject* slots) {
    prop.clear();
    name.clear();
    if (slots) {
        for (engine::Transform* child : slots->transform()->children()) {
            prop.emplace_back(child->gameObject());
            name.push_back(child->gameObject()->name());
            show(child->gameObject(), false);
        }
    }
    // resize keeps the entries already there, so a running prop keeps its end time and GUID when
    // the field changes. Added entries get the default date, which refresh treats as run out.
    prop_time.resize(prop.size());
    prop_gu.resize(prop.size());
    // Badges that went with the old slots are the new slots' own.
    prop_time_obj.resize(prop.size());
    for (std::size_t i = 0; i < prop.size(); ++i) {
        if (prop_time_obj[i]) continue;
        if (engine::Transform* badge = prop[i]->transform()->find("prop_time_" + digitsOf(name[i])))
            prop_time_obj[i] = badge->gameObject();
    }
}

// Slot 1 stands for the whole set: once its Ref is empty, the slots are looked up again before
// refresh uses them.
void s_prop_open::update() {
    // The field was replaced, and its slots with it.
    if (prop.size() > 1 && !prop[1]) takeSlots(engine::GameObject::find("earth_pos"));
    refresh();
}

void s_prop_open::refresh() {
    const DateTime now = HubContext::now();
    for (std::size_t j = 0; j < prop.size(); ++j) {
        engine::GameObject* badge = j < prop_time_obj.size() ? prop_time_obj[j].get() : nullptr;
        // A prop still runs at the exact moment of its end, showing "00:00:00", and the difference
        // passed to timeLeft is never negative.
        const bool running = !(now > prop_time[j]);
        show(prop[j].get(), running);
        show(badge, running);
        if (!running) continue;
        if (engine::Text* text = badgeText(badge)) text->text = timeLeft(prop_time[j] - now);
    }
}

void s_prop_open::Check_S_propActive(engine::GameObject& NewNotian) {
    engine::Transform* slots = NewNotian.transform()->find("earth/earth_pos");
    // Fields that leave the slots in the scene's own "earth_pos" keep them there.
    takeSlots(slots ? slots->gameObject() : engine::GameObject::find("earth_pos"));
    // takeSlots has just hidden every slot, so without this call running props would stay hidden
    // until the next update.
    refresh();
}

// The last slot of that name wins, and -1 means none. The setters and showSlot ignore -1, so
// callers can pass the result on unchecked.
int s_prop_open::slotOf(const std::string& slotName) const {
    int found = -1;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (name[i] == slotName) found = static_cast<int>(i);
    return found;
}

void s_prop_open::setPropGu(int slot, const std::string& propGuid) {
    if (slot >= 0 && static_cast<std::size_t>(slot) < prop_gu.size())
        prop_gu[static_cast<std::size_t>(slot)] = propGuid;
}

void s_prop_open::setPropTime(int slot, const DateTime& end) {
    if (slot >= 0 && static_cast<std::size_t>(slot) < prop_time.size()) prop_time[static_cast<std::size_t>(slot)] = end;
}

// Lasts only until the next refresh, which sets visibility from prop_time again; the slot stays
// shown only if its end time is set too.
void s_prop_open::showSlot(int slot) {
    if (slot >= 0 && static_cast<std::size_t>(slot) < prop.size())
        show(prop[static_cast<std::size_t>(slot)].get(), true);
}

int s_prop_open::slotOfObject(const engine::GameObject* obj) const {
    for (std::size_t i = 0; i < prop.size(); ++i)
        if (obj && prop[i].get() == obj) return static_cast<int>(i);
    return -1;
}

std::string s_prop_open::get_gu_from_obj(const engine::GameObject* obj) const {
    const int k = slotOfObject(obj);
    // The index fits prop_gu as well, because takeSlots gives both vectors the same size.
    return k < 0 ? std::string() : prop_gu[static_cast<std::size_t>(k)];
}

DateTime s_prop_open::get_time_from_obj(const engine::GameObject* obj) const {
    const int k = slotOfObject(obj);
    return k < 0 ? DateTime() : prop_time[static_cast<std::size_t>(k)];
}

// Matches the badge, not the slot object as slotOfObject does. An object that is no known badge is
// ignored before the mask or a popup is touched.
void s_prop_open::ui_touch(engine::GameObject* obj_target) {
    int k = -1;
    for (std::size_t i = 0; i < prop_time_obj.size() && i < prop.size(); ++i)
        if (obj_target && prop_time_obj[i].get() == obj_target) k = static_cast<int>(i);
    if (k < 0) return;
    const std::string& propGuid = prop_gu[static_cast<std::size_t>(k)];
    ui::setMaskOrder(ui::kIdleMaskOrder);
    std::string code;
    // The popup gets the code without its duration: "prop_7_48" is cut to "prop_7". A GUID the
    // catalogue lacks leaves the code empty, and the popup opens all the same.
    for (std::size_t i = 0; i < earth_sql::st_gu.size() && i < earth_sql::st_code.size(); ++i)
        if (earth_sql::st_gu[i] == propGuid) code = earth_sql::st_code[i].substr(0, 6);
    engine::GameObject* canvas = engine::GameObject::find("main_canvas");
    auto prefab = engine::Resources::load<engine::Prefab>("ui/UI_prop_info");
    engine::GameObject* popup = prefab && canvas ? engine::instantiate(*prefab, canvas->transform()) : nullptr;
    if (!popup) return;
    popup->transform()->setLocalPosition({360, 0, 0});
    if (auto* slide = popup->getComponent<lerp_move_ani_public>()) slide->set_go_move();
    engine::Transform* child = popup->transform()->find("UI_prop_info_manager");
    if (auto* info = child ? child->gameObject()->getComponent<UI_prop_info_manager>() : nullptr) {
        info->call_prop_info(code, propGuid, prop[static_cast<std::size_t>(k)].get());
        // This is the name of the badge that was touched, not that of the slot.
        info->prop_name = obj_target->name();
    }
}

// The checks that can refuse come first, so up to the decrement a false return has changed
// nothing.
bool s_prop_open::start_prop(const std::string& code) {
    std::string propGuid;
    // Without a break the last catalogue row with this code decides the GUID.
    for (std::size_t i = 0; i < earth_sql::st_code.size() && i < earth_sql::st_gu.size(); ++i)
        if (earth_sql::st_code[i] == code) propGuid = earth_sql::st_gu[i];
    if (propGuid.empty()) return false;
    const DateTime now = HubContext::now();
    if (FarmTools::hasTool(earth_sql::pubMemberFarmTool, earth_sql::mf_gu_id, propGuid, now)) return false;
    std::vector<Member_Tool>& stock = earth_sql::pubMemberTool;
    std::size_t row = 0;
    while (row < stock.size() && !(stock[row].st_gu_id.toString() == propGuid && stock[row].mt_count > 0)) ++row;
    if (row == stock.size()) return false;
    // stock refers to the shared list in earth_sql, so the item is gone for all its readers at
    // once and has to be put back by hand if placing fails.
    stock[row].mt_count -= 1;
    if (!earth_sql_tools::write_tool_time(propGuid)) {
        stock[row].mt_count += 1;
        return false;
    }
    // Sent only after write_tool_time has succeeded, so a failed placement needs no second write
    // to take the lower count back.
    HubContext::link().WriteMemberTool(stock);
    const int slot = slotOf("s_" + FarmTools::name_change(code));
    // By now the prop is placed and paid for, so a field without this slot (-1) only skips the
    // display and the result stays true.
    setPropGu(slot, propGuid);
    showSlot(slot);
    return true;
}

void s_prop_open::bind(engine::TypeBuilder<s_prop_open>& type) {
    type.field("prop", &s_prop_open::prop)
        .field("prop_time_obj", &s_prop_open::prop_time_obj)
        .field("name", &s_prop_open::name)
        .field("prop_gu", &s_prop_open::prop_gu);
}
