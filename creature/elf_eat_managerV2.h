#pragma once
// elf_eat_managerV2 (on "elf_eat_managerV2" of the stage's feeding tab): the belly strip, the
// count to feed with + and − (held, they repeat) or typed, the hint of what the count gives,
// and the feed: fruit first refill satiety, the ones beyond it add health at a tenth of that
// rate, and large feeds raise intimacy. The creature eats with fruit flying into it.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "farm/ports/elf_eat_managerV2Port.h"

namespace engine {
class Prefab;
class GameObject;
class InputField;
class ParticleSystem;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine
class InputField_V001_public;
class lerp_move_ani_public;

class elf_eat_managerV2 : public engine::Component, public elf_eat_managerV2Port {
public:
    static void bind(engine::TypeBuilder<elf_eat_managerV2>& type);

    // The need counts of a feed: fruit to fill satiety, further fruit to fill health.
    struct Needs {
        std::int32_t str = 0;
        std::int32_t hp = 0;
    };
    // What a feed of `count` fruit does to satiety s and health h.
    struct Feed {
        std::int32_t satiety = 0;
        std::int32_t health = 0;
        std::int32_t intimacy = 0;
    };
    // Satiety gained per fruit: constitution factor v (constitution × 0.1) × feed value × 0.1.
    static float perFruit(float v, std::int32_t feedValue) { return v * static_cast<float>(feedValue) * 0.1f; }
    // Worked out exactly, a fruit gaining constitution × feed value / 100 satiety (a tenth of
    // it in health): zero needs when a fruit gains nothing (feed value or constitution 0).
    static Needs needs(std::int32_t vit, std::int32_t feedValue, float s, float h);
    static Feed feed(std::int32_t vit, std::int32_t feedValue, const Needs& n, float s, float h, std::int32_t count);

    engine::Ref<engine::GameObject> suck_in_effect;
    // Resource path of one flying fruit.
    std::string fruit = "obj/fruit_to_eat";
    engine::Ref<engine::Text> FruitAddInfo;
    std::string fruitName;
    engine::Ref<engine::InputField> eat_count;
    engine::Ref<InputField_V001_public> InputField_V001;
    float nubu_str = 0, nubu_hp = 0;
    float get_MM_vit = 0;
    float get_real_feed = 0;
    std::string fruitCode;
    std::int32_t get_feed_value = 0;
    std::int32_t get_fruit_count = 0;
    engine::Ref<fruit_touch> fruit_1_, fruit_2_;
    float freez_text_time = 0;
    std::int32_t getFruit = 0;
    engine::Ref<engine::GameObject> apear_pos;
    engine::Ref<engine::GameObject> Fruit_Pos;
    engine::Ref<lerp_move_ani_public> Lerp_;
    bool CallFruit = false;
    std::int32_t Max_feed_count = 0, max_count_str = 0, max_count_hp = 0;
    float down_time = 0, time = 0;
    bool add_go = false, reduce_go = false;
    engine::Ref<engine::ParticleSystem> heart_effect;
    // The strip the belly's fruit entries are built into.
    engine::Ref<engine::GameObject> propUI;
    bool touch = false;
    engine::Vector3 OLocalPos;
    float O_X = 0, max_X = 0;

    void call_data();
    void FruitSet();
    void GetNuruInfo();
    void fruit_addition();
    void fruit_reduce();
    void fruit_add_down();
    void fruit_add_up();
    void fruit_reduce_down();
    void fruit_reduce_up();
    void UpdateCountInEdit();
    void go_feed_elf();
    void butEat();
    // One eaten fruit copy flying into the creature: `prefab` under `parent` at a random spot
    // near it, showing `sprite`; both feeding panels spray them.
    static void dropFruitCopy(const engine::Prefab& prefab, engine::GameObject& parent, const std::string& sprite);
    void propUIDown() { touch = true; }
    void propUIUp() { touch = false; }
    void get_max_count_feed();

    // elf_eat_managerV2Port
    void fruitTouch(fruit_touch& entry) override;
    void PropUIDrag() override;
    void setTouch(bool pressed) override { touch = pressed; }
    engine::Ref<fruit_touch>& fruit_1() override { return fruit_1_; }
    engine::Ref<fruit_touch>& fruit_2() override { return fruit_2_; }

protected:
    void start() override;
    void update() override;

private:
    float g1() const { return perFruit(get_MM_vit, get_feed_value); }
    std::int32_t vit() const;
    // The count field's number (empty or not a number: 0) and writing it back.
    std::int32_t count() const;
    void setCount(std::int32_t n);
    // The satiety fruit of a count and the gain G it gives.
    void satietyGain(std::int32_t n);
    void hint(const std::string& text);
    bool hintHeld() const;
    void add_count();
    void feed_Operation();
    void propUISetPos();
    void HideFruitItem();
    void feed_elf();
    // The stage creature's picture replaced by its eating pose "EatAni" for a while.
    void eatingPose();
    engine::Routine Ins_fruit();
};
