/*
 * Runs a shop panel with a seed page and a prop page, from building its rows to animating a
 * finished purchase. ins_item or showPage has the rows built under the strip, and a frame later
 * get_touch selects the first one, which supplies price, currency and selection through the card
 * port. update then drives everything from the count field: Operation recomputes total, limit and
 * remaining coins, and lowers a count that costs too much. change_button only asks; buy_seed and
 * buy_prop check again through checkedTotal before they spend. The cached balances serve display
 * and the question, while the purchase check reads the member record itself.
 */
#include "economy/ui_shop_manager.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "creature/PlayerExe.h"
#include "economy/GroceriesShop.h"
#include "economy/ui_prop_manageer.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Registry.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "farm/seed_commodity.h"
#include "farm/shop_bag_seed_move.h"
#include "model/Member_DataInfo.h"
#include "model/Sys_Seed.h"
#include "platform/services/Services.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_shop.h"
#include "state/earth_sql_strips.h"
#include "ui/InputField_V001_public.h"
#include "ui/animation_evnt.h"
#include "ui/ui_message_manager.h"

namespace {

// Gives null both when no object has the name and when the object lacks the component, so callers
// need one test only.
template <class T> T* named(const char* name) {
    engine::GameObject* g = engine::GameObject::find(name);
    return g ? g->getComponent<T>() : nullptr;
}

// A null parent or an index outside the children gives null, so a row with fewer parts than
// expected loses a feature instead of reading out of range.
engine::GameObject* childAt(engine::GameObject* parent, int index) {
    if (!parent || index < 0 || index >= parent->transform()->childCount()) return nullptr;
    return parent->transform()->child(index)->gameObject();
}

engine::GameObject* childNamed(engine::GameObject* parent, const char* name) {
    engine::Transform* t = parent ? parent->transform()->find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// Reads the leading number and ignores what follows: "12x" gives 12. Empty text, a leading space
// or plus sign, and values beyond 32 bits give 0. A minus sign is accepted, so callers can receive
// a negative number.
std::int32_t numberIn(const std::string& text) {
    std::int32_t n = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), n);
    return r.ec == std::errc() ? n : 0;
}

// Child 1 of a row carries the name label. ShopLock compares this text with the lock table, so a
// changed label also changes whether the seed counts as locked.
std::string rowName(engine::GameObject* row) {
    engine::GameObject* name = childAt(row, 1);
    const engine::Text* t = name ? name->getComponent<engine::Text>() : nullptr;
    return t ? t->text : std::string();
}

// The rows of the strip that are not on their way out.
std::vector<engine::GameObject*> liveRows(engine::GameObject* strip) {
    // Destroyed rows can still hang under the strip while their replacements are already built.
    // Counting them would put an old row first and widen the scroll range.
    std::vector<engine::GameObject*> rows;
    if (!strip) return rows;
    for (int i = 0; i < strip->transform()->childCount(); ++i) {
        engine::GameObject* row = strip->transform()->child(i)->gameObject();
        if (!row->isBeingDestroyed()) rows.push_back(row);
    }
    return rows;
}

// Covers the fraction f of the remaining distance per call: with f = 0.3, a gap of 100 becomes 70,
// then 49. The step is per frame and not scaled by elapsed time.
void ease(engine::Transform& t, const engine::Vector3& to, float f) {
    t.setPosition(t.position() + (to - t.position()) * f);
}

// Unit 1 is gold; any other value reads as farm coin, the same split Operation uses for its
// balance.
const char* coinWord(std::int32_t unit) { return unit == 1 ? "金幣" : "豆幣"; }

}  // namespace

