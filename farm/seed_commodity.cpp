/*
 * Fills the shared shop panel with the details of the item card that was chosen. start gathers the
 * card's parts by child position and rearranges them, so it must run before get_info. get_info
 * then decides by name whether the item is a prop or a seed, lets showProp or showSeed write the
 * texts and picture, and hands price, currency and count text to the panel through its port. Drags
 * are passed on to the panel as well.
 */
#include "farm/seed_commodity.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/draw/Sprite.h"
#include "farm/ports/ui_shop_manager_cardPort.h"
#include "state/earth_sql.h"
#include "state/earth_sql_shop.h"

namespace {

// Gives null for a null parent or a missing child, which lets the look-ups below be chained
// without checks in between.
engine::GameObject* childAt(engine::GameObject* parent, int index) {
    engine::Transform* t = parent ? parent->transform()->child(index) : nullptr;
    return t ? t->gameObject() : nullptr;
}

template <class T> T* componentAt(engine::GameObject* parent, int index) {
    engine::GameObject* c = childAt(parent, index);
    return c ? c->getComponent<T>() : nullptr;
}

template <class T> T* named(const char* name) {
    engine::GameObject* g = engine::GameObject::find(name);
    return g ? g->getComponent<T>() : nullptr;
}

void setText(const char* object, const std::string& text) {
    if (auto* t = named<engine::Text>(object)) t->text = text;
}

}  // namespace

// Cuts a code down to its picture name: the seventh character is kept only if it is a digit.
// "abcde12x" gives "abcde12", "abcde1x" gives "abcde1", and a code shorter than six characters
// comes back whole.
std::string seed_commodity::propBase(const std::string& code) {
    const bool twoDigits = code.size() > 6 && code[6] >= '0' && code[6] <= '9';
    return code.substr(0, twoDigits ? 7 : 6);
}

ui_shop_manager_cardPort* seed_commodity::shop() const {
    engine::GameObject* panel = Shop_Manager.get();
    return panel ? panel->getComponent<ui_shop_manager_cardPort>() : nullptr;
}

// The children are fetched by index before anything is moved, because reparenting changes the
// positions under the item. The item itself is remembered in entry_, since afterwards this
// object's parent is the frame.
void seed_commodity::start() {
    engine::Transform* parent = transform()->parent();
    engine::GameObject* item = parent ? parent->gameObject() : nullptr;
    engine::GameObject* frame = childAt(item, 6);
    engine::GameObject* count = childAt(item, 8);
    entry_ = item;
    frame_ = frame;
    if (!get_name) get_name = componentAt<engine::Text>(item, 1);
    if (!coin_sprr) coin_sprr = componentAt<engine::Image>(item, 4);
    if (frame) {
        // get_info reads the count text as the frame's child 1, so the order of these two moves
        // matters.
        transform()->setParent(frame->transform());
        if (count) count->transform()->setParent(frame->transform());
    }
    // Unit 1 means gold; any other value is treated as farm coins and keeps the picture the card
    // already has.
    if (price_unit == 1)
        if (ui_shop_manager_cardPort* s = shop(); s && coin_sprr) coin_sprr->sprite = s->gold_coin_img();
    gold_or_farm = named<engine::Text>("gold_or_farm");
    shop_count_up = named<engine::Text>("shop_count_up");
    shop_count_down = named<engine::Text>("shop_count_down");
    unit_text = named<engine::Text>("unit_text");
}

void seed_commodity::get_info() {
    ui_shop_manager_cardPort* s = shop();
    engine::GameObject* item = entry_.get();
    if (!s || !item) return;
    engine::GameObject* frame = frame_.get();
    s->setGetSeedCount(componentAt<engine::Text>(frame, 1));
    // A row whose shown name was shortened handed the card its full name first.
    if (get_name && fruit_name.empty()) fruit_name = get_name->text;
    std::string propCode;
    // The index stays within the shorter of the two lists, and if a name occurs twice the later
    // code wins. A name that yields no code is shown as a seed.
    for (std::size_t i = 0; i < earth_sql::st_name.size() && i < earth_sql::st_code.size(); ++i)
        if (earth_sql::st_name[i] == fruit_name) propCode = earth_sql::st_code[i];
    if (!propCode.empty())
        showProp(propCode);
    else
        showSeed(*s);
    if (frame) s->setEffect2Target(frame->transform());
    const engine::Text* price = componentAt<engine::Text>(item, 3);
    // The first character of the price text is skipped: "x120" gives 120. A missing text, or one
    // of a single character, gives 0.
    s->setPrice(price && price->text.size() > 1 ? std::atoi(price->text.c_str() + 1) : 0);
    s->setPriceUnit(price_unit);
    if (engine::Text* have = s->coin_you_have())
        have->text = price_unit == 1 ? "你的金幣還有" + std::to_string(s->gold_coin()) + "枚"
                                     : "你的豆幣還有" + std::to_string(s->farm_coin()) + "枚";
    if (engine::Text* unit = gold_or_farm.get()) unit->text = price_unit == 1 ? "枚金幣" : "枚豆幣";
}

// Writes the same panel objects as showSeed, so each of the two has to set the unit label's text
// and position again, or the previous item's would remain.
void seed_commodity::showProp(const std::string& code) {
    if (auto* img = named<engine::Image>("fruit_img"))
        img->sprite = engine::SpriteLoader::load("prop/" + propBase(code));
    setText("fruit_name_name", fruit_name);
    std::string description;
    earth_sql_shop::prop_description(fruit_name, description);
    setText("prop_description", description);
    if (engine::Text* unit = unit_text.get()) {
        unit->text = "個";
        unit->transform()->setLocalPosition({86, -186, 0});
    }
}

void seed_commodity::showSeed(ui_shop_manager_cardPort& s) {
    // Starting from 0 keeps the texts defined even if the look-up fills in nothing.
    std::int32_t grow = 0, harvest = 0, wither = 0, count = 0;
    earth_sql_shop::output_seed_info(fruit_name, grow, harvest, wither, count);
    engine::GameObject* info = s.text_info();
    const std::string texts[4] = {earth_sql::TimeChange(grow), earth_sql::TimeChange(harvest),
                                  earth_sql::TimeChange(wither), std::to_string(count) + "顆"};
    // The order of texts must match the panel's children 0 to 3; a child that is missing is
    // skipped.
    for (int i = 0; i < 4; ++i)
        if (auto* t = componentAt<engine::Text>(info, i)) t->text = texts[i];
    setText("fruit_name_name", "努" + fruit_name);
    // Clears the description a prop shown earlier may have left in the shared text.
    setText("prop_description", "");
    if (auto* img = named<engine::Image>("fruit_img"))
        img->sprite = engine::SpriteLoader::load("fruit_false/" + fruit_code);
    if (engine::Text* unit = unit_text.get()) {
        unit->text = "包(10顆)";
        unit->transform()->setLocalPosition({106, -186, 0});
    }
}

void seed_commodity::drag() {
    if (ui_shop_manager_cardPort* s = shop()) s->drag_item_pos();
}

void seed_commodity::bind(engine::TypeBuilder<seed_commodity>& type) {
    type.field("Shop_Manager", &seed_commodity::Shop_Manager)
        .field("get_name", &seed_commodity::get_name)
        .field("fruit_code", &seed_commodity::fruit_code)
        .field("price_unit", &seed_commodity::price_unit)
        .field("coin_sprr", &seed_commodity::coin_sprr)
        .method("get_info", &seed_commodity::get_info)
        .method("drag", &seed_commodity::drag);
}
