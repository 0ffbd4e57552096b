#pragma once
// ui_message_manager: the scene's message box on "ui_message_manager". Callers write the
// text, choose the buttons and the OK action (touch_pro_mode), then call_message(). Showing a
// message always opens the box; only its buttons close it (OK runs touch_pro() first).
#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "state/ports/ui_message_managerPort.h"
#include "ui/ui_message.h"

namespace engine {
template <class T> class TypeBuilder;
}

class ui_shop_managerPort;

class ui_message_manager : public engine::Component, public ui_message_managerPort {
public:
    static void bind(engine::TypeBuilder<ui_message_manager>& type);

    engine::Ref<engine::Text> message_text;
    engine::Ref<engine::GameObject> confinm;
    bool cancel = false;
    engine::Ref<engine::Canvas> cancel_canvas;
    engine::Ref<ui_message> ui_Message;
    // 1 and 2 buy (seeds, props), 3 lets the shop's count control count again, 5 brings the
    // creature stage back after a gift order, 6 cancels the gift order with a refund once
    // the server confirms it, 7 logs out and restarts.
    std::int32_t touch_pro_mode = 0;
    // Set by the grocery shop when it starts.
    ui_shop_managerPort* ui_Shop_Manager = nullptr;
    engine::Ref<engine::AudioSource> audio;

    void call_message() override;
    // The OK button's action.
    void touch_pro();

    void setMessageText(const std::string& text) override;
    void setConfirmShown(bool shown) override;
    void setCancel(bool on) override { cancel = on; }
    void setTouchProMode(int mode) override { touch_pro_mode = mode; }
    bool isOpen() const override;

protected:
    void start() override;
    void update() override;

private:
    void findParts();
    void purchaseSound();
    void cancelGiftOrder();
};
