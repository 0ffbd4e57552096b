#pragma once
// use_prop: on the first child of a prop button of the bag bar (or of the creature stage's
// item bar). Pressed, it takes up a copy of the prop's icon that follows the finger and aims
// along the main camera's ray at plots and the field; released, it uses the prop where it
// was let go: the growth prop on the plot aimed at (200 px below the finger, so the finger
// does not hide it), a timed field prop or farm tool on the field, and a creature or one-shot
// prop anywhere off the interface through its information popup. Stock is always the live
// in-memory list; the count text shows it after each use.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/draw/Color.h"
#include "state/ports/use_propPort.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine
class ui_prop_manageer;

class use_prop : public engine::Component, public use_propPort {
public:
    static void bind(engine::TypeBuilder<use_prop>& type);

    static constexpr float kGrowthAimBelow = 200;  // pixels
    static constexpr float kRayLength = 100;

    engine::Ref<engine::GameObject> obj;  // the prop button
    std::string name;                     // the code base, "prop_7"
    std::string code;                     // the full code, the button's name, "prop_7_48"
    bool open_ray = false;
    bool get_hit = false;  // the last aim met the field
    std::int32_t use_target = 0;
    engine::Ref<engine::GameObject> Prop_Manageer;
    // Where the scene has no prop bar (the village): an unattached "NuTripe.UseProp" stands in.
    std::unique_ptr<engine::Component> managerPlaceholder;
    engine::Ref<engine::GameObject> colon;  // the icon copy under the finger
    engine::Ref<engine::GameObject> use_t;  // the plot the growth prop aims at
    engine::Ref<engine::GameObject> canvas_500;
    engine::Color cho_color = engine::Color::white();
    engine::Ref<engine::Text> count_text;
    engine::Ref<engine::GameObject> pos_c;

    // use_propPort
    void setUseTarget(std::int32_t target) override { use_target = target; }
    std::int32_t useTarget() const override { return use_target; }

    void touch_down();
    void Fm_touch_down();
    void touch_up();
    void Drag();
    void Down();
    void Up();

    void prop_ray_();
    // The live stock of this prop over all its records.
    std::int32_t prop_count_get() const;
    bool name_check();
    void ins_prop_ui();

    // "prop" and "1" are the first two "_"-separated parts of the code.
    static bool isGrowthProp(const std::string& code);
    // The popup opens for these code bases.
    static bool opensPopup(const std::string& codeBase);

protected:
    void start() override;
    void update() override;

private:
    ui_prop_manageer* bar() const;
    void press(int iconChild);
    engine::Vector2 aimPoint(bool lowered) const;
    void useOnPlot();
    void useFarmTool();
    void showCount();
    static void plainPlots(const engine::GameObject* except);
};
