/*
 * Connects one fruit entry's touch image to the interface around it, found by climbing the
 * hierarchy from entry to strip to panel. start() fills references still empty, remembers the
 * resting colours and reads the feed value and count. The feeding tab holds the two latest
 * selections, which color_change_v2() shifts as entries are tapped. Drags and presses are passed
 * on to the feeding tab or the exchange strip, whichever is found.
 */
#include "farm/fruit_touch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/InterfaceFields.h"
#include "farm/ports/elf_eat_managerV2Port.h"
#include "farm/ports/ui_falsetotruePort.h"
#include "model/Member_Harvest.h"
#include "state/earth_sql.h"
#include "state/earth_sql_creature.h"
#include "ui/audio_soundEffect.h"

namespace {

// Passes null through, so entry(), strip() and panel() can be chained without checks between them.
engine::GameObject* parentOf(const engine::GameObject* g) {
    engine::Transform* p = g ? g->transform()->parent() : nullptr;
    return p ? p->gameObject() : nullptr;
}

template <class T> T* componentOfChild(engine::GameObject* g, int index) {
    engine::Transform* c = g ? g->transform()->child(index) : nullptr;
    return c ? c->gameObject()->getComponent<T>() : nullptr;
}

// The text without its first (UTF-8) character.
std::string withoutFirstCharacter(const std::string& text) {
    if (text.empty()) return text;
    // UTF-8 continuation bytes have the bit form 10xxxxxx. Skipping them after the first byte
    // removes a whole character, so a three-byte Chinese character followed by "A" leaves "A".
    std::size_t i = 1;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    return text.substr(i);
}

}  // namespace

engine::GameObject* fruit_touch::entry() const { return parentOf(gameObject()); }
engine::GameObject* fruit_touch::strip() const { return parentOf(entry()); }
engine::GameObject* fruit_touch::panel() const { return parentOf(strip()); }

// Tries the object cached by draggg() first, then the panel's own child, then a search by name.
// Once the cache is set its answer is final, even if that object carries no tab.
elf_eat_managerV2Port* fruit_touch::feedingTab() const {
    if (engine::GameObject* manager = eat_Manager.get()) return manager->getComponent<elf_eat_managerV2Port>();
    if (engine::GameObject* p = panel()) {
        if (engine::Transform* child = p->transform()->find("elf_eat_managerV2"))
            if (auto* tab = child->gameObject()->getComponent<elf_eat_managerV2Port>()) return tab;
    }
    engine::GameObject* manager = engine::GameObject::find("UI_elf_eat_manager");
    return manager ? manager->getComponent<elf_eat_managerV2Port>() : nullptr;
}

ui_falsetotruePort* fruit_touch::exchangeStrip() const {
    engine::GameObject* p = panel();
    // The panel's name decides whether the entry sits in an exchange strip; elsewhere callers get
    // null and skip it.
    if (!p || p->name() != "ui_FalseToTrue") return nullptr;
    return p->getComponentInChildren<ui_falsetotruePort>(true);
}

void fruit_touch::start() {
    engine::GameObject* item = entry();
    if (!fruit_name) fruit_name = componentOfChild<engine::Text>(item, 2);
    // Falls back to fruit_name, so that one has to be resolved first.
    if (!text_1) text_1 = fruit_name;
    if (!text_2) text_2 = componentOfChild<engine::Text>(item, 3);
    if (!img) img = componentOfChild<engine::Image>(item, 0);
    // The resting colours are taken here, before a tap can change them, because highlight(false)
    // restores exactly these.
    if (engine::Image* background = img.get()) o_color = background->color;
    if (engine::Text* name = text_1.get()) {
        o_color_text = name->color;
        // The shortened label is the key for the feed value lookup below, so the label text must
        // be in place before start() runs.
        fruitChName = withoutFirstCharacter(name->text);
    }
    earth_sql_creature::get_fruit_feed_value(fruitChName, FeedValue);
    maxCount();
}

