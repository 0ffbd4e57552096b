/*
 * Copies the creature's record into plain fields and draws them as bars and texts, and lets the
 * player shift the fruit strip sideways. awake runs update_elf_info once; after a change to the
 * record it has to be called again, since nothing here polls. The strip's items come from outside
 * through the port, and button_turn_on looks at the strip's children to decide whether its button
 * shows.
 */
#include "creature/ui_elf_manager.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Member_Harvest.h"
#include "model/Member_Mascot.h"
#include "platform/services/Services.h"
#include "state/FloatText.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_creature.h"

namespace {

// A null start or a path that is not found both give null, so callers need a single check.
engine::GameObject* childAt(engine::Transform* from, const char* path) {
    engine::Transform* t = from ? from->find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// The cast cuts the fraction off instead of rounding, so 79.9 reads "79".
std::string whole(float v) { return std::to_string(static_cast<std::int64_t>(v)); }

}  // namespace

void ui_elf_manager::awake() { update_elf_info(); }

// Takes a percentage: 45 fills the bar to 0.45 and writes "45%". Bar and text are looked up
// separately, so a panel that lacks one still updates the other.
void ui_elf_manager::gauge(const char* bar, const char* text, float value) {
    if (auto* fill = [&] {
            engine::GameObject* g = childAt(transform(), bar);
            return g ? g->getComponent<engine::Image>() : nullptr;
        }())
        fill->fillAmount = value / 100;
    if (engine::GameObject* g = childAt(transform(), text))
        if (auto* t = g->getComponent<engine::Text>()) t->text = whole(value) + "%";
}

// With no creature it returns before touching anything, so the fields and the panel keep their
// former values.
void ui_elf_manager::update_elf_info() {
    const Member_Mascot* m = HubContext::creature();
    if (!m) return;
    vit = static_cast<float>(m->mm_vit);
    mp = m->mm_mp;
    // hp and str become whole numbers here, before gauge sees them, so the bar and its text are
    // drawn from the same value and the cut in whole has nothing left to drop.
    hp = FloatText::wholeHalfToEven(m->mm_hp.toDouble());
    str = FloatText::wholeHalfToEven(m->mm_str.toDouble());
    water = m->mm_save_water;
    muck = m->mm_save_muck;
    belly_size = m->mm_capacity;
    style = earth_sql_creature::GetStyle(m->mm_code);
    gauge("UI_elf_vit/vit_img", "UI_elf_vit/vit_text", vit);
    gauge("ui_elf_mp/mp_img", "ui_elf_mp/mp_text", static_cast<float>(mp));
    gauge("ui_elf_hp/hp_img", "ui_elf_hp/hp_text", static_cast<float>(hp));
    gauge("ui_elf_str/str_img", "ui_elf_str/str_text", static_cast<float>(str));
    gauge("ui_elf_saveWater/save_water_img", "ui_elf_saveWater/save_water_text", static_cast<float>(water));
    gauge("ui_elf_saveMuck/save_muck_img", "ui_elf_saveMuck/save_muck_text", static_cast<float>(muck));
    // The belly line sits beside this object, not below it, so the search starts at the parent.
    // The fruit is summed afresh on each refresh.
    if (engine::GameObject* g = childAt(transform()->parent(), "ui_FalseToTrue/belly_size_textObj/belly_size_text"))
        if (auto* t = g->getComponent<engine::Text>())
            t->text = "肚倉  " + std::to_string(belly_size) + "/" + std::to_string(LoadFruitCount());
    if (engine::GameObject* g = childAt(transform(), "UI_elf_style/UI_elf_style_text"))
        if (auto* t = g->getComponent<engine::Text>()) t->text = style;
}

// Adds up mh_count, not rows: living rows of 3 and 2 with a dead row of 5 give 5. An empty list
// gives 0.
std::int32_t ui_elf_manager::LoadFruitCount() {
    std::int32_t n = 0;
    for (const Member_Harvest& row : earth_sql::pubMemberHarvest)
        if (row.mh_dead == 0) n += row.mh_count;
    return n;
}

// The animator that takes the "go" trigger is on the parent. Without a parent, father becomes null
// and nothing plays.
void ui_elf_manager::ui_elf_go() {
    engine::Transform* parent = transform()->parent();
    father = parent ? parent->gameObject() : nullptr;
    if (auto* animator = parent ? parent->gameObject()->getComponent<engine::Animator>() : nullptr)
        animator->setTrigger("go");
}

void ui_elf_manager::pos_initial() {
    if (engine::GameObject* strip = UI_elf_fruit.get()) strip->transform()->setLocalPosition(UI_elf_fruit_o);
}

// Adds one step of pointer movement to the strip's x, so it has to be called repeatedly during a
// drag. Off the desktop exactly one finger counts: a move of 10 shifts the strip by 8, while two
// fingers leave it where it is.
void ui_elf_manager::ui_elf_drag() {
    engine::GameObject* strip = UI_elf_fruit.get();
    if (!strip) return;
    float dx = 0;
    if (platform::Services::current().device.platformKind() == platform::PlatformKind::Desktop)
        dx = engine::Input::getAxis("Mouse X");
    else if (engine::Input::touchCount() == 1)
        dx = engine::Input::getTouch(0).deltaPosition.x * 0.8f;
    engine::Vector3 p = strip->transform()->localPosition();
    p.x += dx;
    strip->transform()->setLocalPosition(p);
}

// A missing strip counts as an empty one. The image and the text are switched as components, so
// their objects stay active.
void ui_elf_manager::button_turn_on() {
    engine::GameObject* strip = UI_elf_fruit.get();
    const bool any = strip && strip->transform()->childCount() > 0;
    if (engine::Image* image = ui_elf_come_true_img.get()) image->setEnabled(any);
    if (engine::Text* text = ui_elf_come_true_text.get()) text->setEnabled(any);
}

void ui_elf_manager::call_nubu() { earth_sql::InsUI("ui/find_nubu", true); }

void ui_elf_manager::come_eat() { earth_sql::InsUI("ui/UI_elf_eat_main", true); }

void ui_elf_manager::stripLimits(float mixX, engine::GameObject* firstItem, float maxX, engine::GameObject* lastItem) {
    mix_x = mixX;
    first = firstItem;
    max_x = maxX;
    last = lastItem;
}

// The copies of the record and father are not registered, as update_elf_info and ui_elf_go fill
// them at run time.
void ui_elf_manager::bind(engine::TypeBuilder<ui_elf_manager>& type) {
    type.field("ui_fruit_o", &ui_elf_manager::ui_fruit_o)
        .field("UI_elf_fruit", &ui_elf_manager::UI_elf_fruit)
        .field("UI_elf_fruit_o", &ui_elf_manager::UI_elf_fruit_o)
        .field("mix_x", &ui_elf_manager::mix_x)
        .field("max_x", &ui_elf_manager::max_x)
        .field("first", &ui_elf_manager::first)
        .field("last", &ui_elf_manager::last)
        .field("ui_elf_come_true_img", &ui_elf_manager::ui_elf_come_true_img)
        .field("ui_elf_come_true_text", &ui_elf_manager::ui_elf_come_true_text)
        .method("update_elf_info", &ui_elf_manager::update_elf_info)
        .method("ui_elf_go", &ui_elf_manager::ui_elf_go)
        .method("pos_initial", &ui_elf_manager::pos_initial)
        .method("ui_elf_drag", &ui_elf_manager::ui_elf_drag)
        .method("button_turn_on", &ui_elf_manager::button_turn_on)
        .method("call_nubu", &ui_elf_manager::call_nubu)
        .method("come_eat", &ui_elf_manager::come_eat);
}
