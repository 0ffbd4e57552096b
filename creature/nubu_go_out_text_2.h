#pragma once
// nubu_go_out_text_2: the running outing's countdown on a notice panel ("出去找水，約1小時5分3秒回來");
// once the return has passed the panel slides away and goes 3 s later.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "model/DateTime.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine
class lerp_move_ani_public;
class nubu_go_out_manager;

class nubu_go_out_text_2 : public engine::Component {
public:
    static void bind(engine::TypeBuilder<nubu_go_out_text_2>& type);

    engine::Ref<engine::Text> text;
    engine::Ref<nubu_go_out_manager> Out_Manager;
    engine::Ref<lerp_move_ani_public> lerp_;
    bool Close = false;

    // The countdown of a trip of that kind with `left` to go (nothing of a part below 1).
    static std::string countdown(int mission, DateTime::Duration left);

protected:
    void awake() override;
    void update() override;
};