void ui_shop_manager::SetUp() {
    if (earth_sql::Aspectratio > 2.1f)
        if (engine::GameObject* up = engine::GameObject::find("UI_Up"))
            up->transform()->setLocalPosition(up->transform()->localPosition() + engine::Vector3{20, 0, 0});
    // The strip and its rest position are taken on the first call only. Reading them again after a
    // scroll would make showPage return to the scrolled position.
    if (!setUp_) {
        itiem_pos = engine::GameObject::find("itiem_pos");
        if (engine::GameObject* strip = itiem_pos.get()) o_itiem_pos = strip->transform()->localPosition();
    }
    setUp_ = true;
    max_x = {-110, 153, 0};
    coin_you_have_ = named<engine::Text>("coin_you_have");
    shop_count_down = named<engine::Text>("shop_count_down");
    totalLabel_ = named<engine::Text>("total_label");
    // The input field and its limiting component sit on the same object, so both lookups use one
    // name. update feeds the limit to the second.
    shop_count_up = named<engine::InputField>("shop_count_up");
    inputField_ = named<InputField_V001_public>("shop_count_up");
    ui_Message = named<ui_message_manager>("ui_message_manager");
    // The box needs this back pointer to reach the panel; onDestroy takes it away again.
    if (ui_message_manager* box = ui_Message.get()) box->ui_Shop_Manager = this;
}

void ui_shop_manager::start() { SetUp(); }

void ui_shop_manager::onDestroy() {
    // Cleared only while it still points here. If another panel has registered itself since, its
    // pointer must survive this one's destruction.
    if (ui_message_manager* box = ui_Message.get(); box && box->ui_Shop_Manager == this) box->ui_Shop_Manager = nullptr;
}

// Fills the panel with the seed page. The rows must be built before the anchor is looked up and
// before ShopLock runs, since both work on the rows found under the strip.
void ui_shop_manager::ins_item() {
    seed_or_prop = static_cast<int>(Page::Seeds);
    earth_sql_strips::shop_get_data_2(*gameObject());
    earth_sql_shop::get_coin(gold_coin_, farm_coin_);
    std::vector<engine::GameObject*> rows = liveRows(itiem_pos.get());
    // Child 7 of a row marks where the highlight sits. With no rows the anchor is null and the
    // highlight stays where it is.
    engine::GameObject* anchor = rows.empty() ? nullptr : childAt(rows.front(), 7);
    // The highlight is instantiated once and then moved from row to row; the second condition
    // keeps a repeated call from adding another.
    if (engine::GameObject* templ = effect2.get(); templ && !effect_2_colon) {
        engine::GameObject* layer = engine::GameObject::find("354_order");
        if (engine::GameObject* h = engine::instantiate(*templ, layer ? layer->transform() : nullptr)) {
            h->setActive(true);
            if (anchor) h->transform()->setPosition(anchor->transform()->position());
            h->transform()->setLocalScale({33, 32, 1});
            effect_2_colon = h;
        }
    }
    effect2_target = anchor;
    if (engine::Text* have = coin_you_have_.get()) have->text = "你的豆幣還有" + std::to_string(farm_coin_) + "枚";
    effect1_target = engine::GameObject::find("ui_shop_seed");
    startRoutine(get_touch());
    if (engine::GameObject* s = seed_text_shop.get()) s->setActive(true);
    ShopLock();
}

void ui_shop_manager::shop_seed_but() { showPage(Page::Seeds); }

void ui_shop_manager::shop_prop_but() { showPage(Page::Props); }

// Swaps the strip's contents. The old rows are marked for destruction before the new ones are
// built, so liveRows afterwards returns the new page alone. The count goes back to 0 because it
// belonged to an item of the old page.
void ui_shop_manager::showPage(Page page) {
    const bool seeds = page == Page::Seeds;
    effect1_target = engine::GameObject::find(seeds ? "ui_shop_seed" : "ui_shop_egg");
    des_fruit();
    if (seeds)
        earth_sql_strips::shop_get_data_2(*gameObject());
    else
        earth_sql_strips::shop_prop_get(*gameObject());
    if (engine::GameObject* s = seed_text_shop.get()) s->setActive(seeds);
    if (engine::GameObject* strip = itiem_pos.get()) strip->transform()->setLocalPosition(o_itiem_pos);
    // Dropping the target stops update from easing the highlight towards a row that is going away.
    // The highlight jumps to the new first row below, and setEffect2Target supplies the next
    // target.
    effect2_target.reset();
    std::vector<engine::GameObject*> rows = liveRows(itiem_pos.get());
    engine::GameObject* anchor = rows.empty() ? nullptr : childAt(rows.front(), 7);
    if (engine::GameObject* h = effect_2_colon.get(); h && anchor)
        h->transform()->setPosition(anchor->transform()->position());
    startRoutine(get_touch());
    seed_or_prop = static_cast<int>(page);
    if (seeds) ShopLock();
    setCount(0);
}

