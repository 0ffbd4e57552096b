/*
 * Runs the feeding window: it picks a fruit, sets how many to give, foretells the gain and feeds
 * the creature. update() watches the window's go_move flag to fill or empty the strip, then trims
 * the count, repeats held buttons and rewrites the hint. A tap goes through fruitTouch(), which
 * works out the needs that the later steps share; go_feed_elf() reads everything afresh before it
 * spends fruit. The count itself lives in the label eat_count, so each method reads it through
 * count() and writes it through setCount().
 */
#include "creature/elf_eat_manager.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "creature/elf_eat_managerV2.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/fruit_touch.h"
#include "model/Member_Mascot.h"
#include "state/FloatText.h"
#include "state/HubContext.h"
#include "state/earth_sql_creature.h"
#include "state/earth_sql_shop.h"
#include "state/earth_sql_strips.h"
#include "state/earth_sql_upload.h"
#include "ui/go_die_in_3ss.h"
#include "ui/lerp_move_ani_public.h"

namespace {

float now() { return static_cast<float>(engine::Time::time()); }

std::int32_t W(float v) { return FloatText::wholeHalfAwayFromZero(v); }

std::string satietyLine(std::int32_t v) { return "可增加" + std::to_string(v) + "%體力"; }

// The particles of `g`'s first child and the emission of that child's first three.
void suction(engine::GameObject* g, bool on) {
    // A null object or one without children leaves first null, and the call does nothing.
    engine::Transform* first = g && g->transform()->childCount() > 0 ? g->transform()->child(0) : nullptr;
    if (!first) return;
    if (auto* ps = first->gameObject()->getComponent<engine::ParticleSystem>()) on ? ps->play() : ps->stop();
    for (int i = 0; i < 3 && i < first->childCount(); ++i)
        if (auto* ps = first->child(i)->gameObject()->getComponent<engine::ParticleSystem>()) ps->emissionEnabled = on;
}

constexpr float kTouchFactor = 0.8f;
constexpr float kMusicOpen = 0.25f, kMusicClosed = 0.4f;

}  // namespace

// Searches the whole tree under the parent with a stack of its own, the last child's branch first;
// that order decides which object wins if two share a name. Without a parent the entire scene is
// searched.
engine::GameObject* elf_eat_manager::part(const char* name) const {
    engine::Transform* root = transform()->parent();
    if (!root) return engine::GameObject::find(name);
    std::vector<engine::Transform*> open{root};
    while (!open.empty()) {
        engine::Transform* t = open.back();
        open.pop_back();
        if (t->gameObject()->name() == name) return t->gameObject();
        for (engine::Transform* c : t->children()) open.push_back(c);
    }
    return nullptr;
}

void elf_eat_manager::start() {
    if (engine::GameObject* g = part("heart_parti_eat")) heart_effect_ = g->getComponent<engine::ParticleSystem>();
    strip_ = part("fruit_drag");
    // onClose() puts the strip back here after dragging.
    if (engine::GameObject* strip = strip_.get()) stripHome_ = strip->transform()->localPosition();
    auto text = [this](const char* name) {
        engine::GameObject* g = part(name);
        return engine::Ref<engine::Text>(g ? g->getComponent<engine::Text>() : nullptr);
    };
    hp_text_ = text("hp_text_for_eat");
    str_text_ = text("str_text_for_eat");
    eat_count_ = text("eat_count");
    hint_ = text("fruit_addition_info");
    fruit_name_ = text("fruit_name");
    if (engine::GameObject* g = part("hp_img_for_eat")) hp_img_ = g->getComponent<engine::Image>();
    if (engine::GameObject* g = part("str_img_for_eat")) str_img_ = g->getComponent<engine::Image>();
    suck_in_ = part("suck_in");
    if (engine::GameObject* suck = suck_in_.get()) suck->setActive(false);
    apear_pos_ = part("fruit_apear_pos");
    if (engine::GameObject* g = part("audio_eat_2")) eat_sound_ = g->getComponent<engine::AudioSource>();
    if (engine::Transform* root = transform()->parent())
        window_ = root->gameObject()->getComponent<lerp_move_ani_public>();
    // The left limit must be negative for stripSpring(): 300 entered in the field becomes -300.
    if (min_x > 0) min_x = -min_x;
}

