/*
 * Runs the gold-for-farm-coin panel from input to roll-up. Presses, holds and typed text all end
 * in setCount and Calculation, so the count field and the two preview texts change together.
 * check_Toggle leads into chage_to_farm, which leaves the checking and booking to
 * earth_sql_shop::exchange_coin and then refreshes the texts, the shop and the panel. Two balances
 * are in play: liveGold is read afresh for limits, while gold_coin is the last stored reading and
 * feeds the preview. After an exchange, update keeps rolling old_farm_coin up to farm_coin until
 * st_update drops.
 */
#include "economy/ui_coin_manager.h"

#include <algorithm>
#include <charconv>

#include "economy/ui_shop_manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "state/earth_sql_shop.h"
#include "ui/InputField_V001_public.h"
#include "ui/SceneObjects.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/ui_message.h"
#include "ui/ui_message_manager.h"

namespace {

float now() { return static_cast<float>(engine::Time::time()); }

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text = value;
}

std::string goldLeft(std::int64_t gold) { return "還有 " + std::to_string(gold) + " 金幣"; }

template <class T> T* sceneComponent(const char* name) {
    engine::GameObject* g = engine::GameObject::find(name);
    return g ? g->getComponent<T>() : nullptr;
}

engine::GameObject* parentOf(const engine::Transform* t) { return t->parent() ? t->parent()->gameObject() : nullptr; }

template <class T> T* below(engine::GameObject* panel, const char* path) {
    engine::Transform* t = panel ? panel->transform()->find(path) : nullptr;
    return t ? t->gameObject()->getComponent<T>() : nullptr;
}

// get_coin fills both balances, so the farm value is fetched and dropped here.
std::int32_t liveGold() {
    std::int32_t gold = 0, farm = 0;
    earth_sql_shop::get_coin(gold, farm);
    return gold;
}

}  // namespace

// References already set are kept where a test guards them; only the empty ones are looked up by
// path under the panel. coin_count has no lookup, so it must be set beforehand, and without it the
// input guard is not searched for either.
void ui_coin_manager::awake() {
    engine::GameObject* panel = parentOf(transform());
    if (!Toggle_coin) Toggle_coin = below<engine::Toggle>(panel, "Toggle_coin");
    if (!ui_coin_gold_text) ui_coin_gold_text = below<engine::Text>(panel, "Image (1)/ui_coin_gold_text");
    if (!ui_coin_farm_text) ui_coin_farm_text = below<engine::Text>(panel, "farm_coin_img/ui_coin_farm_text");
    if (!lerp_Move && panel) lerp_Move = panel->getComponent<lerp_move_ani_public>();
    if (!GetInputField_V001)
        if (engine::InputField* field = coin_count.get())
            GetInputField_V001 = field->getComponent<InputField_V001_public>();
    but_ani = sceneComponent<ui_message>("ui_message");
    gold_coin_text = sceneComponent<engine::Text>("gold_coin_text");
    farm_coin_text = sceneComponent<engine::Text>("farm_coin_text");
    message_text = sceneComponent<engine::Text>("message_text");
    coin_you_have = sceneComponent<engine::Text>("coin_you_have");
    ui_Error = sceneComponent<ui_message_manager>("ui_message_manager");
    Shop_Manager = sceneComponent<ui_shop_manager>("ui_shop_manager");
    earth_sql_shop::get_coin(gold_coin, farm_coin);
    setText(ui_coin_gold_text, goldLeft(gold_coin));
}

void ui_coin_manager::update() {
    // Renewed every frame because the gold can change while the panel is open, and typed input
    // must follow the new limit.
    if (InputField_V001_public* guard = GetInputField_V001.get()) guard->Max_Count = liveGold();
    add_but();
    update_ui_farm_coin();
}

// Reads the leading digits of the field: "12a" gives 12. Empty text, a negative number or one too
// large for 32 bits gives 0, so callers need to handle only zero and positive counts.
std::int32_t ui_coin_manager::count() const {
    const engine::InputField* field = coin_count.get();
    if (!field) return 0;
    std::int32_t c = 0;
    const std::string& t = field->text;
    const auto result = std::from_chars(t.data(), t.data() + t.size(), c);
    return result.ec == std::errc() && c > 0 ? c : 0;
}

void ui_coin_manager::setCount(std::int32_t c) {
    // Written without notification so that setting the field from code does not set off its change
    // handlers.
    if (engine::InputField* field = coin_count.get()) field->setTextWithoutNotify(std::to_string(c));
}