engine::Routine ui_shop_manager::get_touch() {
    // The wait lets the caller finish first: showPage sets seed_or_prop only after starting this
    // routine. The rows are collected after the wait, so none from before it is used.
    co_await engine::nextFrame();
    std::vector<engine::GameObject*> rows = liveRows(itiem_pos.get());
    if (rows.empty()) co_return;
    if (auto* card = rows.front()->getComponentInChildren<seed_commodity>(true)) card->get_info();
}

// Expects freshly built rows, because it does not look for an existing lock and a second pass
// would stack another on the same row.
void ui_shop_manager::ShopLock() {
    const std::int32_t level = PlayerExe::Player_Exe();
    for (engine::GameObject* row : liveRows(itiem_pos.get())) {
        const std::string name = rowName(row);
        // The limit itself is still locked: with lockedUpTo 14 a level 14 player sees the lock and
        // a level 15 player does not.
        const bool locked = std::any_of(std::begin(kSeedLocks), std::end(kSeedLocks),
                                        [&](const SeedLock& l) { return name == l.name && l.lockedUpTo >= level; });
        if (!locked) continue;
        auto lock = engine::Resources::load<engine::Prefab>("ui/LockSeed");
        engine::GameObject* holder = childNamed(row, "Canvas");
        // change_seed recognises a locked row by finding "LockSeed(Clone)" under this same
        // "Canvas", so the prefab's name and its parent must stay in step with that lookup.
        if (lock && holder) engine::instantiate(*lock, holder->transform());
    }
}

std::string ui_shop_manager::unlockLv(const std::string& chname) {
    // The first open level is one past the limit, so 14 gives "15". A name outside the table gives
    // "Bug".
    for (const SeedLock& l : kSeedLocks)
        if (chname == l.name) return std::to_string(l.lockedUpTo + 1);
    return "Bug";
}

std::int32_t ui_shop_manager::count() const {
    const engine::InputField* field = shop_count_up.get();
    return field ? numberIn(field->text) : 0;
}

// Only the field's text is written; totals follow when Operation next reads the field.
void ui_shop_manager::setCount(std::int32_t c) {
    if (engine::InputField* field = shop_count_up.get()) field->setTextWithoutNotify(std::to_string(c));
}

void ui_shop_manager::update() {
    // This is the limit Operation worked out on the previous frame, since Operation runs further
    // down.
    if (InputField_V001_public* guard = inputField_.get()) guard->Max_Count = Max_count;
    if (engine::GameObject* strip = itiem_pos.get()) {
        engine::Transform& t = *strip->transform();
        const auto n = static_cast<float>(liveRows(strip).size());
        // The left limit moves 80 units per row: with max_x.x at -110, ten rows give -110 + 320 -
        // 800 - 5 = -595.
        min_x = {max_x.x + 320 - 80 * n - 5, max_x.y, max_x.z};
        const float x = t.localPosition().x;
        // Dragging may overshoot; each frame then takes back a fifth of the excess, so 50 units
        // past the limit become 40, then 32. The whole vector is eased, which also pulls y and z
        // to the limit's values.
        if (x > max_x.x) t.setLocalPosition(t.localPosition() + (max_x - t.localPosition()) * 0.2f);
        if (x < min_x.x) t.setLocalPosition(t.localPosition() + (min_x - t.localPosition()) * 0.2f);
    }
    if (engine::GameObject* h = effect_2_colon.get())
        if (engine::GameObject* to = effect2_target.get()) ease(*h->transform(), to->transform()->position(), 0.3f);
    if (engine::GameObject* marker = effect1.get())
        if (engine::GameObject* to = effect1_target.get())
            ease(*marker->transform(), to->transform()->position(), 0.3f);
    Operation();
    // Refreshed after Operation, so the next frame's figures use these balances.
    earth_sql_shop::get_coin(gold_coin_, farm_coin_);
}