float elf_eat_manager::g1() const { return elf_eat_managerV2::perFruit(get_MM_vit, get_feed_value); }

// get_MM_vit holds a tenth of the stored value; this undoes it, and the rounding removes the float
// error: 37 is kept as 3.7 and comes back as 37.
std::int32_t elf_eat_manager::vit() const { return W(get_MM_vit * 10); }

std::int32_t elf_eat_manager::count() const {
    const engine::Text* t = eat_count_.get();
    if (!t) return 0;
    std::int32_t n = 0;
    const auto result = std::from_chars(t->text.data(), t->text.data() + t->text.size(), n);
    // Empty, non-numeric or overflowing text counts as 0, while "12x" gives 12. "-3" is read as
    // -3, which update() then raises to 0.
    return result.ec == std::errc() ? n : 0;
}

void elf_eat_manager::setCount(std::int32_t n) {
    if (engine::Text* t = eat_count_.get()) t->text = std::to_string(n);
}

void elf_eat_manager::satietyGain(std::int32_t n) {
    // Fruit beyond the satiety need adds no satiety: with a need of 4, a count of 6 gains as much
    // as 4. A need of 0 gives no gain.
    const std::int32_t forSatiety = (n > max_count_str || max_count_str == 0) ? max_count_str : n;
    get_real_feed = g1() * static_cast<float>(forSatiety);
}

void elf_eat_manager::hint(const std::string& text) {
    if (engine::Text* t = hint_.get()) t->text = text;
}

void elf_eat_manager::readCreature() {
    const Member_Mascot* m = HubContext::creature();
    // Without a creature the values of the last reading stay.
    if (!m) return;
    nubu_str = FloatText::toFloat(m->mm_str);
    nubu_hp = FloatText::toFloat(m->mm_hp);
    get_MM_vit = static_cast<float>(m->mm_vit) * 0.1f;
}

// Needs readCreature() and the chosen fruit's get_feed_value first. With 4 fruits for satiety and
// 3 for health, Max_feed_count is 7, the ceiling that update() holds the count to.
void elf_eat_manager::needCounts() {
    const elf_eat_managerV2::Needs n = elf_eat_managerV2::needs(vit(), get_feed_value, nubu_str, nubu_hp);
    max_count_str = n.str;
    max_count_hp = n.hp;
    Max_feed_count = n.str + n.hp;
}

void elf_eat_manager::fillStrip() {
    engine::GameObject* strip = strip_.get();
    if (!strip) return;
    earth_sql_strips::UI_elf_eat_fruit(*strip);
    for (engine::Transform* item : strip->transform()->children()) {
        // The tappable entry is the fifth child, so an item with fewer children is passed over.
        engine::Transform* target = item->childCount() > 4 ? item->child(4) : nullptr;
        if (auto* t = target ? target->gameObject()->getComponent<fruit_touch>() : nullptr)
            t->eat_Manager = gameObject();
    }
}

void elf_eat_manager::showBars(bool grow) {
    // The hub gives the whole numbers shown (halves away from zero) and v again; the fills
    // take the exact values.
    std::int32_t hp = W(nubu_hp), str = W(nubu_str);
    earth_sql_creature::get_mascot_inf_for_eat(hp, str, get_MM_vit);
    const auto show = [grow](engine::Text* text, engine::Image* fill, std::int32_t whole, float value) {
        const std::string shown = std::to_string(whole) + "%";
        if (text) {
            // A bar jumps to 1.5 times its size when its number changes after a feed; onOpen()
            // passes false, so the first drawing does not jump.
            if (grow && text->text != shown)
                if (engine::Transform* bar = text->transform()->parent()) bar->setLocalScale({1.5f, 1.5f, 1.5f});
            text->text = shown;
        }
        // The fill runs from 0 to 1: 75.4 percent gives 0.754.
        if (fill) fill->fillAmount = value * 0.01f;
    };
    show(hp_text_.get(), hp_img_.get(), hp, nubu_hp);
    show(str_text_.get(), str_img_.get(), str, nubu_str);
}