void fruit_touch::maxCount() {
    // There is no early exit, so later rows overwrite earlier ones. If no row matches, count and
    // the text keep their previous values.
    for (const Member_Harvest& row : earth_sql::pubMemberHarvest) {
        if (row.mh_dead != 0 || row.mh_code != fruit_code) continue;
        count = row.mh_count;
        if (engine::Text* t = text_2.get()) t->text = std::to_string(row.mh_count);
    }
}

void fruit_touch::get_fruit_name() {
    // Refreshed before the tab is handed this entry, so that it finds the current count.
    maxCount();
    if (elf_eat_managerV2Port* tab = feedingTab()) tab->fruitTouch(*this);
    audio_soundEffect::play(audio_soundEffect::SoundName::Open);
}

void fruit_touch::highlight(bool on) {
    if (engine::Image* background = img.get()) background->color = on ? CH_color : o_color;
    for (engine::Text* t : {text_1.get(), text_2.get()})
        if (t) t->color = on ? CH_color_text : o_color_text;
}

void fruit_touch::color_change_v2() {
    elf_eat_managerV2Port* tab = feedingTab();
    if (!tab) return;
    // References to the tab's own slots: assigning to them changes the selection that the other
    // entries see.
    engine::Ref<fruit_touch>& first = tab->fruit_1();
    engine::Ref<fruit_touch>& second = tab->fruit_2();
    if (!first) {
        first = this;
        highlight(true);
        return;
    }
    // Shifts the selection by one. Tapping A, B, C leaves first = A, then A and B, then B and C,
    // with just the newest one lit. Tapping C again puts C in both slots, and the check below then
    // leaves its highlight alone.
    if (second) first = second;
    second = this;
    if (second.get() != first.get()) {
        if (fruit_touch* old = first.get()) old->highlight(false);
        highlight(true);
    }
}

// Looked up when a drag begins, so that dragUI() needn't search by name on each call; until this
// has run, dragUI() doesn't reach the feeding tab.
void fruit_touch::draggg() { eat_Manager = engine::GameObject::find("UI_elf_eat_manager"); }

void fruit_touch::dragUI() {
    if (engine::GameObject* manager = eat_Manager.get())
        if (auto* tab = manager->getComponent<elf_eat_managerV2Port>()) tab->PropUIDrag();
    if (ui_falsetotruePort* exchange = exchangeStrip()) exchange->PropUIDrag();
}

// Finds the tab through the panel rather than eat_Manager, so a press works before any drag has
// filled that reference.
void fruit_touch::pressStrip(bool pressed) {
    engine::GameObject* s = strip();
    engine::GameObject* p = panel();
    if (s && p && s->name() == "fruit_pos") {
        if (engine::Transform* child = p->transform()->find("elf_eat_managerV2"))
            if (auto* tab = child->gameObject()->getComponent<elf_eat_managerV2Port>()) tab->setTouch(pressed);
    }
    if (ui_falsetotruePort* exchange = exchangeStrip()) pressed ? exchange->propUIDown() : exchange->propUIUp();
}

void fruit_touch::DownUI() { pressStrip(true); }

void fruit_touch::UpUI() { pressStrip(false); }

void fruit_touch::bind(engine::TypeBuilder<fruit_touch>& type) {
    type.field("fruit_code", &fruit_touch::fruit_code)
        .field("img", &fruit_touch::img)
        .field("text_1", &fruit_touch::text_1)
        .field("text_2", &fruit_touch::text_2)
        .field("fruit_name", &fruit_touch::fruit_name)
        .field("CH_color", &fruit_touch::CH_color)
        .field("CH_color_text", &fruit_touch::CH_color_text)
        .method("get_fruit_name", &fruit_touch::get_fruit_name)
        .method("color_change_v2", &fruit_touch::color_change_v2)
        .method("draggg", &fruit_touch::draggg)
        .method("dragUI", &fruit_touch::dragUI)
        .method("DownUI", &fruit_touch::DownUI)
        .method("UpUI", &fruit_touch::UpUI);
}