void ui_shop_manager::Operation() {
    const std::int32_t c = count();
    std::int32_t total = 0;
    // A total beyond 32 bits is more than any balance.
    const bool overflow = __builtin_mul_overflow(c, price, &total);
    // With a count of 0 the label shows the unit price instead of a total. On overflow it keeps
    // its last text, because the wrapped product means nothing.
    if (engine::Text* down = shop_count_down.get())
        down->text = overflow ? down->text : std::to_string(c == 0 ? price : total);
    if (engine::Text* label = totalLabel_.get()) label->text = c == 0 ? "單價" : "總價";
    const std::int32_t b = price_unit == 1 ? gold_coin_ : farm_coin_;
    // Whole units the balance covers: 95 coins at a price of 30 give 3. The price test also
    // prevents a division by zero before a card has set a price.
    Max_count = price > 0 && b > 0 ? b / price : 0;
    // Steps down by one per frame until the total fits. With 95 coins at price 30, a typed 5 (150)
    // becomes 4 (120), then 3 (90) and stays.
    if ((overflow || total > b) && c > 0) setCount(c - 1);
    if (engine::Text* have = coin_you_have_.get())
        have->text = std::string(price_unit == 1 ? "你的金幣還有" : "你的豆幣還有") +
                     (overflow ? "0" : std::to_string(static_cast<std::int64_t>(b) - total)) + "枚";
}

// Moves the strip without checking its limits; update eases it back. On touch devices exactly one
// finger scrolls, so a second finger stops the movement.
void ui_shop_manager::drag_item_pos() {
    engine::GameObject* strip = itiem_pos.get();
    if (!strip) return;
    float dx = 0;
    if (platform::Services::current().device.platformKind() == platform::PlatformKind::Desktop) {
        dx = engine::Input::getAxis("Mouse X") * 3;
    } else if (engine::Input::touchCount() == 1) {
        dx = engine::Input::getTouch(0).deltaPosition.x;
    }
    engine::Transform& t = *strip->transform();
    t.setLocalPosition(t.localPosition() + engine::Vector3{dx, 0, 0});
}

// afterPurchase reads the owned amount from this label and text_get_big writes the new one into
// it.
void ui_shop_manager::setGetSeedCount(engine::Text* text) { get_seed_count = text; }

// The argument is a direct child of the touched row: the highlight follows the child, while its
// parent becomes the selected row that naming and buying work from. Null clears both.
void ui_shop_manager::setEffect2Target(engine::Transform* from) {
    effect2_target = from ? from->gameObject() : nullptr;
    engine::Transform* row = from ? from->parent() : nullptr;
    selected_ = row ? row->gameObject() : nullptr;
}

// The mode tells the box what a confirmation is for: the callers here pass 0 for a plain notice, 1
// for seeds and 2 for props. Text and options are set before the box is called up.
void ui_shop_manager::ask(const std::string& text, bool cancel, int mode) {
    ui_message_manager* box = ui_Message.get();
    if (!box) return;
    box->setMessageText(text);
    box->setCancel(cancel);
    box->setTouchProMode(mode);
    box->call_message();
}

void ui_shop_manager::change_button() {
    if (seed_or_prop == static_cast<int>(Page::Seeds))
        change_seed();
    else
        change_prop();
}

