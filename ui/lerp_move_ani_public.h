#pragma once
// lerp_move_ani_public: the sliding window of nearly every panel. It eases each frame between
// a closed and an open position (local, world or anchored). Windows that slide in local
// coordinates take part in the open-window stack (save_last_ui): pushed on their first open
// frame, they slide the window below away (or replace it when it is their twin) and switch
// the screen mask on one frame later; closing pops them and brings the window below back.
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "state/ports/lerp_move_ani_publicPort.h"

namespace engine {
template <class T> class TypeBuilder;
}

class lerp_move_ani_public : public engine::Component, public lerp_move_ani_publicPort {
public:
    static void bind(engine::TypeBuilder<lerp_move_ani_public>& type);

    enum class MoveMode { LocalPos = 0, WoldPos = 1, RectPos = 2 };

    engine::Vector3 o_localpos;
    engine::Vector3 t_localpos;
    engine::Vector3 o_w_pos;
    engine::Vector3 t_w_pos;
    engine::Ref<engine::GameObject> move_obj;
    bool go_move = false;
    MoveMode GetMode = MoveMode::LocalPos;
    float speed = 0;
    bool set_return_ok = false;
    bool NotOpenAutoMoveJudge = false;
    engine::Ref<engine::RectTransform> Rect;

    void set_go_move() override;
    engine::Vector3 closedLocalPosition() const override { return o_localpos; }

    void UI_lv_judge();
    void UI_lv_judge_Fix();
    void prop_lv_judge();
    void CloseButPro();
    void add_goDie();
    void closeMassk();
    void audio_open();
    void audio_close();
    void map_button();
    void find_nubu_button();

protected:
    void start() override;
    void update() override;

private:
    void push();
    // The object that slides (move_obj, else its own).
    engine::Transform* moved() const;
    engine::Routine block_messk();
    engine::Routine doubleCheck();
};
