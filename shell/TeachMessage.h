#pragma once
// TeachMessage: the message panel "obj/TeachPlayer/TeachMessage" of a tutorial step. It shows
// the step's text and stays open unless a card or pop-up is in front of it; touching it creates
// the step object of its number, or, when there is none, ends the tutorial. Its card keeps clear
// of the controls under it: below the field on the farm, over the stat rows on the creature stage.
// It is drawn over the windows open when it appeared (the stage the tutorial opened) and under
// the screen mask while a window opened after it is open.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class TeachProPort;
class ui_message;
namespace engine {
template <class T> class TypeBuilder;
class Text;
}  // namespace engine

class TeachMessage : public engine::Component {
public:
    static void bind(engine::TypeBuilder<TeachMessage>& type);

    static constexpr const char* kResource = "obj/TeachPlayer/TeachMessage";
    static constexpr const char* kStepPrefix = "obj/TeachPlayer/Teachobj";
    // The step whose message continues as `kSkipTo` when the exchange steps are left out.
    static constexpr std::int32_t kSkipFrom = 9;
    static constexpr std::int32_t kSkipTo = 12;
    // The card's height on the screen: on the farm between the field and the seed or prop bar
    // that opens along the bottom, and, while the creature stage is open, over its upper stat
    // rows, the one part of the stage without a control.
    static constexpr float kFarmY = -410;
    static constexpr float kStageY = -140;

    std::int32_t Step = 0;
    std::string ShowText;
    engine::Ref<engine::Text> message_text;
    bool cancel = false;
    engine::Ref<engine::GameObject> cancel_canvas;
    engine::Ref<ui_message> ui_Message;
    std::int32_t touch_pro_mode = 0;
    engine::Ref<engine::GameObject> ui_Shop_Manager;
    engine::Ref<engine::GameObject> audio;
    bool ok = false;
    bool testBool = false;

    void touch_pro();
    void call_message();

    // The hub's way of showing a step's message: a new panel under the canvas.
    static TeachProPort& port();

protected:
    void start() override;
    void update() override;

private:
    // The exchange steps are left out on the iPhone, in a test build and without the hidden
    // features.
    bool skipsExchange() const;
    void place(ui_message& panel) const;
    // Under the screen mask while a window opened after the message is open.
    void layer();

    std::vector<engine::Ref<engine::GameObject>> openBefore_;
    int order_ = 0;
};
