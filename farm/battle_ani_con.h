#pragma once
// battle_ani_con: the events of the creature's blow ("battle_ani"): its effects and sounds,
// the panel switch, the pest's loss of hit points, and the loss by the turn limit when the
// last attack leaves the pest alive.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {
template <class T> class TypeBuilder;
}

class battle_ani_con : public engine::Component {
public:
    static void bind(engine::TypeBuilder<battle_ani_con>& type);

    // Attacks after which a pest still alive wins the battle.
    static constexpr int kLastAttack = 6;

    engine::Ref<engine::ParticleSystem> camacama, ca, ca_bug, bug_blood;
    // The pest defending and idle (the children "bug" and "bug (1)").
    engine::Ref<engine::SpriteRenderer> bugDef, bugIdle;

    void play_camacamaca();
    void play_ca();
    void play_ca_bug();
    void play_bug_blood();
    void nubu_atk_();
    void nubu_pika_();
    void nubu_hit();
    void music_parse();
    void music_play();
    void button_change();
    // The blow lands: the pest loses the attack's damage.
    void bug_hp_reduce();
    engine::Routine insfailui();

protected:
    void start() override;

private:
    engine::Routine pestPictures();
};
