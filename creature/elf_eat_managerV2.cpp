/*
 * Runs a feeding panel: a tapped fruit and a typed or stepped count become a preview hint, then a
 * feed written to the store. start() records the strip's home, fills the strip and points its
 * entries back here; fruitTouch() then supplies the feed value and stock that the later sums rest
 * on. The count lives only in the input field, so the controls may overshoot and update() pulls it
 * back within stock and need. go_feed_elf() reads stock and creature afresh, works out the result
 * with needs() and feed(), stores it and starts the eating routine.
 */
#include "creature/elf_eat_managerV2.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "creature/NuruStage_manager.h"
#include "creature/nubu_go_out_manager.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "farm/fruit_touch.h"
#include "model/Member_Harvest.h"
#include "model/Member_Mascot.h"
#include "model/QelShare.h"
#include "state/FloatText.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_creature.h"
#include "state/earth_sql_strips.h"
#include "state/earth_sql_upload.h"
#include "ui/InputField_V001_public.h"
#include "ui/SceneObjects.h"
#include "ui/audio_soundEffect.h"
#include "ui/lerp_move_ani_public.h"

namespace {

float now() { return static_cast<float>(engine::Time::time()); }

// Rounds for display, halves away from zero, so hints round the same way as the stored results
// from whole().
std::int32_t W(float v) { return FloatText::wholeHalfAwayFromZero(v); }

// The nearest whole number, halves away from zero, within 32 bits.
std::int32_t whole(double v) {
    // Clamped before the cast, because converting a double outside the 32-bit range is undefined;
    // a tiny gain per fruit can make the quotient in needs() huge.
    const double r = std::round(v);
    return r >= INT32_MAX ? INT32_MAX : r <= INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(r);
}

// add_count() compares the hint with the literal "+0%體力", so a change of format here must be made
// there too.
std::string percent(std::int32_t v, const char* what) { return "+" + std::to_string(v) + "%" + what; }

// Stops or starts the particles of `g`'s first child and emission of that child's first three.
void suction(engine::GameObject* g, bool on) {
    // A null object or one without children is accepted and ignored, so callers can pass an empty
    // reference straight in.
    engine::Transform* first = g && g->transform()->childCount() > 0 ? g->transform()->child(0) : nullptr;
    if (!first) return;
    if (auto* ps = first->gameObject()->getComponent<engine::ParticleSystem>()) on ? ps->play() : ps->stop();
    for (int i = 0; i < 3 && i < first->childCount(); ++i)
        if (auto* ps = first->child(i)->gameObject()->getComponent<engine::ParticleSystem>()) ps->emissionEnabled = on;
}

// The scene's running eating pose ("EatAni"), ended early.
void endEatAni() {
    if (engine::GameObject* g = engine::GameObject::find("EatAni")) engine::destroy(g);
}

}  // namespace

// Works in whole hundredths of satiety to avoid the drift of the 0.1 factors. With vit 40 and feed
// value 10, gain is 400, or 4 satiety per fruit. Satiety 70 gives 30 × 100 / 400 + 0.5 = 8 fruit;
// health 90 gives 10 × 1000 / 400 + 0.5 = 25.5, rounded to 26.
elf_eat_managerV2::Needs elf_eat_managerV2::needs(std::int32_t vit, std::int32_t feedValue, float s, float h) {
    Needs n;
    const double gain = static_cast<double>(vit) * feedValue;  // satiety per fruit × 100
    // Keeps the divisions below away from zero; both needs then stay 0, which makes Max_feed_count
    // 0 as well.
    if (!(gain > 0)) return n;
    const double x = (100.0 - s) * 100.0 / gain + 0.5;
    // The added half makes a part fruit count as a whole one. Below 0.51 the shortfall is under a
    // hundredth of a fruit and counts as already full.
    n.str = x < 0.51 ? 0 : whole(x);
    const double y = (100.0 - h) * 1000.0 / gain + 0.5;
    n.hp = y < 0.51 ? 0 : whole(y);
    return n;
}