void ui_shop_manager::change_seed() {
    engine::GameObject* row = selected_.get();
    const std::string name = rowName(row);
    engine::GameObject* holder = childNamed(row, "Canvas");
    // The lock object on the row decides, so the answer matches what the player sees. It comes
    // before the price check to name the unlock level even when the count is 0.
    if (holder && holder->transform()->find("LockSeed(Clone)")) {
        ask("無法購買\n" + name + "種子將在等級" + unlockLv(name) + "解鎖", false, 0);
        return;
    }
    const std::int32_t c = count();
    std::int32_t total = 0;
    // An unknown currency counts as a balance of 0, so a positive total is refused.
    const std::int32_t coins = price_unit == 1 ? gold_coin_ : price_unit == 2 ? farm_coin_ : 0;
    // Multiplication comes first because the later tests read its result. Three packs at 20 ask
    // about 60 coins; a zero count, a zero price, an overflow or too few coins all lead to the
    // other message.
    if (!__builtin_mul_overflow(c, price, &total) && total != 0 && c != 0 && total <= coins)
        ask("你將用" + std::to_string(total) + coinWord(price_unit) + "，購買" + std::to_string(c) + "包" + name +
                "種子",
            true, 1);
    else
        ask("購買數量 0", false, 0);
}

// Same test as for seeds, but there is no lock to look for, the count is in pieces, and mode 2
// leads to the prop purchase.
void ui_shop_manager::change_prop() {
    const std::string name = rowName(selected_.get());
    const std::int32_t c = count();
    std::int32_t total = 0;
    const std::int32_t coins = price_unit == 1 ? gold_coin_ : price_unit == 2 ? farm_coin_ : 0;
    if (!__builtin_mul_overflow(c, price, &total) && total != 0 && c != 0 && total <= coins)
        ask("你將用" + std::to_string(total) + coinWord(price_unit) + "，購買" + std::to_string(c) + "個" + name, true,
            2);
    else
        ask("購買數量 0", false, 0);
}

// Decides at the moment of buying, when balance, count or price may differ from what the question
// showed. The total is meaningful only when this returns true.
bool ui_shop_manager::checkedTotal(std::int32_t c, std::int32_t& total) {
    const Member_DataInfo& member = HubContext::member();
    const std::int32_t balance = price_unit == 1 ? member.mbr_gold_coin : price_unit == 2 ? member.mbr_farm_coin : 0;
    // Counts below 1 must be turned away before the balance test: -3 at a price of 10 gives -30,
    // which no balance of 0 or more would reject.
    if (c <= 0 || price <= 0 || (price_unit != 1 && price_unit != 2)) {
        ask("購買數量 0", false, 0);
        return false;
    }
    if (__builtin_mul_overflow(c, price, &total) || total > balance) {
        ask("錢幣不夠", false, 0);
        return false;
    }
    return true;
}

// Matches by the card's code rather than the label on the row. An empty result means no selection,
// no code or no catalogue entry, and both purchases stop on it.
std::string ui_shop_manager::selectedName() const {
    engine::GameObject* row = selected_.get();
    auto* card = row ? row->getComponentInChildren<seed_commodity>(true) : nullptr;
    if (!card || card->fruit_code.empty()) return {};
    if (seed_or_prop == static_cast<int>(Page::Props)) {
        // Codes and names are parallel lists matched by index; testing both sizes keeps the loop
        // inside the shorter one.
        for (std::size_t i = 0; i < earth_sql::st_code.size() && i < earth_sql::st_name.size(); ++i)
            if (earth_sql::st_code[i] == card->fruit_code) return earth_sql::st_name[i];
        return {};
    }
    std::vector<Sys_Seed> seeds;
    if (!HubContext::sysSeeds(seeds)) return {};
    for (const Sys_Seed& seed : seeds)
        if (seed.ss_code == card->fruit_code) return seed.ss_name;
    return {};
}