void elf_eat_manager::onOpen() {
    // The bars draw the values read here, so this comes first.
    readCreature();
    fillStrip();
    showBars(false);
}

void elf_eat_manager::onClose() {
    if (engine::GameObject* strip = strip_.get()) {
        for (engine::Transform* item : strip->transform()->children()) engine::destroy(item->gameObject());
        strip->transform()->setLocalPosition(stripHome_);
    }
    // An empty fruitName also silences the hint steps in add_count() and feed_Operation() until
    // another fruit is tapped.
    fruitName.clear();
    if (engine::Text* t = fruit_name_.get()) t->text.clear();
    hint("");
    setCount(0);
    max_count_str = max_count_hp = Max_feed_count = 0;
}

void elf_eat_manager::close_ui() {
    if (engine::Transform* root = transform()->parent())
        if (!root->gameObject()->getComponent<go_die_in_3ss>()) root->gameObject()->addComponent<go_die_in_3ss>();
}

void elf_eat_manager::fruitTouch(fruit_touch& entry) {
    fruitName = entry.fruitChName;
    get_feed_value = entry.FeedValue;
    get_fruit_count = entry.count;
    fruitCode = entry.fruit_code;
    if (engine::Text* t = fruit_name_.get()) t->text = fruitName;
    // needCounts() uses both the feed value set above and this fresh reading.
    readCreature();
    needCounts();
    const std::int32_t n = count();
    std::int32_t forSatiety = (n > max_count_str || max_count_str == 0) ? max_count_str : n;
    // The foretold gain is limited by the stock as well: a count of 5, a need of 4 and 2 owned
    // give the gain of 2.
    forSatiety = std::min(forSatiety, get_fruit_count);
    get_real_feed = g1() * static_cast<float>(forSatiety);
    hint(satietyLine(W(get_real_feed)));
}

void elf_eat_manager::fruit_addition() {
    // Stops at the largest integer instead of overflowing. Going over the stock is allowed here,
    // since update() takes the excess back.
    const std::int32_t n = count() < INT32_MAX ? count() + 1 : count();
    setCount(n);
    satietyGain(n);
    if (!fruitName.empty()) hint(satietyLine(W(get_real_feed)));
}

void elf_eat_manager::fruit_reduce() {
    const std::int32_t n = std::max(count() - 1, 0);
    setCount(n);
    satietyGain(n);
    hint(satietyLine(W(get_real_feed)));
}

void elf_eat_manager::fruit_add_down() {
    // Holding starts to repeat after one second; add_count() compares the time with this.
    down_time = now() + 1;
    add_go = true;
}

void elf_eat_manager::fruit_add_up() {
    add_go = false;
    down_time = 0;
}

void elf_eat_manager::fruit_reduce_down() {
    down_time = now() + 1;
    reduce_go = true;
}

void elf_eat_manager::fruit_reduce_up() { reduce_go = false; }

void elf_eat_manager::update() {
    const bool open = window_ && window_->go_move;
    // Opening and closing are handled once, on the frame where the flag differs from the last one.
    if (open && !wasOpen_) onOpen();
    if (!open && wasOpen_) onClose();
    wasOpen_ = open;
    if (engine::Camera* camera = engine::Camera::main())
        if (auto* music = camera->getComponent<engine::AudioSource>()) music->volume = open ? kMusicOpen : kMusicClosed;
    // One step a frame back under the owned count and the need.
    const std::int32_t n = count();
    if (n > get_fruit_count || n > Max_feed_count) setCount(n - 1);
    if (count() < 0) setCount(0);
    // add_count() must run before feed_Operation(): it resets the hint to one line, to which the
    // other appends the health line. In the reverse order, or with the reset left out, that line
    // would pile up every frame.
    if (now() >= freez_text_time_) add_count();
    feed_Operation();
    stripSpring();
}