// Splits the count at n.str. With gain 400, needs 8 and 26, satiety 70, health 90 and 12 fruit:
// eight give G = 32, so satiety stops at 100; four give H = 1.6, so health is 90 + 1.1, rounded to
// 91. Intimacy is 3, from G alone.
elf_eat_managerV2::Feed elf_eat_managerV2::feed(std::int32_t vit, std::int32_t feedValue, const Needs& n, float s,
                                                float h, std::int32_t count) {
    const double gain = static_cast<double>(vit) * feedValue;
    const double G = gain * std::min(count, n.str) / 100.0;
    Feed f;
    f.satiety = whole(std::min(s + G, 100.0));
    const double H = count > n.str ? gain * (count - n.str) / 1000.0 : 0.0;
    // Taking off a half before rounding turns it into rounding down for a whole health value: a
    // part point of health is not credited.
    const double e = H - 0.5;
    f.health = std::min(whole(h + e), 100);
    const std::int32_t F = whole(G);
    // One intimacy per full 10 of satiety gain: 32 gives 2.7, rounded to 3. G is the gain before
    // the cap at 100, so the overshoot counts too.
    const std::int32_t i1 = F >= 10 ? whole(F / 10.0 - 0.5) : 0;
    const std::int32_t k = whole(e);
    // One intimacy per full 5 points of health gain, by the same rounding down.
    const std::int32_t i2 = k >= 5 ? whole(k / 5.0 - 0.5) : 0;
    f.intimacy = i1 + i2;
    return f;
}

// Undoes the × 0.1 of GetNuruInfo(); rounding removes the float error, so needs() and feed() get
// the whole number back.
std::int32_t elf_eat_managerV2::vit() const { return W(get_MM_vit * 10); }

// The order matters: call_data() derives max_X from O_X, and FruitSet() can only reach entries
// that call_data() has already built.
void elf_eat_managerV2::start() {
    if (engine::InputField* field = eat_count.get()) InputField_V001 = field->getComponent<InputField_V001_public>();
    if (engine::GameObject* strip = propUI.get()) {
        OLocalPos = strip->transform()->localPosition();
        O_X = OLocalPos.x;
    }
    call_data();
    FruitSet();
    GetNuruInfo();
}

void elf_eat_managerV2::call_data() {
    // The flag lets this be called again without filling the strip twice; the limit and the
    // creature's values are still refreshed.
    if (!CallFruit) {
        if (engine::GameObject* strip = propUI.get()) getFruit = earth_sql_strips::UI_elf_eat_fruit(*strip);
        CallFruit = true;
    }
    // Left limit of the strip's x. Up to four entries it equals the home position, so the strip
    // springs back there; from five on each entry adds 70: 5 give O_X - 70, 8 give O_X - 280.
    max_X = getFruit < 5 ? O_X : O_X - (static_cast<float>(getFruit) * 70 - 280);
    GetNuruInfo();
}

void elf_eat_managerV2::FruitSet() {
    engine::GameObject* strip = propUI.get();
    if (!strip) return;
    for (engine::Transform* item : strip->transform()->children()) {
        // The touch part is looked for on the fifth child; an item with fewer children is skipped.
        engine::Transform* target = item->childCount() > 4 ? item->child(4) : nullptr;
        if (auto* t = target ? target->gameObject()->getComponent<fruit_touch>() : nullptr)
            t->eat_Manager = gameObject();
    }
}

void elf_eat_managerV2::GetNuruInfo() {
    const Member_Mascot* m = HubContext::creature();
    // Without a creature the last values read are kept.
    if (!m) return;
    nubu_str = FloatText::toFloat(m->mm_str);
    nubu_hp = FloatText::toFloat(m->mm_hp);
    get_MM_vit = static_cast<float>(m->mm_vit) * 0.1f;
}

// Must follow any change of feed value, satiety, health or constitution, since the hints and the
// clamp use these stored limits.
void elf_eat_managerV2::get_max_count_feed() {
    const Needs n = needs(vit(), get_feed_value, nubu_str, nubu_hp);
    max_count_str = n.str;
    max_count_hp = n.hp;
    Max_feed_count = n.str + n.hp;
}

