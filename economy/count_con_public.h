#pragma once
// count_con_public (on "shop_add" of the purchase panel): plus and minus of the purchase count.
// A tap steps once on release; held longer than a second it steps every 0.03 s. The count stops
// at what the coins pay for, with "錢幣不夠"; further steps wait until that message is confirmed.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/ports/count_con_publicPort.h"

namespace engine {
class InputField;
template <class T> class TypeBuilder;
}  // namespace engine
class ui_shop_manager;
class ui_message_manager;

class count_con_public : public engine::Component, public count_con_publicPort {
public:
    static void bind(engine::TypeBuilder<count_con_public>& type);

    bool add_go = false;
    bool reduce_go = false;
    float down_time = 0;
    float time = 0;
    std::int32_t max_count = 100;
    engine::Ref<engine::InputField> con_text;
    engine::Ref<ui_shop_manager> shop_Manager;
    engine::Ref<ui_message_manager> ui_Message_Manager;
    bool messge = false;

    void fruit_add_down();
    void fruit_add_up();
    void fruit_reduce_down();
    void fruit_reduce_up();
    void count_judge(int i);

    void setMessge(bool shown) override { messge = shown; }

protected:
    void start() override;
    void update() override;
};
