#pragma once
// fruit_touch: the touch image of a belly-fruit entry ("ui/ui_bellyFruit"): which fruit it
// stands for and how many the belly holds, the tap that selects it in the feeding tab, the
// highlight of the last tapped entry, and the drag and press that scroll its strip.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/draw/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/ports/fruit_touchPort.h"

namespace engine {
template <class T> class TypeBuilder;
}

class elf_eat_managerV2Port;
class ui_falsetotruePort;

class fruit_touch : public engine::Component, public fruit_touchPort {
public:
    static void bind(engine::TypeBuilder<fruit_touch>& type);

    std::string fruit_code;
    std::string fruitChName;
    std::int32_t count = 0;
    std::int32_t FeedValue = 0;
    // The object carrying the feeding tab, once a drag looked it up.
    engine::Ref<engine::GameObject> eat_Manager;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> text_1;
    engine::Ref<engine::Text> text_2;
    engine::Ref<engine::Text> fruit_name;
    engine::Color o_color;
    engine::Color o_color_text;
    engine::Color CH_color;
    engine::Color CH_color_text;

    void setFruitCode(const std::string& code) override { fruit_code = code; }

    void get_fruit_name();
    void color_change_v2();
    void draggg();
    void dragUI();
    void DownUI();
    void UpUI();
    // Reads the belly's count of this fruit (the last living row of the code wins).
    void maxCount();
    void highlight(bool on);

protected:
    void start() override;

private:
    // The entry (parent of this touch image), its strip and the strip's panel.
    engine::GameObject* entry() const;
    engine::GameObject* strip() const;
    engine::GameObject* panel() const;
    elf_eat_managerV2Port* feedingTab() const;
    ui_falsetotruePort* exchangeStrip() const;
    void pressStrip(bool pressed);
};