std::int32_t elf_eat_managerV2::count() const {
    const engine::InputField* field = eat_count.get();
    if (!field) return 0;
    std::int32_t n = 0;
    const std::string& t = field->text;
    // Reads leading digits only: "12a" gives 12. A number too large for 32 bits gives 0, while
    // "-3" passes as -3, so callers deal with negatives themselves.
    const auto result = std::from_chars(t.data(), t.data() + t.size(), n);
    return result.ec == std::errc() ? n : 0;
}

void elf_eat_managerV2::setCount(std::int32_t n) {
    // Written without notifying, so that a count set by code does not raise the field's change
    // event.
    if (engine::InputField* field = eat_count.get()) field->setTextWithoutNotify(std::to_string(n));
}

void elf_eat_managerV2::satietyGain(std::int32_t n) {
    // Fruit beyond the satiety need add nothing here; their health share is worked out in
    // feed_Operation(). The result can exceed what is lacking: 8 fruit of 4 give 32 where 30 is
    // missing.
    const std::int32_t forSatiety = (n > max_count_str || max_count_str == 0) ? max_count_str : n;
    get_real_feed = g1() * static_cast<float>(forSatiety);
}

void elf_eat_managerV2::hint(const std::string& text) {
    if (engine::Text* t = FruitAddInfo.get()) t->text = text;
}

bool elf_eat_managerV2::hintHeld() const { return now() < freez_text_time; }

void elf_eat_managerV2::fruitTouch(fruit_touch& entry) {
    fruitName = entry.fruitChName;
    get_feed_value = entry.FeedValue;
    get_fruit_count = entry.count;
    fruitCode = entry.fruit_code;
    // Needs the feed value just taken over; the limits below would otherwise belong to the
    // previous fruit.
    get_max_count_feed();
    const std::int32_t n = count();
    setCount(n);
    std::int32_t forSatiety = (n > max_count_str || max_count_str == 0) ? max_count_str : n;
    // The count left from the previous fruit may exceed this one's stock, and update() has not
    // clamped it yet.
    forSatiety = std::min(forSatiety, get_fruit_count);
    get_real_feed = g1() * static_cast<float>(forSatiety);
    hint(percent(W(get_real_feed), "體力"));
}

void elf_eat_managerV2::fruit_addition() {
    // Stops at the 32-bit maximum instead of overflowing. Stock and need are not checked here;
    // feed_Operation() applies them on the next update.
    const std::int32_t n = count() < INT32_MAX ? count() + 1 : count();
    setCount(n);
    satietyGain(n);
    if (!fruitName.empty()) hint(percent(W(get_real_feed), "體力"));
}

void elf_eat_managerV2::fruit_reduce() {
    std::int32_t n = count() - 1;
    if (n < 0) n = 0;
    setCount(n);
    satietyGain(n);
    hint(percent(W(get_real_feed), "體力"));
}

void elf_eat_managerV2::UpdateCountInEdit() {
    const std::int32_t n = count();
    setCount(n);
    satietyGain(n);
    if (!fruitName.empty()) hint(percent(W(get_real_feed), "體力"));
}

void elf_eat_managerV2::fruit_add_down() {
    // Repeating starts after the button has been held for a second.
    down_time = now() + 1;
    add_go = true;
}

void elf_eat_managerV2::fruit_add_up() {
    add_go = false;
    // Clearing the delay lets add_count() refresh the hint at once instead of waiting out the
    // second.
    down_time = 0;
}

void elf_eat_managerV2::fruit_reduce_down() {
    down_time = now() + 1;
    reduce_go = true;
}

void elf_eat_managerV2::fruit_reduce_up() { reduce_go = false; }

// add_count() goes first so that a repeat step past the limit is clamped in the same frame, and so
// that the satiety line is in place before feed_Operation() appends the health line. A held
// message skips add_count(), which would overwrite it.
void elf_eat_managerV2::update() {
    if (InputField_V001_public* clamp = InputField_V001.get())
        clamp->Max_Count = std::min(get_fruit_count, Max_feed_count);
    if (!hintHeld()) add_count();
    feed_Operation();
    propUISetPos();
    HideFruitItem();
}

