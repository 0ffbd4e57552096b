#pragma once
// drop_crop: the fruit the pest carries off in the battle, on the battle field "NOTIAN_V3".
// Each drop_croppppp (an event of the field's "get_fruit" animation) counts one fruit more on
// "finish_fruit", sends a fruit picture flying off with a fading loss label beside it, and
// adds the fruit to the defended plot's bug loss, which the hub copies into the farm's row.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/draw/Sprite.h"

namespace engine {
template <class T> class TypeBuilder;
class Text;
}  // namespace engine
class battlt_game_manager;

class drop_crop : public engine::Component {
public:
    static void bind(engine::TypeBuilder<drop_crop>& type);

    static constexpr int kSortingOrder = 30;

    engine::SpritePtr text_sp;
    std::string crop_name;
    float up = 0;
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::GameObject> text_obj;
    engine::Ref<battlt_game_manager> game_Manager;
    engine::Ref<engine::Text> finish_fruit;
    std::int32_t drop_time = 0;
    std::int32_t what_crop = 0;

    void drop_croppppp();

protected:
    void start() override;
    void update() override;
};