void elf_eat_manager::add_count() {
    const float t = now();
    // A step needs a held button, the first second over and 0.05 seconds since the last step, so
    // at most about 20 steps a second.
    if (t >= down_time && t >= time && (add_go || reduce_go)) {
        std::int32_t n = count();
        if (add_go && n < INT32_MAX) ++n;
        if (reduce_go) n = std::max(n - 1, 0);
        setCount(n);
        satietyGain(n);
        // The gain shown stops at what is left to 100: with satiety at 85 a gain of 20 reads 15.
        hint(satietyLine(W(std::min(get_real_feed, 100 - nubu_str))));
        time = t + 0.05f;
    }
    if (count() > max_count_str && !fruitName.empty()) hint(satietyLine(W(100 - nubu_str)));
    if (hint_ && hint_->text == satietyLine(0) && nubu_str == 100) hint("體力已補滿");
}

void elf_eat_manager::feed_Operation() {
    // Leaves the "數量不夠" message from go_feed_elf() standing for its two seconds.
    if (now() < freez_text_time_) return;
    const std::int32_t n = count();
    if (nubu_str == 100 && !fruitName.empty()) {
        if (nubu_hp == 100) return hint("體力已補滿\n血量已補滿");
        if (n == 0) return hint("體力已補滿\n增加0%血量");
    }
    if (n > max_count_str && !fruitName.empty()) {
        // Each surplus fruit heals a tenth of its satiety value. Taking off 0.5 before rounding
        // drops the fraction: at 5 per fruit, 5 surplus fruits give 2.5, then 2.0, shown as 2; 4
        // give 2.0, then 1.5, also shown as 2.
        const float health = g1() * 0.1f * static_cast<float>(n - max_count_str) - 0.5f;
        if (engine::Text* t = hint_.get()) t->text += "\n增加" + std::to_string(W(health)) + "%血量";
    }
}

void elf_eat_manager::PropUIDrag() {
    engine::GameObject* strip = strip_.get();
    if (!strip) return;
    float dx = 0;
    if (engine::Input::touchCount() == 1)
        dx = engine::Input::getTouch(0).deltaPosition.x * kTouchFactor;
    else if (engine::Input::mousePresent())
        dx = engine::Input::getAxis("Mouse X");
    engine::Vector3 p = strip->transform()->localPosition();
    // The limits are not applied while dragging; stripSpring() pulls the strip back once touch is
    // cleared.
    p.x += dx;
    strip->transform()->setLocalPosition(p);
}

void elf_eat_manager::stripSpring() {
    engine::GameObject* strip = strip_.get();
    if (!strip || touch) return;
    engine::Vector3 p = strip->transform()->localPosition();
    // Each frame takes back three tenths of the overshoot: with a limit of -300, a strip at -400
    // moves to -370 and then -349. The pull goes by frames, not by time.
    if (p.x < min_x)
        p.x += (min_x - p.x) * 0.3f;
    else if (p.x > max_x)
        p.x += (max_x - p.x) * 0.3f;
    strip->transform()->setLocalPosition(p);
}