void elf_eat_managerV2::add_count() {
    const float t = now();
    // Also passes with no button held, which keeps the hint current; with both held the two steps
    // cancel out.
    if (t >= down_time && t >= time) {
        std::int32_t n = count();
        if (add_go && n < INT32_MAX) ++n;
        if (reduce_go) n = std::max(n - 1, 0);
        setCount(n);
        satietyGain(n);
        // Capped at what is lacking: a gain of 32 at satiety 70 shows as 30.
        hint(percent(W(std::min(get_real_feed, 100 - nubu_str)), "體力"));
        // At most 20 steps a second.
        time = t + 0.05f;
    }
    // Runs every frame, outside the timer, because feed_Operation() appends to the text each
    // frame; without this fresh start the health lines would pile up.
    if (count() > max_count_str && !fruitName.empty()) hint(percent(W(100 - nubu_str), "體力"));
    if (FruitAddInfo && FruitAddInfo->text == "+0%體力" && nubu_str == 100) hint("體力已補滿");
}

void elf_eat_managerV2::feed_Operation() {
    std::int32_t n = count();
    if (n > get_fruit_count || n > Max_feed_count) {
        // A need of 0 brings the count to 0 and so leads to the prompt below.
        n = std::min({n, Max_feed_count, get_fruit_count});
        setCount(n);
    }
    if (n <= 0) {
        setCount(0);
        get_real_feed = 0;
        hint("請點擊上方水果");
    } else if (n > max_count_str && !fruitName.empty() && !hintHeld()) {
        // Same rounding as feed(): four fruit beyond the satiety need at 4 each give 1.6 - 0.5 =
        // 1.1, shown as 1.
        const float health = g1() * 0.1f * static_cast<float>(n - max_count_str) - 0.5f;
        if (engine::Text* t = FruitAddInfo.get()) t->text += "\n+" + std::to_string(W(health)) + "%血量";
    }
}

void elf_eat_managerV2::PropUIDrag() {
    engine::GameObject* strip = propUI.get();
    // Moves only under a single finger. No limit is applied during the drag; propUISetPos() pulls
    // the strip back once touch is cleared.
    if (!strip || engine::Input::touchCount() != 1) return;
    engine::Vector3 p = strip->transform()->localPosition();
    p.x += engine::Input::getTouch(0).deltaPosition.x * earth_sql::TouchSpeed;
    strip->transform()->setLocalPosition(p);
}

void elf_eat_managerV2::propUISetPos() {
    engine::GameObject* strip = propUI.get();
    if (!strip || touch) return;
    engine::Vector3 p = strip->transform()->localPosition();
    if (p.x < max_X) {
        // Covers 30% of the remaining distance per frame, so about 17% is left after five frames.
        // The speed follows the frame rate.
        p.x += (max_X - p.x) * 0.3f;
        strip->transform()->setLocalPosition(p);
    } else if (p.x > O_X) {
        strip->transform()->setLocalPosition(p + (OLocalPos - p) * 0.3f);
    }
}

void elf_eat_managerV2::HideFruitItem() {
    engine::GameObject* strip = Fruit_Pos.get();
    const lerp_move_ani_public* window = Lerp_.get();
    if (strip && window && strip->activeSelf() != window->go_move) strip->setActive(window->go_move);
}

