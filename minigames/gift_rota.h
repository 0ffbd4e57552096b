#pragma once
// gift_rota: the daily prize wheel's power on "gift_manager". A sideways drag, sampled ten times a
// second, builds a signed power that decays by itself; above 13 the big wheel spins on its own.
// When the power has died down after that, the creature turns dizzy and the panel's animation
// moves on to the slow phase.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "ui/ports/gift_rotaPort.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class Image;
template <class T> class TypeBuilder;
}  // namespace engine
class gift_rota_nubu;

class gift_rota : public engine::Component, public gift_rotaPort {
public:
    static void bind(engine::TypeBuilder<gift_rota>& type);

    static constexpr float kSpinPower = 13;

    float move_x = 0;
    float power = 0;
    float time = 0;
    float power_down = 2;
    float max_pow = 30;
    bool go_rota_ = false;  // "go_rota" in data
    bool rota_ok = false;
    bool finish = false;
    bool audio_play = false;
    bool capsule_appear = false;
    engine::Ref<engine::GameObject> Capsule;
    engine::Ref<engine::Animator> everyday_gift_ani;
    engine::Ref<engine::AudioSource> audio;
    engine::Ref<engine::GameObject> gift_nubu;
    engine::Vector3 gift_nubu_o_pos;
    engine::Ref<gift_rota_nubu> rota_Nubu;
    engine::Ref<engine::GameObject> nubu_dizziness;
    engine::Ref<engine::GameObject> dizz;
    engine::Ref<engine::Image> CloseBut;

    void rota_nubu_pro();
    void SetImgFalse();

    // gift_rotaPort
    bool go_rota() const override { return go_rota_; }
    void setGo_rota(bool on) override { go_rota_ = on; }
    void setRota_ok(bool spinning) override { rota_ok = spinning; }
    void setFinish(bool stopped) override { finish = stopped; }
    void setCapsule_appear(bool shown) override { capsule_appear = shown; }
    void setAudio_play(bool played) override { audio_play = played; }
    void re_set() override;

protected:
    void start() override;
    void update() override { rota_nubu_pro(); }

private:
    float dragInput() const;
};
