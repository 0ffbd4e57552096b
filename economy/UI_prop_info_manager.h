#pragma once
// UI_prop_info_manager: on the child "UI_prop_info_manager" of the prop information popup
// "ui/UI_prop_info". It shows the prop's icon, name and description and, by the prop's group,
// the time left of a running timed prop (1), the count picker with its use button (2) or the
// single use button (3). The popup's buttons find the bag button again by `prop_name`.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/draw/Sprite.h"
#include "model/DateTime.h"
#include "ui/ports/UI_prop_info_managerPort.h"

namespace engine {
class Image;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

class UI_prop_info_manager : public engine::Component, public UI_prop_info_managerPort {
public:
    static void bind(engine::TypeBuilder<UI_prop_info_manager>& type);

    std::string prop_name;
    engine::Ref<engine::Text> prop_ch_name;
    engine::Ref<engine::Text> prop_desc;
    engine::Ref<engine::Text> end_time_prop_ui;
    engine::SpritePtr prop_img;  // not used
    engine::Ref<engine::Image> ui_prop_info_img;
    engine::Ref<engine::GameObject> button;
    std::int32_t get_max_count = 0;
    std::int32_t jud_x = 0;
    DateTime::Duration span{0};
    DateTime end_time;
    engine::Ref<engine::GameObject> count_op;

    std::string propName() const override { return prop_name; }
    std::string chName() const override;

    // Fills the popup for a code base; `gu` and `slot` name the running tool of a timed prop.
    void call_prop_info(const std::string& prop_code, const std::string& gu, engine::GameObject* slot) override;

    // The group of a code base: 1 timed, 2 counted, 3 one-shot, 0 none.
    static int groupOf(const std::string& codeBase);
    // The leading run of characters of two or more bytes: "催熟劑(50%)" → "催熟劑".
    static std::string shownName(const std::string& fullName);
    // "使用中：還剩47時59分59秒": total hours, then minutes and seconds, each only when 1 or more.
    static std::string timeLeft(DateTime::Duration left);

protected:
    void update() override;
    void onDestroy() override;

private:
    void showGroup();
    void describe(const std::string& fullName);
};