void elf_eat_manager::go_feed_elf() {
    const std::int32_t n = count();
    // The live row decides, not the count read when the fruit was tapped.
    get_fruit_count = earth_sql_creature::living_fruit_count(fruitCode);
    if (n <= 0 || n > get_fruit_count) return;
    // The creature may have changed since the tap, so its state and needs are worked out again
    // before the feed is computed.
    readCreature();
    needCounts();
    // A fruit without a positive gain feeds nothing and is not spent.
    if (!(g1() > 0)) return;
    satietyGain(n);
    const elf_eat_managerV2::Feed f =
        elf_eat_managerV2::feed(vit(), get_feed_value, {max_count_str, max_count_hp}, nubu_str, nubu_hp, n);
    // Too few fruits to move either value by a whole step: nothing is spent, and the hint says so
    // unless both are already full.
    if (static_cast<float>(f.health) == nubu_hp && static_cast<float>(f.satiety) == nubu_str) {
        if (nubu_hp == 100 && nubu_str == 100) return;
        hint("數量不夠");
        freez_text_time_ = now() + 2;
        return;
    }
    if (f.intimacy > 0) {
        if (engine::ParticleSystem* effect = heart_effect_.get()) effect->play();
        earth_sql_creature::update_intimate(earth_sql_creature::get_intimate() + static_cast<float>(f.intimacy));
    }
    if (engine::GameObject* pose = engine::GameObject::find("EatAni")) engine::destroy(pose);
    if (!fruitName.empty()) startRoutine(Ins_fruit());
    // When the hub refuses the change, the stock, entry and bars shown here stay as they were.
    if (!earth_sql_creature::reduce_fruit_count_feed(fruitCode, n, f.satiety, static_cast<float>(f.health))) return;
    get_fruit_count -= n;
    fruit_touch* shown = fruit_2_ ? fruit_2_.get() : fruit_1_.get();
    if (shown && shown->text_2) shown->text_2->text = std::to_string(get_fruit_count);
    if (shown) shown->count = get_fruit_count;
    // The feed reaches the server with the hub's delayed write, as the tab's does.
    earth_sql_upload::markDirty(1.5f);
    // The row has just changed, so needs, bars and hint are rebuilt from it; the count label keeps
    // its number, and update() trims it if it is now too high.
    readCreature();
    needCounts();
    showBars(true);
    satietyGain(count());
    hint(satietyLine(W(get_real_feed)));
}

void elf_eat_manager::butEat() { startRoutine(Ins_fruit()); }

engine::Routine elf_eat_manager::Ins_fruit() {
    // At most 20 copies fall whatever the count: 35 fruits still give 20, spread over about 0.6
    // seconds.
    const std::int32_t k = std::min(count(), 20);
    if (engine::AudioSource* sound = eat_sound_.get()) sound->play();
    if (engine::GameObject* suck = suck_in_.get()) {
        suck->setActive(true);
        suction(suck, true);
    }
    // Built before the first wait, because closing the window clears fruitName while the routine
    // may still be running.
    const std::string sprite = "fruit_false/" + earth_sql_shop::name_get_code(fruitName);
    auto prefab = engine::Resources::load<engine::Prefab>(fruit);
    for (std::int32_t i = 0; i < k && prefab; ++i) {
        // The parent is fetched again on each pass, as it can disappear during a wait.
        if (engine::GameObject* parent = apear_pos_.get()) elf_eat_managerV2::dropFruitCopy(*prefab, *parent, sprite);
        co_await engine::waitSeconds(0.03);
    }
    // Lets the last copies fall before the suction particles stop.
    co_await engine::waitSeconds(3);
    suction(suck_in_.get(), false);
}

void elf_eat_manager::bind(engine::TypeBuilder<elf_eat_manager>& type) {
    type.field("fruit", &elf_eat_manager::fruit)
        .field("min_x", &elf_eat_manager::min_x)
        .field("max_x", &elf_eat_manager::max_x)
        .method("fruit_addition", &elf_eat_manager::fruit_addition)
        .method("fruit_reduce", &elf_eat_manager::fruit_reduce)
        .method("fruit_add_down", &elf_eat_manager::fruit_add_down)
        .method("fruit_add_up", &elf_eat_manager::fruit_add_up)
        .method("fruit_reduce_down", &elf_eat_manager::fruit_reduce_down)
        .method("fruit_reduce_up", &elf_eat_manager::fruit_reduce_up)
        .method("go_feed_elf", &elf_eat_manager::go_feed_elf)
        .method("butEat", &elf_eat_manager::butEat)
        .method("close_ui", &elf_eat_manager::close_ui)
        .method("PropUIDrag", &elf_eat_manager::PropUIDrag)
        .method("propUIDown", &elf_eat_manager::propUIDown)
        .method("propUIUp", &elf_eat_manager::propUIUp);
}
