#pragma once
// ui_notian_manager: the plot pager ("ui/ui_notian_"): one page per planted plot, opened at
// the touched plot, turned by swiping, with a small map of the nine plots marking the page's
// plot and arrows toward the neighbouring pages.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/draw/Color.h"
#include "engine/draw/SpriteRenderer.h"

namespace engine {
template <class T> class TypeBuilder;
}

class ui_notian_manager : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ui_notian_manager>& type);

    static constexpr float kPageWidth = 287.5f;

    std::vector<std::int32_t> code;
    std::int32_t now_code = 0;
    engine::Ref<engine::GameObject> pos;
    engine::Color chose_color;
    engine::Color o_color;
    float target_pos_x = 0;
    float move_range = 0;
    engine::Ref<engine::GameObject> ui_notian;
    engine::Ref<engine::SpriteRenderer> right;
    engine::Ref<engine::SpriteRenderer> left;
    float o_x = 0;
    bool free_move = true;

    void desss();
    // 0 = next page, 1 = previous page, other = only refresh the arrows.
    void change_target(int mode);
    void Drag() {}

protected:
    void start() override;
    void update() override;

private:
    void swipe();
    void paintMap();
};
