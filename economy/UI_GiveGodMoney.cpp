/*
 * Lets the player choose an amount of bean coins and donates it. The amount has no variable of its
 * own: the text of coin_count is the only record, read by amount() and written by setAmount().
 * Pressing a button arms a timer shared by plus and minus; a short press steps once on release, a
 * long one is repeated by update(). A donation lowers the local balance, starts the coin animation
 * and reports the purchase, and the animation has no influence on what is paid.
 */
#include "economy/UI_GiveGodMoney.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "model/Member_DataInfo.h"
#include "model/Member_Purchase.h"
#include "platform/services/Services.h"
#include "state/HubContext.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "ui/InputField_V001_public.h"

namespace {

float now() { return static_cast<float>(engine::Time::time()); }

// Moves g along a sine curve that starts fast and slows down: halfway through the time it has
// covered sin(45°), about 71% of the way. The shrinking is linear, so the scale is then at half.
// The reference is tested again after each frame because the object may be destroyed while the
// routine waits. A duration of 0 or less jumps to the end at once.
engine::Routine moveTo(engine::Ref<engine::GameObject> g, engine::Vector3 to, float seconds, bool shrink) {
    if (!g) co_return;
    const engine::Vector3 from = g->transform()->position();
    const engine::Vector3 scale = g->transform()->localScale();
    const float start = now();
    while (g) {
        const float t = seconds > 0 ? std::min(1.0f, (now() - start) / seconds) : 1.0f;
        const float eased = std::sin(t * std::numbers::pi_v<float> / 2);
        g->transform()->setPosition(from + (to - from) * eased);
        if (shrink) g->transform()->setLocalScale(scale * (1 - t));
        if (t >= 1) co_return;
        co_await engine::nextFrame();
    }
}

}  // namespace

// Empty text, text without a leading number and a number too large for 32 bits all give 0. Parsing
// stops at the first other character, so "12a" gives 12. A minus sign is accepted, so callers must
// expect negative amounts.
std::int32_t UI_GiveGodMoney::amount() const {
    const engine::InputField* f = coin_count.get();
    std::int32_t n = 0;
    if (!f) return 0;
    const auto r = std::from_chars(f->text.data(), f->text.data() + f->text.size(), n);
    return r.ec == std::errc() ? n : 0;
}

void UI_GiveGodMoney::setAmount(std::int32_t n) {
    if (engine::InputField* f = coin_count.get()) f->setText(std::to_string(n));
}

// Keeps the result between 0 and the balance: with 5 coins, 5 plus 1 stays 5, and a typed -5 plus
// 1 becomes 0. The inner max keeps the upper bound from falling below the lower one, which
// std::clamp does not allow.
void UI_GiveGodMoney::step(int by) {
    const std::int32_t coins = HubContext::member().mbr_farm_coin;
    // Widened: a typed amount at the 32-bit limit plus one.
    const std::int64_t next = std::clamp<std::int64_t>(std::int64_t{amount()} + by, 0, std::max(0, coins));
    setAmount(static_cast<std::int32_t>(next));
}

void UI_GiveGodMoney::update() {
    const std::int32_t coins = HubContext::member().mbr_farm_coin;
    if (engine::GameObject* g = FarmCoinText.get())
        if (auto* t = g->getComponent<engine::Text>()) t->text = "還有 " + std::to_string(coins) + " 豆幣";
    if (engine::InputField* f = coin_count.get())
        if (auto* limit = f->gameObject()->getComponent<InputField_V001_public>()) limit->Max_Count = coins;
    // Repeats only after the button has been down for a second, then at most once a frame with at
    // least 0.03 seconds between steps. Plus wins when both are held.
    if ((add_butt || reduce_but) && down_time > 0 && now() > down_time && now() > add_speed) {
        step(add_butt ? 1 : -1);
        add_speed = now() + 0.03f;
    }
}

void UI_GiveGodMoney::add_down_but() {
    down_time = now() + 1;
    add_butt = true;
}

void UI_GiveGodMoney::red_down_but() {
    down_time = now() + 1;
    reduce_but = true;
}

// A press at 10.0 sets down_time to 11.0. Released at 10.2 it counts as a tap and steps once;
// released at 12.0 it adds nothing, because update() has already done the stepping. The flag comes
// in by reference so that one method can clear either button's.
void UI_GiveGodMoney::release(bool& held, int by) {
    if (held && now() < down_time) step(by);
    held = false;
    down_time = 0;
}

