#pragma once
// call_map_button: the farm scene's map button. It opens the region-map panel "ui/map_choose"
// under "main_canvas", slides it in and lets its card strip be dragged.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Prefab;
template <class T> class TypeBuilder;
}  // namespace engine

class drag_map;
class lerp_move_ani_public;

class call_map_button : public engine::Component {
public:
    static void bind(engine::TypeBuilder<call_map_button>& type);

    void call_map_chose();

    engine::Ref<engine::GameObject> map_ui;
    engine::Ref<lerp_move_ani_public> map_ui_ani;
    engine::Ref<drag_map> drag;

protected:
    void start() override;

private:
    std::shared_ptr<const engine::Prefab> panel;
    engine::Ref<engine::GameObject> canvas;
};
