#pragma once
// ui_prop_manageer: the prop bag bar at the bottom of the farm. Opening it builds the strip
// "prop_club" (the hub's prop buttons, the music item and the shop shortcut) under the sliding
// window "UI_prop"; four tabs lay the strip out (farm props, creature props, farm skins,
// creature skins), parking what the tab does not show far to the side. The strip scrolls by
// hand and springs back inside its limits; a tap that meets no collider closes the bar.
#include <cstdint>
#include <string>
#include <vector>

#include "economy/UI_Modeling.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/draw/Color.h"
#include "ui/ports/ui_prop_manageerPort.h"

class lerp_move_ani_public;
namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

class ui_prop_manageer : public engine::Component, public ui_prop_manageerPort {
public:
    static void bind(engine::TypeBuilder<ui_prop_manageer>& type);

    enum class ButtonMode { Notian = 1, Nuru = 2, Farm_Skin = 3, Mascot_Skin = 4 };

    // Where the strip puts what the shown tab does not hold.
    static constexpr float kParkX = 2000;

    engine::Ref<lerp_move_ani_public> lerp_Move;
    // The use buttons (first child of each strip item) of the current opening, in strip order.
    std::vector<engine::Ref<engine::GameObject>> prop;
    engine::Color choose_color;
    engine::Color o_color;
    engine::Color o_color_text;
    std::vector<engine::Color> s_color;
    std::vector<engine::Color> s_text_color;
    std::vector<engine::Ref<engine::GameObject>> button;
    engine::Ref<engine::GameObject> prop_shop_but;
    std::int32_t which_status = 0;
    engine::Ref<engine::GameObject> which_button;
    float max_X = 0;
    float O_X = 0;
    engine::Vector3 OLocalPos;
    engine::Ref<engine::GameObject> propUI;
    engine::Ref<engine::GameObject> headset;
    bool touch = false;
    ButtonMode NowMode = ButtonMode::Notian;
    bool Skin_Ins = false;
    bool Mascot_Skin_Ins = false;

    void open_prop() override;
    void open_prop_Mode(int mode);
    void notian_use(int use_target) override;
    void Notian_Skin();
    void Mascot__Skin();
    void des_obj() override;

    // A prop is being dragged out of the bar (set by the prop buttons on press and release).
    bool useing_tool() const override { return useingTool_; }
    void set_useing_tool(bool on) { useingTool_ = on; }
    // The bar is open (its window slides in).
    bool isOpen() const override;

    void change_color(engine::GameObject* obj);
    void color_to_o_color();
    void save_color();
    void load_color();

    void PropUIDrag();
    void propUIDown() { touch = true; }
    void propUIUp() { touch = false; }

    void touch_close();
    void propUISetPos();

protected:
    void start() override;
    void update() override;

private:
    void toggle(int mode);
    void tint(engine::GameObject* tab, const engine::Color& color, const engine::Color* caption);
    // An owned skin's item in the strip: its picture, name and count.
    // Hands an owned-skin button its skin, owned count and mode.
    static void setSkin(engine::GameObject* item, const std::string& code, std::int32_t count,
                        UI_Modeling::LoadMode mode);
    // Recounts the free copies of the tab's skin buttons.
    void countSkins();
    engine::GameObject* skinItem(const std::string& resource, int n, const std::string& picture,
                                 const std::string& title, std::int32_t count);
    // A strip item at its place in the strip (local position).
    static void place(engine::GameObject* item, engine::Vector3 at);

    bool useingTool_ = false;
};