// Refusals come first, from death and absence to the count, so nothing is stored or animated until
// all have passed.
void elf_eat_managerV2::go_feed_elf() {
    const Member_Mascot* m = HubContext::creature();
    if (!m) return;
    if (m->mm_dead_time != QelShare::DefaultTime) {
        ui::showSceneMessage("無法使用\n努嚕已死亡");
        return;
    }
    const auto* errands =
        engine::GameObject::find("elf_v7_3d") ? HubContext::portOn<nubu_go_out_managerPort>("elf_v7_3d") : nullptr;
    // The errand component in the scene is asked when there is one; otherwise the static check
    // answers.
    if (errands ? errands->HaveMission() : nubu_go_out_manager::s_CheckNubuEvent()) {
        ui::showSceneMessage("無法使用\n努嚕外出中");
        return;
    }
    const std::int32_t n = count();
    if (n == 0) {
        ui::showSceneMessage("餵食數量為0");
        return;
    }
    // The live row decides, not the count read when the fruit was tapped.
    get_fruit_count = earth_sql_creature::living_fruit_count(fruitCode);
    if (n < 0 || n > get_fruit_count) return;
    // Creature values may have changed since the fruit was tapped, so they and the limits are read
    // again before the result is worked out.
    GetNuruInfo();
    get_max_count_feed();
    // Nothing to gain (a fruit or a creature that feeds nothing): refused.
    if (!(g1() > 0)) return;
    satietyGain(n);
    const Feed f = feed(vit(), get_feed_value, {max_count_str, max_count_hp}, nubu_str, nubu_hp, n);
    // Compares rounded results, so a feed too small to show is refused: at satiety 100 and health
    // 90 one fruit of gain 400 gives 89.9, rounded to 90. With both full it returns without a
    // message.
    if (static_cast<float>(f.health) == nubu_hp && static_cast<float>(f.satiety) == nubu_str) {
        if (nubu_hp == 100 && nubu_str == 100) return;
        hint("數量不夠");
        // Holds the message for two seconds against the per-frame hint.
        freez_text_time = now() + 2;
        return;
    }
    if (f.intimacy > 0) {
        if (engine::ParticleSystem* effect = heart_effect.get()) effect->play();
        earth_sql_creature::update_intimate(earth_sql_creature::get_intimate() + static_cast<float>(f.intimacy));
        if (NuruStage_manager* stage = NuruStage_manager::NewSript.get()) stage->update_from_eat();
    }
    feed_elf();
    // Stock, satiety and health go to the store in one call; if it fails, the panel's own numbers
    // stay as they are.
    if (!earth_sql_creature::reduce_fruit_count_feed(fruitCode, n, f.satiety, static_cast<float>(f.health))) return;
    get_fruit_count -= n;
    // The second entry takes precedence when set; its label and count are corrected by hand, as
    // the strip is not rebuilt.
    fruit_touch* shown = fruit_2_ ? fruit_2_.get() : fruit_1_.get();
    if (shown && shown->text_2) shown->text_2->text = std::to_string(get_fruit_count);
    if (shown) shown->count = get_fruit_count;
    GetNuruInfo();
    get_max_count_feed();
    earth_sql_upload::markDirty(1.5f);
    NuruStage_manager* stage = NuruStage_manager::NewSript.get();
    if (stage && engine::GameObject::find("nubu_music(Clone)")) stage->Closemusic();
    if (engine::GameObject* wash = engine::GameObject::find("nubu_wash")) {
        if (engine::GameObject* hearts = engine::GameObject::find("heart_parti"))
            if (auto* ps = hearts->getComponent<engine::ParticleSystem>()) ps->stop();
        engine::destroy(wash);
    }
    // Recomputes the hint against the new needs; the count itself is cut to the reduced stock by
    // the next update.
    UpdateCountInEdit();
}

void elf_eat_managerV2::feed_elf() {
    // A pose still running from the last feed is removed first, so that two do not overlap.
    endEatAni();
    suck_in_effect = engine::GameObject::find("suck_in");
    if (count() > 0 && !fruitName.empty()) startRoutine(Ins_fruit());
}

void elf_eat_managerV2::eatingPose() {
    NuruStage_manager* stage = NuruStage_manager::NewSript.get();
    engine::Transform* root = stage ? stage->transform()->parent() : nullptr;
    auto prefab = root ? engine::Resources::load<engine::Prefab>("obj/EatAni") : nullptr;
    if (!prefab) return;
    engine::GameObject* pose = engine::instantiate(*prefab, root);
    // endEatAni() finds the pose by this exact name.
    pose->setName("EatAni");
    if (engine::SpriteRenderer* sprite = stage->find_nubu_boss.get()) sprite->setEnabled(false);
}

