#pragma once
// elf_eat_manager (on "UI_elf_eat_manager" of the first feeding panel "ui/UI_elf_eat_main"):
// the first version of the feeding tab. It feeds with the same need counts, count controls and
// formulas (elf_eat_managerV2::needs and ::feed), but finds its parts by name, draws its own
// satiety and health bars, says "可增加…%體力" / "增加…%血量", clamps the count one step a
// frame, checks nothing before a feed and empties itself when its window closes. Its strip is
// filled from the belly store as the tab's is, so a fruit can be chosen.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "farm/ports/elf_eat_managerV2Port.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class ParticleSystem;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine
class lerp_move_ani_public;

class elf_eat_manager : public engine::Component, public elf_eat_managerV2Port {
public:
    static void bind(engine::TypeBuilder<elf_eat_manager>& type);

    // Resource path of one flying fruit.
    std::string fruit = "obj/fruit_to_eat";
    // The strip's elastic limits of its local x (min_x is made negative when set positive).
    float min_x = 0, max_x = 0;
    std::string fruitName, fruitCode;
    std::int32_t get_feed_value = 0, get_fruit_count = 0;
    float nubu_str = 0, nubu_hp = 0, get_MM_vit = 0, get_real_feed = 0;
    std::int32_t Max_feed_count = 0, max_count_str = 0, max_count_hp = 0;
    float down_time = 0, time = 0;
    bool add_go = false, reduce_go = false, touch = false;
    engine::Ref<fruit_touch> fruit_1_, fruit_2_;

    void fruit_addition();
    void fruit_reduce();
    void fruit_add_down();
    void fruit_add_up();
    void fruit_reduce_down();
    void fruit_reduce_up();
    void go_feed_elf();
    void butEat();
    void propUIDown() { touch = true; }
    void propUIUp() { touch = false; }
    // The close control: the panel removes itself once slid out.
    void close_ui();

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
    engine::GameObject* part(const char* name) const;
    float g1() const;
    std::int32_t vit() const;
    std::int32_t count() const;
    void setCount(std::int32_t n);
    void satietyGain(std::int32_t n);
    void hint(const std::string& text);
    void readCreature();
    void needCounts();
    void fillStrip();
    void showBars(bool grow);
    void onOpen();
    void onClose();
    void add_count();
    void feed_Operation();
    void stripSpring();
    engine::Routine Ins_fruit();

    engine::Ref<engine::ParticleSystem> heart_effect_;
    engine::Ref<engine::GameObject> strip_, suck_in_, apear_pos_;
    engine::Ref<engine::Text> hp_text_, str_text_, eat_count_, hint_, fruit_name_;
    engine::Ref<engine::Image> hp_img_, str_img_;
    engine::Ref<engine::AudioSource> eat_sound_;
    engine::Ref<lerp_move_ani_public> window_;
    engine::Vector3 stripHome_;
    bool wasOpen_ = false;
    float freez_text_time_ = 0;  // the hint is held until then
};