// The count is in packs and the goods in single seeds: 3 packs at 20 charge 60 and deliver 30. The
// pack multiplication is checked for overflow before anything is bought.
void ui_shop_manager::buy_seed() {
    const std::int32_t c = count();
    std::int32_t total = 0, seeds = 0;
    if (!checkedTotal(c, total)) return;
    const std::string name = selectedName();
    if (__builtin_mul_overflow(c, kSeedsPerPack, &seeds) || name.empty() ||
        !earth_sql_shop::buy_seed(name, seeds, total))
        return;
    // Receives seeds, not packs, because the amount is added to the owned number on the row. It
    // runs only once the purchase has succeeded.
    afterPurchase(seeds);
    // The seed bar fills again with the new bag on its next frame.
    if (engine::GameObject* bar = engine::GameObject::find("seed_club"))
        for (int i = 0; i < bar->transform()->childCount(); ++i)
            engine::destroy(bar->transform()->child(i)->gameObject());
}

void ui_shop_manager::buy_prop() {
    const std::int32_t c = count();
    std::int32_t total = 0;
    if (!checkedTotal(c, total)) return;
    const std::string name = selectedName();
    if (name.empty() || !earth_sql_shop::buy_prop(name, c, total)) return;
    afterPurchase(c);
}

// Runs after a successful purchase. The balances are read again before showCoins, which prints the
// cached values.
void ui_shop_manager::afterPurchase(std::int32_t added) {
    earth_sql_shop::get_coin(gold_coin_, farm_coin_);
    showCoins();
    // A repeated confirmation now finds a count of 0, which checkedTotal refuses.
    setCount(0);
    std::int32_t owned = 0;
    if (engine::Text* have = get_seed_count.get()) owned = numberIn(have->text);
    std::int32_t sum = 0;
    // The new amount is only stored here; the label changes when text_get_big runs. Owning 20 and
    // adding 30 stores "50", and a sum beyond 32 bits keeps the old amount.
    get_coun = std::to_string(__builtin_add_overflow(owned, added, &sum) ? owned : sum);
    engine::GameObject* row = selected_.get();
    engine::GameObject* icon = childAt(row, 0);
    if (!icon) return;
    // The flying copy hangs under the row, not the strip, so liveRows does not count it as an item
    // and the scroll range stays the same.
    engine::GameObject* copy = engine::instantiate(*icon, row->transform());
    if (!copy) return;
    copy->transform()->setPosition(icon->transform()->position());
    copy->transform()->setLocalScale(icon->transform()->localScale() * 1.3f);
    auto* flight = copy->addComponent<shop_bag_seed_move>();
    flight->big_target = engine::GameObject::find("big_buy");
    flight->big_size = {1.3f, 1.3f, 1};
    // Set last, once the flight has its target and size.
    flight->go = true;
}

void ui_shop_manager::showCoins() {
    if (auto* gold = named<engine::Text>("gold_coin_text")) gold->text = "金幣 " + std::to_string(gold_coin_);
    if (auto* farm = named<engine::Text>("farm_coin_text")) farm->text = "豆幣 " + std::to_string(farm_coin_);
}

// Shows the amount afterPurchase prepared. The scale is multiplied rather than set, so two calls
// without a reset between them enlarge the label 16 times.
void ui_shop_manager::text_get_big() {
    engine::Text* have = get_seed_count.get();
    if (!have) return;
    have->text = get_coun;
    have->transform()->setLocalScale(have->transform()->localScale() * 4.0f);
}

void ui_shop_manager::CallAddCoin() {
    animation_evnt hub;
    hub.UIAddCoin_SHOP();
}

// The highlight loses its image but stays an active object, so update keeps moving it and it is in
// place when itiem_pos_apear turns the image on again.
void ui_shop_manager::itiem_pos_dispear() {
    if (engine::GameObject* strip = itiem_pos.get()) strip->setActive(false);
    if (engine::GameObject* h = effect_2_colon.get())
        if (auto* image = h->getComponent<engine::Image>()) image->setEnabled(false);
}

void ui_shop_manager::itiem_pos_apear() {
    if (engine::GameObject* strip = itiem_pos.get()) strip->setActive(true);
    if (engine::GameObject* h = effect_2_colon.get())
        if (auto* image = h->getComponent<engine::Image>()) image->setEnabled(true);
}

// Empties the strip but keeps the strip itself for the next page. Rows already on their way out
// are skipped, so calling it twice in a frame is harmless.
void ui_shop_manager::des_fruit() {
    for (engine::GameObject* row : liveRows(itiem_pos.get())) engine::destroy(row);
}

