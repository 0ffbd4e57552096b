#pragma once
// teachYou: the older practice mode on "Game_manager". Its flag `exe` is 1 in normal play and
// 0 or below while the practice runs; the plots and the farm camera read it. `teachyou_open`
// starts a practice on cleared plots, `teach_pro` guides it with hands and texts each frame
// while it runs, and `finish_but` (the finish image's control) ends it and reloads the plots.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "shell/ports/teachYouPort.h"

namespace engine {
template <class T> class TypeBuilder;
class Animator;
}  // namespace engine

class teachYou : public engine::Component, public teachYouPort {
public:
    static void bind(engine::TypeBuilder<teachYou>& type);

    float exe_ = 1;

    // The hint hands and the pictures that show them.
    engine::Ref<engine::GameObject> ui_hand_1, ui_hand_2, ui_hand_3, ui_hand_4, ui_hand_5, ui_hand_6_3;
    engine::Ref<engine::GameObject> h1_sprite, h2_sprite, h3_sprite, h4_sprite, h5_sprite, h6_3_sprite;
    engine::Ref<engine::GameObject> teachyou_mask;
    engine::Ref<engine::GameObject> teach_you_block_club, teach_you_block, teach_you_block_notian;
    engine::Ref<engine::GameObject> text_img;
    // Texts 1 to 7 of the guide, in order.
    std::vector<engine::Ref<engine::GameObject>> teach_you_text;
    engine::Ref<engine::GameObject> g_camera;
    engine::Ref<engine::GameObject> finish_img;
    // The object of the farm camera controller.
    engine::Ref<engine::GameObject> GetMove;
    engine::Ref<engine::GameObject> ui_seed;
    engine::Ref<engine::GameObject> g_ui_notian_info;

    bool setani = false;
    bool teach_op = false;
    // The plot panel's place is noted (before the swipe) / the swipe was seen.
    bool set_pos = false;
    bool set_exit = false;
    bool finish = false;
    engine::Vector3 t_pos;
    engine::Vector3 camera_o;
    engine::Vector2 text_img_o;

    float exe() const override { return exe_; }

    void teachyou_open();
    void teach_pro();
    void finish_but();

    // Camera depths of the guide: hint 1 below the first, nothing guided at or below the second.
    static constexpr float kFarDepth = -37;
    static constexpr float kGuideDepth = -19;

protected:
    void start() override;
    void update() override;

private:
    engine::GameObject* text(int number) const;
    void showText(int number, bool shown) const;
    static engine::Animator* animatorAbove(engine::GameObject* object);
    static engine::Animator* animatorOn(const char* name);
    bool seedBarOpen() const;
    void ripenCrops();
    void endGuide();
};
