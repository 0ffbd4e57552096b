#pragma once
// battle_button_manager: the pest battle's turn controller ("button_manager"). An attack
// turn (the gauge runs; atk_button strikes with the gauge's value) and a defence turn (the
// player guesses the pest's side with def_left / def_right) alternate; the ways out of the
// battle load the farm scene it came from (WinAndGet) or build index 3 (back_scence).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/draw/Color.h"
#include "ui/ports/battle_button_managerPort.h"

namespace engine {
template <class T> class TypeBuilder;
class Image;
}  // namespace engine
class bug_atk_choose;

class battle_button_manager : public engine::Component, public battle_button_managerPort {
public:
    static void bind(engine::TypeBuilder<battle_button_manager>& type);

    enum class Turn : std::int32_t { ATK = 0, DEF = 1 };
    static constexpr int kBackScene = 3;

    Turn GetTurn = Turn::ATK;
    std::int32_t TotalTurn = 0;
    float pow_ = 0;
    bool def_ok = false;
    std::int32_t nubu_l_r = 0;  // 0 left, 1 right
    engine::Ref<engine::GameObject> take_button;
    engine::Color pushColor;

    void atk_button();
    void def_left() { chooseSide(0); }
    void def_right() { chooseSide(1); }
    void def_button();
    // Uses no field: the animation-event hub calls it on a bare instance of its own.
    void WinAndGet() override;
    void back_scence();
    void GoToFinish();

    // battle_button_managerPort
    engine::GameObject* take_button_object() override { return take_button.get(); }

    // The attack, in single precision: P × 10 × (vitality × 0.01) × ((100 − H0) × 0.01) ×
    // (level × 0.01 + 1), H0 the pest's starting hit points rounded to one decimal.
    static float attackDamage(float power, std::int32_t vitality, double pestStartHp, std::int32_t level);

protected:
    void start() override;

private:
    void chooseSide(std::int32_t side);

    engine::Ref<bug_atk_choose> roll_;
    engine::Ref<engine::Image> left_;
    engine::Ref<engine::Image> right_;
};