void ui_shop_manager::des_effect2() {
    if (engine::GameObject* h = effect_2_colon.get()) engine::destroy(h);
}

void ui_shop_manager::leave_shop() {
    des_fruit();
    if (call_from_prop) {
        // Cleared before the bag opens, so one entry from the bag reopens it once.
        call_from_prop = false;
        reopenBag();
    }
    engine::GameObject* stage = engine::GameObject::find("find_nubuV2(Clone)");
    if (!stage) return;
    // Clears the stage's item strip by marking its children for destruction, except the one named
    // "music".
    if (engine::Transform* items = stage->transform()->find("FmPropPos/ItiemPos"))
        for (int i = 0; i < items->childCount(); ++i)
            if (items->child(i)->gameObject()->name() != "music") engine::destroy(items->child(i)->gameObject());
}

void ui_shop_manager::reopenBag() {
    engine::GameObject* g = engine::GameObject::find("ui_prop_manageer");
    auto* bag = g ? g->getComponent<ui_prop_manageer>() : nullptr;
    if (!bag) return;
    // Opening shows the first tab; the one shown last is put back after it.
    const std::int32_t last = bag->which_status;
    if (!bag->isOpen()) bag->open_prop();
    bag->notian_use(last);
    bag->color_to_o_color();
    if (engine::Transform* parent = g->transform()->parent()) parent->setLocalPosition({0, 0, 0});
    bag->load_color();
}

void ui_shop_manager::GroUI_Close() {
    // The stall is told while the panel still exists; the panel's own object is destroyed last.
    if (GroceriesShop* stall = Stall.get()) stall->GroUIClear();
    if (engine::GameObject* strip = itiem_pos.get()) engine::destroy(strip);
    // These stand beside the panel under the same parent, so destroying the panel would leave them
    // behind. "354_order" is also the layer ins_item puts the highlight in.
    for (const char* sibling : {"item_info", "354_order"})
        if (engine::Transform* parent = transform()->parent())
            if (engine::Transform* t = parent->find(sibling)) engine::destroy(t->gameObject());
    engine::destroy(gameObject());
}

void ui_shop_manager::bind(engine::TypeBuilder<ui_shop_manager>& type) {
    // The strings are the names data refers to and must survive a renaming of the C++ members.
    // Several already differ by the trailing underscore.
    type.field("show_item", &ui_shop_manager::show_item_)
        .field("text_info", &ui_shop_manager::text_info_)
        .field("effect1", &ui_shop_manager::effect1)
        .field("effect2", &ui_shop_manager::effect2)
        .field("seed_text_shop", &ui_shop_manager::seed_text_shop)
        .field("gold_coin_img", &ui_shop_manager::gold_coin_img_)
        .field("farm_coin_img", &ui_shop_manager::farm_coin_img)
        .field("call_from_prop", &ui_shop_manager::call_from_prop)
        .method("ins_item", &ui_shop_manager::ins_item)
        .method("shop_seed_but", &ui_shop_manager::shop_seed_but)
        .method("shop_prop_but", &ui_shop_manager::shop_prop_but)
        .method("drag_item_pos", &ui_shop_manager::drag_item_pos)
        .method("change_button", &ui_shop_manager::change_button)
        .method("buy_seed", &ui_shop_manager::buy_seed)
        .method("buy_prop", &ui_shop_manager::buy_prop)
        .method("text_get_big", &ui_shop_manager::text_get_big)
        .method("CallAddCoin", &ui_shop_manager::CallAddCoin)
        .method("itiem_pos_dispear", &ui_shop_manager::itiem_pos_dispear)
        .method("des_fruit", &ui_shop_manager::des_fruit)
        .method("des_effect2", &ui_shop_manager::des_effect2)
        .method("leave_shop", &ui_shop_manager::leave_shop)
        .method("GroUI_Close", &ui_shop_manager::GroUI_Close);
}