// The cap is the gold owned now, not as it was when the panel opened.
void ui_coin_manager::step(std::int32_t by) {
    // Only the sign of by matters; the step is one either way. With 5 gold owned, a count of 5
    // stays at 5 on +. The inner max keeps the cap from falling below 0.
    const std::int32_t c = by > 0 ? std::min(count() + 1, std::max(liveGold(), 0)) : std::max(count() - 1, 0);
    setCount(c);
    Calculation(c);
}

void ui_coin_manager::add_down_but() {
    // down_time marks when the press turns into a hold. Pressed at 10.0 it becomes 11.0: a release
    // at 10.4 steps once in add_up_but, while a later release adds nothing because add_but has
    // been repeating since 11.0.
    down_time = now() + 1;
    add_butt = true;
}

void ui_coin_manager::add_up_but() {
    if (now() < down_time) step(+1);
    add_butt = false;
    // With down_time back at 0, a release that had no press before it fails the test above and
    // does not step.
    down_time = 0;
}

void ui_coin_manager::red_down_but() {
    down_time = now() + 1;
    reduce_but = true;
}

void ui_coin_manager::red_up_but() {
    if (now() < down_time) step(-1);
    reduce_but = false;
    down_time = 0;
}

// Called each frame from update, it makes at most one step per frame and waits 0.03 seconds
// between steps. Both directions share add_speed, so if both buttons are held the + branch runs
// first and holds the − branch back in that frame.
void ui_coin_manager::add_but() {
    const float t = now();
    if (add_butt && t > down_time && t > add_speed) {
        step(+1);
        add_speed = t + 0.03f;
    }
    if (reduce_but && t > down_time && t > add_speed) {
        step(-1);
        add_speed = t + 0.03f;
    }
}

void ui_coin_manager::ValueEditEnd() {
    // Typed text is brought into range only here: 50 typed with 30 gold owned becomes 30.
    const std::int32_t c = std::min(count(), std::max(liveGold(), 0));
    setCount(c);
    Calculation(c);
}

void ui_coin_manager::Calculation(std::int32_t x) {
    // Multiplied in 64 bits because the product can pass the 32-bit range: at 13 a coin,
    // 200,000,000 gold makes 2,600,000,000. The text shows the full figure, while change_farm
    // stops at INT32_MAX.
    const std::int64_t farm = static_cast<std::int64_t>(x) * earth_sql_shop::kFarmCoinsPerGold;
    setText(ui_coin_farm_text, "可換 " + std::to_string(farm) + " 豆幣");
    change_farm = farm <= INT32_MAX ? static_cast<std::int32_t>(farm) : INT32_MAX;
    setText(ui_coin_gold_text, goldLeft(static_cast<std::int64_t>(gold_coin) - x));
}

void ui_coin_manager::update_ui_coin() {
    earth_sql_shop::get_coin(gold_coin, farm_coin);
    setText(ui_coin_gold_text, goldLeft(gold_coin));
}

void ui_coin_manager::check_Toggle() {
    const engine::Toggle* consent = Toggle_coin.get();
    // A missing toggle counts as no consent, so the exchange cannot start without one.
    if (!consent || !consent->isOn) {
        ui::showSceneMessage("請勾選同意後，再點擊兌換鈕");
        return;
    }
    chage_to_farm();
}

void ui_coin_manager::chage_to_farm() {
    const std::int32_t n = count();
    if (n == 0) {
        ui::showSceneMessage("兌換數量為 0");
        return;
    }
    // The hub works from the balances as they are now: coins won or spent elsewhere while the
    // panel was open are neither lost nor made twice.
    std::int32_t gold = 0, farm = 0;
    // Must be read before exchange_coin: farm is the balance from which the roll-up later starts.
    earth_sql_shop::get_coin(gold, farm);
    switch (earth_sql_shop::exchange_coin(n)) {
        case earth_sql_shop::Exchanged::Done:
            break;
        case earth_sql_shop::Exchanged::TooFewGold:
            // gold_coin has to be set before Calculation, which subtracts from it. Asking for 5
            // with 3 owned puts 3 in the field and shows 0 left.
            gold_coin = gold;
            setCount(std::max(gold, 0));
            Calculation(std::max(gold, 0));
            ui::showSceneMessage("金幣不足");
            return;
        case earth_sql_shop::Exchanged::NoCount:
            ui::showSceneMessage("兌換數量為 0");
            return;
        case earth_sql_shop::Exchanged::TooManyFarmCoins:
            ui::showSceneMessage("豆幣已達上限");
            return;
    }
    // The old balance goes in here and the new one into farm_coin on the next line; their
    // difference is what update_ui_farm_coin rolls through.
    old_farm_coin = farm;
    earth_sql_shop::get_coin(gold_coin, farm_coin);
    setText(gold_coin_text, "金幣 " + std::to_string(gold_coin));
    setText(farm_coin_text, "豆幣 " + std::to_string(farm_coin));
    setText(ui_coin_gold_text, goldLeft(gold_coin));
    setCount(0);
    Calculation(0);
    st_update = true;
    // The shop gets the new gold at once, but its farm coins only through the roll-up.
    if (ui_shop_manager* shop = Shop_Manager.get()) shop->gold_coin_ = gold_coin;
    ins_coin();
    closePanel();
    return_game();
}

