#pragma once
// ui_coin_manager (on a child of the panel "ui/UI_coin"): gold coins for farm coins, 13 a
// coin. The count is set with + and − (a tap steps once, a press held past a second repeats)
// or typed, never above the gold owned; the exchange needs the consent box ticked, works from
// the balances as they are at that moment, asks the server for the same exchange, bursts
// coins toward the counter and closes the panel. While the purchase panel is open it rolls that panel's
// farm coins up to the new balance.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class InputField;
class Text;
class Toggle;
template <class T> class TypeBuilder;
}  // namespace engine
class InputField_V001_public;
class lerp_move_ani_public;
class ui_message;
class ui_message_manager;
class ui_shop_manager;

class ui_coin_manager : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ui_coin_manager>& type);

    engine::Ref<engine::Toggle> Toggle_coin;
    engine::Ref<ui_message> but_ani;
    std::int32_t gold_coin = 0;
    std::int32_t farm_coin = 0;
    engine::Ref<engine::Text> gold_coin_text;
    engine::Ref<engine::Text> farm_coin_text;
    engine::Ref<engine::Text> ui_coin_gold_text;
    engine::Ref<engine::Text> ui_coin_farm_text;
    engine::Ref<engine::Text> message_text;
    engine::Ref<engine::Text> coin_you_have;
    engine::Ref<lerp_move_ani_public> lerp_Move;
    engine::Ref<ui_message_manager> ui_Error;
    engine::Ref<engine::GameObject> farm_coin_obj;
    engine::Vector3 o_farm_coin;
    engine::Ref<ui_shop_manager> Shop_Manager;
    float down_time = 0;
    engine::Ref<engine::InputField> coin_count;
    engine::Ref<InputField_V001_public> GetInputField_V001;
    float add_speed = 0;
    bool add_butt = false;
    bool reduce_but = false;
    std::int32_t change_farm = 0;
    bool st_update = false;
    std::int32_t old_farm_coin = 0;

    void add_down_but();
    void add_up_but();
    void red_down_but();
    void red_up_but();
    void ValueEditEnd();
    void check_Toggle();
    void return_game();
    void update_ui_coin();
    void Calculation(std::int32_t x);

protected:
    void awake() override;
    void update() override;

private:
    std::int32_t count() const;
    void setCount(std::int32_t c);
    void step(std::int32_t by);
    void chage_to_farm();
    void ins_coin();
    void add_but();
    void update_ui_farm_coin();
    void closePanel();
};
