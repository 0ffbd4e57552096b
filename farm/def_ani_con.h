#pragma once
// def_ani_con: the events of the pest's strike ("def_ani"): its effects and sounds, the panel
// switch, the fruit the pest takes, the creature's hit-point bar and its fall.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {
template <class T> class TypeBuilder;
}

class def_ani_con : public engine::Component {
public:
    static void bind(engine::TypeBuilder<def_ani_con>& type);

    engine::Ref<engine::ParticleSystem> camacama, ca, ca_bug, bug_blood, ca_bugFail;

    void play_camacamaca();
    void play_ca();
    void play_ca_bug();
    void play_ca_bugFail();
    void play_bug_blood();
    void bug_atk();
    void nubu_hit_();
    void nubu_no_hit_();
    void music_parse();
    void music_play();
    void button_change();
    void bug_button_color_back();
    // Shows the creature's hit points; at 0 the creature falls and the loss panel follows.
    void update_nubu_hp();
    // The bar and text of the creature's hit points ("hp_text", "hp_img").
    static void show_nubu_hp();
    engine::Routine insFailUI();
    // The pest takes one fruit of the defended plot (the field's animation does it).
    void bug_get_fruit();

protected:
    void start() override;
};
