#pragma once
// bug_atk_choose: the pest's side roll of a defence turn ("bug_atk_img", whose first two
// children are the left and the right indicator, each an image with a text as its first
// child). Once the player has chosen a side the lit indicator flickers from side to side,
// slowing down, for stop_time seconds and then stops on the pest's side: on the player's
// side the creature takes the blow, on the other the pest gets past to the crop. Either way
// the attack turn follows.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/draw/Color.h"

namespace engine {
template <class T> class TypeBuilder;
class AudioSource;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine
class battle_button_manager;
class battlt_game_manager;
class battle_bug_info;
class battle_atk_power_set;

class bug_atk_choose : public engine::Component {
public:
    static void bind(engine::TypeBuilder<bug_atk_choose>& type);

    static constexpr float kBingoDelay = 0.3f;

    std::int32_t L_R = 0;       // the pest's side: 0 left, 1 right
    std::int32_t nubu_def = 0;  // the player's side
    bool bug_atk = false;
    float spac_time = 0;
    float o_spac_time = 0;
    float stop_time = 0;
    float c_time = 0;
    float st_time = 0;
    engine::Color blue;
    engine::Color yellow;

    void Random_atk(int x);

    // The pest's blow on the creature, in single precision: ((100 − vitality) × 0.01 × K) ×
    // (H × 0.01), K the pest's attack and H its current hit points.
    static float blowDamage(std::int32_t vitality, double attack, double pestHp);

protected:
    void start() override;
    void update() override;

private:
    void light(int side);
    void settle();

    engine::Ref<battle_button_manager> turns_;
    engine::Ref<battlt_game_manager> setup_;
    engine::Ref<battle_bug_info> pest_;
    engine::Ref<battle_atk_power_set> gauge_;
    engine::Ref<engine::ParticleSystem> leftOk_;
    engine::Ref<engine::ParticleSystem> rightOk_;
    engine::Ref<engine::Text> damageText_;
    engine::Ref<engine::Image> indicator_[2];
    engine::Ref<engine::Text> indicatorText_[2];
    engine::Ref<engine::AudioSource> indicatorSound_[2];
};
