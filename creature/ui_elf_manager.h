#pragma once
// ui_elf_manager (on "UI_elf_manager" of the first status panel "ui/UI_elf"): the creature's
// six gauges, the belly line, the kind's style word and a strip of the belly's fruit; its
// buttons open the first stage layout and the first feeding panel.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "state/ports/ui_elf_managerPort.h"

namespace engine {
class GameObject;
class Image;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

class ui_elf_manager : public engine::Component, public ui_elf_managerPort {
public:
    static void bind(engine::TypeBuilder<ui_elf_manager>& type);

    engine::Ref<engine::GameObject> father;
    engine::Ref<engine::GameObject> ui_fruit_o;
    engine::Ref<engine::GameObject> UI_elf_fruit;
    engine::Vector3 UI_elf_fruit_o;
    // The fruit strip's scroll limits, set when the hub fills it.
    float mix_x = 0, max_x = 0;
    engine::Ref<engine::GameObject> first, last;
    std::int32_t hp = 0, mp = 0, str = 0, water = 0, muck = 0, belly_size = 0;
    float vit = 0;
    std::string style;
    engine::Ref<engine::Image> ui_elf_come_true_img;
    engine::Ref<engine::Text> ui_elf_come_true_text;

    void update_elf_info() override;
    void ui_elf_go();
    void pos_initial() override;
    // The fruit in the belly store (living rows only).
    static std::int32_t LoadFruitCount();
    void ui_elf_drag();
    void button_turn_on();
    void call_nubu();
    void come_eat();

    // ui_elf_managerPort
    engine::GameObject* fruitItem() override { return ui_fruit_o.get(); }
    engine::GameObject* fruitStrip() override { return UI_elf_fruit.get(); }
    void stripLimits(float mixX, engine::GameObject* firstItem, float maxX, engine::GameObject* lastItem) override;

protected:
    void awake() override;

private:
    void gauge(const char* bar, const char* text, float value);
};
