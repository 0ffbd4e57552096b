/*
 * Shows one tutorial step as a message and moves on when it is confirmed. The port creates the
 * panel and fills in the step and text, which start() then displays. While it is open, update()
 * keeps its position, drawing order and touch state right. Confirming creates the object of the
 * current step number, or marks the tutorial finished if there is none, and removes the panel.
 */
#include "shell/TeachMessage.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "net/QelPhoton_Manager.h"
#include "platform/services/Services.h"
#include "shell/ports/TeachProPort.h"
#include "shell/print_Etc.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "ui/SceneObjects.h"
#include "ui/save_last_ui.h"
#include "ui/ui_message.h"

namespace {

// Lets code that knows only TeachProPort open the message panel.
struct ShowMessage : TeachProPort {
    void TeachPro(std::int32_t step, const std::string& text) override {
        engine::GameObject* panel = earth_sql::InsUI(TeachMessage::kResource, false);
        auto* message = panel ? panel->getComponent<TeachMessage>() : nullptr;
        if (!message) {
            engine::Log::error("tutorial: no message panel ", TeachMessage::kResource);
            return;
        }
        // Both values must be in place before start() runs, since it copies the text into the
        // label once.
        message->Step = step;
        message->ShowText = text;
    }
};

Member_DataInfo& member() {
    QelPhoton_Manager* link = QelPhoton_Manager::instance();
    return link ? link->CurrentMemberData : HubContext::member();
}

// Cards and pop-ups the message waits behind; the belly-full notice takes the card's place.
bool somethingInFront() {
    // Instantiated objects are matched by exact name, "(Clone)" included, so renaming one of these
    // panels stops the message from waiting for it.
    for (const char* name :
         {"UI_NewNubuTip(Clone)", "GetGold_forFree(Clone)", "Mission_Ver001(Clone)", "UI_BellyOverSize(Clone)"})
        if (engine::GameObject::find(name)) return true;
    return false;
}

}  // namespace

// One shared instance, built on the first call and kept until the program ends, so the reference
// stays valid. It holds no state between calls.
TeachProPort& TeachMessage::port() {
    static ShowMessage show;
    return show;
}

void TeachMessage::start() {
    if (engine::Text* text = message_text.get()) text->text = ShowText;
    // The windows open at this moment are the baseline against which layer() recognises later
    // ones; empty entries are skipped.
    for (const auto& window : save_last_ui::last_ui)
        if (window) openBefore_.push_back(window);
    // The canvas's own order is remembered so that layer() can return to it.
    if (auto* canvas = getComponent<engine::Canvas>()) order_ = canvas->sortingOrder;
    call_message();
}

// With windows A and B open at start, opening C puts the message just below kIdleMaskOrder; once C
// leaves the list, the original order returns.
void TeachMessage::layer() {
    auto* canvas = getComponent<engine::Canvas>();
    if (!canvas) return;
    bool later = false;
    for (const auto& window : save_last_ui::last_ui)
        if (window && std::find(openBefore_.begin(), openBefore_.end(), window) == openBefore_.end()) later = true;
    canvas->sortingOrder = later ? ui::kIdleMaskOrder - 1 : order_;
}

void TeachMessage::update() {
    // Searched for on each update until found, so the canvas may appear after this panel does.
    if (!cancel_canvas.get())
        if (engine::GameObject* found = engine::GameObject::find("cancel_canvas")) cancel_canvas = found;
    if (engine::GameObject* canvas = cancel_canvas.get(); canvas && canvas->activeSelf() != cancel)
        canvas->setActive(cancel);
    layer();
    ui_message* panel = ui_Message.get();
    if (!panel) return;
    place(*panel);
    // Something in front forces touch off even when ok is set. With nothing in front, touch is
    // forced on only while ok is false; once ok is true, a change made by call_message() lasts.
    if (somethingInFront())
        panel->touch = false;
    else if (!ok)
        panel->touch = true;
}

// Flips the state instead of setting it, so two calls cancel out.
void TeachMessage::call_message() {
    if (ui_message* panel = ui_Message.get()) panel->touch = !panel->touch;
}

void TeachMessage::place(ui_message& panel) const {
    auto* rect = dynamic_cast<engine::RectTransform*>(panel.transform());
    if (!rect) return;
    const float y = engine::GameObject::find("find_nubuV2(Clone)") ? kStageY : kFarmY;
    // The exact comparison works because y is one of two constants that this method itself
    // assigns; it avoids setting the position again on each update. The x position is kept.
    if (rect->anchoredPosition().y != y) rect->setAnchoredPosition({rect->anchoredPosition().x, y});
}

// One condition is enough: an iPhone, the test switch, or a member flag of 0.
bool TeachMessage::skipsExchange() const {
    return platform::Services::current().device.platformKind() == platform::PlatformKind::IPhone || testBool ||
           member().mbr_gift2_order2 == 0;
}

void TeachMessage::touch_pro() {
    if (Step == kSkipFrom && skipsExchange()) {
        Step = kSkipTo;
        // The hub keeps its own step count, so it advances by the same difference; otherwise the
        // two would drift apart by the skipped steps.
        if (engine::GameObject* manager = engine::GameObject::find("Game_manager"))
            if (auto* hub = manager->getComponent<print_Etc>()) hub->Step += kSkipTo - kSkipFrom;
    }
    const std::string resource = kStepPrefix + std::to_string(Step);
    // Loading also serves as the test for a further step: for Step 3 the name is the prefix
    // followed by "3".
    if (engine::Resources::load<engine::Prefab>(resource)) {
        earth_sql::InsUI(resource);
    } else {
        // No step object of this number: the tutorial is over.
        member().mbr_new_player = 1;
        engine::Log::info("tutorial: finished");
        // With a link, member() returned the link's own record, so this write includes the mark
        // just set. Without one, the mark stays in the hub's record and nothing is sent.
        if (QelPhoton_Manager* link = QelPhoton_Manager::instance()) link->WriteMemberData();
    }
    // Reached whether a step object was created or the tutorial ended, so the message closes
    // either way.
    engine::destroy(gameObject());
}

void TeachMessage::bind(engine::TypeBuilder<TeachMessage>& type) {
    type.field("Step", &TeachMessage::Step)
        .field("ShowText", &TeachMessage::ShowText)
        .field("message_text", &TeachMessage::message_text)
        .field("cancel", &TeachMessage::cancel)
        .field("cancel_canvas", &TeachMessage::cancel_canvas)
        .field("ui_Message", &TeachMessage::ui_Message)
        .field("touch_pro_mode", &TeachMessage::touch_pro_mode)
        .field("ui_Shop_Manager", &TeachMessage::ui_Shop_Manager)
        .field("audio", &TeachMessage::audio)
        .field("ok", &TeachMessage::ok)
        .field("testBool", &TeachMessage::testBool)
        .method("touch_pro", &TeachMessage::touch_pro)
        .method("call_message", &TeachMessage::call_message);
}
