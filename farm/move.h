#pragma once
// move: the touch controller on the farm scene's main camera. Each frame it turns touches on
// the field into plot selection (opening the seed bar for an empty plot, the plot pager for a
// planted one) and plants seeds: by dragging a seed bag from the bar over one or more empty
// plots (completed one plot per frame after the release) or by a short tap on a bag followed
// by taps on plots. Plantings are written through the state hub.
//
// Before its touch handling each frame it moves the camera (FarmCamera); the sickle button's
// press, drag and release reach the sickle (FarmSickle) through it.
//
// Plot hits for selection use a 2D ray intersection (distance 100) from the camera through
// the touch point; plot hits for planting a 3D ray cast along the same ray. A plot's touch
// collider is its first child: tag "notian", named by the plot number.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "farm/FarmCamera.h"
#include "farm/FarmSickle.h"
#include "farm/img_club.h"
#include "shell/ports/movePort.h"

namespace engine {
template <class T> class TypeBuilder;
}

class notian_info;

class move : public engine::Component, public FarmCamera, public FarmSickle, public movePort {
public:
    static void bind(engine::TypeBuilder<move>& type);

    // Presses shorter than this arm tap planting.
    static constexpr double kTapSeconds = 0.3;

    move();

    bool take_seed = false;
    bool seed_taken() const override { return take_seed; }
    engine::Ref<engine::GameObject> seed;
    std::vector<engine::Ref<engine::GameObject>> earth;
    engine::Ref<engine::GameObject> earth_current;
    engine::Ref<engine::GameObject> watermelon_seed;
    float seed_dis = 10;
    engine::Ref<img_club> club;
    engine::Ref<engine::GameObject> seed_club;
    bool choose = false;
    engine::Ref<engine::GameObject> Hit_ob;
    engine::Ref<engine::Animator> seed_ani;
    engine::Ref<engine::GameObject> t_earth;
    engine::Ref<engine::GameObject> seed_img;
    double time_down = 0, time_up = 0;
    std::string t_SeedName;
    bool GetSeed = false;
    engine::Ref<engine::GameObject> effect_seed;

    // Seed bag events.
    void set_color(engine::GameObject* bag);
    void seed_down(const std::string& seedCode);
    void seed_up();
    // Scrolls the seed strip with a drag over the bar.
    void seed_drog();
    void X_button();
    void GoRunRun();
    void SinglePlanting();
    void SinglePlantingForPoint(engine::GameObject* plot, const std::string& seedCode);
    // Sickle button events.
    void sickle_down();
    void sickle_drag();
    void sickle_up();

    // Selection: the touch that begins on a plot collider, empty space or the field.
    void ray_hit();
    // Tap planting with the armed seed.
    void RayForPoint();
    // Seed dragging over the field.
    void seed_img_color();
    // Fills the seed strip while the bar is open, empties it once it is closed.
    void seed_judge();
    // The seed bar rule for a plot; with none, the close rule.
    void earth_info(engine::GameObject* plot);
    // A touch on empty space: the chosen plot is let go and the seed bar closes.
    void letGo();
    // Opens the plot pager at a planted plot.
    void GetInfoFromNotian(engine::GameObject* plot);
    // The shown water and fertiliser allow planting; otherwise the refusal is shown.
    bool judge_earth_info();
    // Plants one seed of that code on an empty plot (times follow at completion).
    void notian_write_sql(engine::GameObject* plot, const std::string& seedCode);
    // Starts the completion sweep over the plots.
    void notian_return(const std::vector<engine::Ref<engine::GameObject>>& plots);

protected:
    void start() override;
    void update() override;

private:
    engine::Routine save_data(std::vector<engine::Ref<engine::GameObject>> plots);
    // The times, counts and name of the plot's own seed, then the hub's row.
    void complete(notian_info& plot);
    bool touchBegan() const;
    bool rayOf(const engine::Touch& touch, engine::Vector3& origin, engine::Vector3& direction) const;
    void showSeed(bool shown);
    void bagColour(float value);
    bool barOpen() const;
    void setBar(bool open);
    // The plot whose refusal was shown during the current drag.
    engine::Ref<engine::GameObject> refused_;
};