void UI_GiveGodMoney::add_up_but() { release(add_butt, 1); }

void UI_GiveGodMoney::red_up_but() { release(reduce_but, -1); }

void UI_GiveGodMoney::GiveToYoulaGod() {
    const std::int32_t n = amount();
    Member_DataInfo& member = HubContext::member();
    if (n <= 0) return;
    // The coins may have been spent elsewhere since the amount was typed.
    if (n > member.mbr_farm_coin) {
        // Too large an amount is lowered to what is left and nothing is donated; the player has to
        // confirm the new amount with another press.
        setAmount(std::max(0, member.mbr_farm_coin));
        return;
    }
    // Taken off at once so that update() shows the new balance and a second press is checked
    // against it.
    member.mbr_farm_coin -= n;
    // One coin flies per coin given, up to the limit: 3 for 3, 20 for 50. A missing template or
    // field ends just the animation; the donation below still goes out.
    for (int i = 0; i < std::min(n, kMostCoinsFlying); ++i) {
        engine::GameObject* tpl = FarmCoin.get();
        engine::InputField* field = coin_count.get();
        if (!tpl || !field) break;
        engine::GameObject* coin = engine::instantiate(*tpl, transform());
        coin->setActive(true);
        coin->transform()->setPosition(field->transform()->position());
        startRoutine(fly(coin));
    }
    // The server takes the coins from the balance it keeps and answers with it.
    Member_Purchase donation;
    donation.mp_kind = Member_Purchase::Donation;
    donation.mp_unit = 2;
    donation.mp_cost = n;
    HubContext::link().WriteMemberPurchase(donation);
    // Back to 0, so a repeated press ends at the n <= 0 test.
    setAmount(0);
    platform::Services::current().analytics.logEvent(kDonateEvent);
}

engine::Routine UI_GiveGodMoney::fly(engine::Ref<engine::GameObject> coin) {
    engine::Random& random = HubContext::random();
    const engine::Vector3 at = coin->transform()->position();
    const engine::Vector3 scatter{random.range(-RandomRange, RandomRange), random.range(-RandomRange, RandomRange), 0};
    co_await startRoutine(moveTo(coin, at + scatter, Test, false));
    // The random pause makes the scattered coins leave one after another and not as a block.
    co_await engine::waitSeconds(random.range(0.5f, 1.5f));
    // Needs two waypoints: the coin flies to the first and shrinks to nothing on the way to the
    // second. Without them it ends where it scattered to.
    if (path.size() >= 2 && path[0] && path[1]) {
        co_await startRoutine(moveTo(coin, path[0]->transform()->position(), random.range(0.2f, 0.3f), false));
        co_await startRoutine(moveTo(coin, path[1]->transform()->position(), 0.3f, true));
    }
    if (!coin) co_return;
    // The effect is hung on the coin's parent, so it survives the coin being destroyed below. It
    // has to be made first because it takes its position from the coin.
    if (engine::GameObject* fx = Effect1.get()) {
        engine::GameObject* made = engine::instantiate(*fx, coin->transform()->parent());
        made->setActive(true);
        made->transform()->setPosition(coin->transform()->position());
    }
    if (engine::GameObject* g = engine::GameObject::find("audio_open"))
        if (auto* source = g->getComponent<engine::AudioSource>(); source && !CoinEffect.empty())
            source->playOneShot(CoinEffect);
    engine::destroy(coin.get());
}

void UI_GiveGodMoney::bind(engine::TypeBuilder<UI_GiveGodMoney>& type) {
    type.field("FarmCoinText", &UI_GiveGodMoney::FarmCoinText)
        .field("Effect1", &UI_GiveGodMoney::Effect1)
        .field("path", &UI_GiveGodMoney::path)
        .field("coin_count", &UI_GiveGodMoney::coin_count)
        .field("FarmCoin", &UI_GiveGodMoney::FarmCoin)
        .field("RandomRange", &UI_GiveGodMoney::RandomRange)
        .field("Test", &UI_GiveGodMoney::Test)
        .field("CoinEffect", &UI_GiveGodMoney::CoinEffect)
        .method("add_down_but", &UI_GiveGodMoney::add_down_but)
        .method("add_up_but", &UI_GiveGodMoney::add_up_but)
        .method("red_down_but", &UI_GiveGodMoney::red_down_but)
        .method("red_up_but", &UI_GiveGodMoney::red_up_but)
        .method("GiveToYoulaGod", &UI_GiveGodMoney::GiveToYoulaGod);
}