void ui_coin_manager::ins_coin() {
    const engine::GameObject* coin = farm_coin_obj.get();
    engine::GameObject* panel = parentOf(transform());
    if (!coin || !panel) return;
    // The copies hang under the panel's parent, so they do not move with the panel when it closes.
    engine::Transform* parent = panel->transform()->parent();
    for (int i = 0; i < 11; ++i) {
        engine::GameObject* copy =
            engine::instantiate(*coin, transform()->position(), engine::Quaternion::identity(), parent);
        if (!copy) return;
        copy->transform()->setLocalPosition({0, 0, 0});
        copy->transform()->setLocalScale({0.5f, 0.5f, 1});
    }
}

void ui_coin_manager::closePanel() {
    lerp_move_ani_public* slide = lerp_Move.get();
    // Without a slide component only the closing is skipped; chage_to_farm still goes on to
    // return_game.
    if (!slide) return;
    slide->set_go_move();
    slide->transform()->setLocalPosition(slide->o_localpos);
    slide->UI_lv_judge();
}

void ui_coin_manager::return_game() {
    Calculation(0);
    setCount(0);
    // Consent is withdrawn each time, so the next exchange needs the box ticked again.
    if (engine::Toggle* consent = Toggle_coin.get()) consent->setIsOnWithoutNotify(false);
    if (ui_shop_manager* shop = Shop_Manager.get()) shop->itiem_pos_apear();
}

void ui_coin_manager::update_ui_farm_coin() {
    if (!st_update) return;
    if (old_farm_coin < farm_coin) {
        std::int32_t rest = farm_coin - old_farm_coin;
        // Each step is taken only if it still fits, so the roll never overshoots. A gap of 1234
        // closes by 1111 in the first frame, then by 111, 11 and 1, and is done in four frames.
        for (std::int32_t s : {1000, 100, 10}) {
            if (rest >= s) {
                old_farm_coin += s;
                rest -= s;
            }
        }
        if (rest > 0) ++old_farm_coin;
    }
    if (farm_coin - old_farm_coin <= 0) st_update = false;
    if (ui_shop_manager* shop = Shop_Manager.get()) shop->farm_coin_ = old_farm_coin;
}

void ui_coin_manager::bind(engine::TypeBuilder<ui_coin_manager>& type) {
    type.field("Toggle_coin", &ui_coin_manager::Toggle_coin)
        .field("gold_coin", &ui_coin_manager::gold_coin)
        .field("farm_coin", &ui_coin_manager::farm_coin)
        .field("ui_coin_gold_text", &ui_coin_manager::ui_coin_gold_text)
        .field("ui_coin_farm_text", &ui_coin_manager::ui_coin_farm_text)
        .field("lerp_Move", &ui_coin_manager::lerp_Move)
        .field("farm_coin_obj", &ui_coin_manager::farm_coin_obj)
        .field("Shop_Manager", &ui_coin_manager::Shop_Manager)
        .field("coin_count", &ui_coin_manager::coin_count)
        .field("GetInputField_V001", &ui_coin_manager::GetInputField_V001)
        .method("add_down_but", &ui_coin_manager::add_down_but)
        .method("add_up_but", &ui_coin_manager::add_up_but)
        .method("red_down_but", &ui_coin_manager::red_down_but)
        .method("red_up_but", &ui_coin_manager::red_up_but)
        .method("ValueEditEnd", &ui_coin_manager::ValueEditEnd)
        .method("check_Toggle", &ui_coin_manager::check_Toggle)
        .method("return_game", &ui_coin_manager::return_game)
        .method("update_ui_coin", &ui_coin_manager::update_ui_coin);
}
