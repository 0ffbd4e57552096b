#pragma once
// ui_notian_info: the older full plot panel "UI_notian_info" of the practice tutorial: nine
// fixed pages, one per plot of "earth", that slide in while `go` is set and turn by swiping.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "shell/ports/ui_notian_infoPort.h"

namespace engine {
template <class T> class TypeBuilder;
}

class ui_notian_info : public engine::Component, public ui_notian_infoPort {
public:
    static void bind(engine::TypeBuilder<ui_notian_info>& type);

    float back_time = 0;
    bool is_open() const override { return go; }
    float speed_ups() const override { return back_time; }
    void set_speed_ups(float value) override { back_time = value; }
    engine::Vector3 original_pos;
    engine::Vector3 target_pos;
    bool go = false;
    bool free_move = false;
    float X_up = 0;
    engine::Ref<engine::Animator> ani;
    engine::Ref<engine::GameObject> earth;
    float time = 0;
    engine::Ref<engine::AudioSource> open;
    engine::Ref<engine::AudioSource> close;
    float moveto_x = 0;
    float move_range = 0;

    void back();
    void crop_obj_forUI();
    // The pages' texts from the nine plots.
    void refresh();
    // The Chinese name of four seed codes; empty for any other.
    static void name_choose(const std::string& code, std::string& name);

protected:
    void start() override;
    void update() override;

private:
    void swipe();
    void setFlag(bool on);
};