// Plays the eating show alone; stock and creature values are untouched.
void elf_eat_managerV2::butEat() { startRoutine(Ins_fruit()); }

void elf_eat_managerV2::dropFruitCopy(const engine::Prefab& prefab, engine::GameObject& parent,
                                      const std::string& sprite) {
    engine::Random& random = HubContext::random();
    engine::GameObject* one = engine::instantiate(prefab, parent.transform());
    one->transform()->setLocalPosition({static_cast<float>(random.rangeInclusive(-10, 10)),
                                        static_cast<float>(random.rangeInclusive(-10, 10)),
                                        static_cast<float>(random.rangeInclusive(-10, 10))});
    one->transform()->setLocalScale({5, 5, 5});
    if (auto* r = one->getComponent<engine::SpriteRenderer>()) r->sprite = engine::SpriteLoader::load(sprite);
}

engine::Routine elf_eat_managerV2::Ins_fruit() {
    // Fixed before the first wait, so later count changes do not alter the spray. 50 fruit still
    // give 20 copies, spread over about 0.6 seconds.
    const std::int32_t k = std::min(count(), 20);
    audio_soundEffect::play(audio_soundEffect::SoundName::EatFruit);
    eatingPose();
    if (engine::GameObject* suck = suck_in_effect.get()) {
        suck->setActive(true);
        suction(suck, true);
    }
    const std::string sprite = "fruit_false/" + Member_Harvest::SeedCodeOf(fruitCode);
    auto prefab = engine::Resources::load<engine::Prefab>(fruit);
    for (std::int32_t i = 0; i < k && prefab; ++i) {
        // Fetched again on each pass because the object can disappear during a wait.
        if (engine::GameObject* parent = apear_pos.get()) dropFruitCopy(*prefab, *parent, sprite);
        co_await engine::waitSeconds(0.03);
    }
    co_await engine::waitSeconds(3);
    suction(suck_in_effect.get(), false);
}

// The strings are the names these members are registered under, so renaming a C++ member should
// leave its string alone.
void elf_eat_managerV2::bind(engine::TypeBuilder<elf_eat_managerV2>& type) {
    type.field("suck_in_effect", &elf_eat_managerV2::suck_in_effect)
        .field("fruit", &elf_eat_managerV2::fruit)
        .field("FruitAddInfo", &elf_eat_managerV2::FruitAddInfo)
        .field("eat_count", &elf_eat_managerV2::eat_count)
        .field("apear_pos", &elf_eat_managerV2::apear_pos)
        .field("Fruit_Pos", &elf_eat_managerV2::Fruit_Pos)
        .field("Lerp_", &elf_eat_managerV2::Lerp_)
        .field("heart_effect", &elf_eat_managerV2::heart_effect)
        .field("propUI", &elf_eat_managerV2::propUI)
        .method("call_data", &elf_eat_managerV2::call_data)
        .method("fruit_addition", &elf_eat_managerV2::fruit_addition)
        .method("fruit_reduce", &elf_eat_managerV2::fruit_reduce)
        .method("fruit_add_down", &elf_eat_managerV2::fruit_add_down)
        .method("fruit_add_up", &elf_eat_managerV2::fruit_add_up)
        .method("fruit_reduce_down", &elf_eat_managerV2::fruit_reduce_down)
        .method("fruit_reduce_up", &elf_eat_managerV2::fruit_reduce_up)
        .method("UpdateCountInEdit", &elf_eat_managerV2::UpdateCountInEdit)
        .method("go_feed_elf", &elf_eat_managerV2::go_feed_elf)
        .method("butEat", &elf_eat_managerV2::butEat)
        .method("PropUIDrag", &elf_eat_managerV2::PropUIDrag)
        .method("propUIDown", &elf_eat_managerV2::propUIDown)
        .method("propUIUp", &elf_eat_managerV2::propUIUp);
}
