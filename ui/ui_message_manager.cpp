/*
 * Resolves the message box's parts and runs the action stored in touch_pro_mode when OK calls
 * touch_pro(). Parts are searched by object name at start and again before the text is set or the
 * box is opened, so one that was missing earlier can still be found. Whether the box is open is
 * not stored here: it is the panel's touch flag, which call_message() raises, isOpen() reads and
 * nothing in this class lowers.
 */
#include "ui/ui_message_manager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "model/Enum_OrderStatus.h"
#include "net/QelPhoton_Manager.h"
#include "state/OrderCancelRefund.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "state/link/earth_sql_link.h"
#include "state/ports/find_nubu_bossPort.h"
#include "state/ports/ui_shop_managerPort.h"
#include "ui/SceneObjects.h"
#include "ui/ports/count_con_publicPort.h"
#include "ui/ports/print_EtcPort.h"

namespace {

template <class T> T* named(const char* name) {
    engine::GameObject* g = engine::GameObject::find(name);
    return g ? g->getComponent<T>() : nullptr;
}

}  // namespace

// Fills only the references that are still empty, so ones already assigned are kept. confinm is
// not searched for; until it is assigned, setConfirmShown() has no effect.
void ui_message_manager::findParts() {
    if (!message_text) message_text = named<engine::Text>("message_text");
    if (!cancel_canvas) cancel_canvas = named<engine::Canvas>("cancel_canvas");
    if (!ui_Message) ui_Message = named<ui_message>("ui_message");
    if (!audio) audio = named<engine::AudioSource>("audio_shop_1");
}

void ui_message_manager::start() { findParts(); }

// The cancel flag is applied on each update, so setCancel() shows on the next one and a direct
// setActive() on the canvas object is overwritten.
void ui_message_manager::update() {
    if (!cancel_canvas) cancel_canvas = named<engine::Canvas>("cancel_canvas");
    // The Cancel button's canvas shows with its object.
    if (engine::Canvas* c = cancel_canvas.get()) c->gameObject()->setActive(cancel);
}

void ui_message_manager::call_message() {
    findParts();
    if (ui_message* box = ui_Message.get()) box->touch = true;
}

void ui_message_manager::setMessageText(const std::string& text) {
    findParts();
    if (engine::Text* t = message_text.get()) t->text = text;
}

void ui_message_manager::setConfirmShown(bool shown) {
    if (engine::GameObject* g = confinm.get()) g->setActive(shown);
}

bool ui_message_manager::isOpen() const {
    // No search happens here, so the box counts as closed until findParts() has found the panel.
    ui_message* box = ui_Message.get();
    return box && box->touch;
}

void ui_message_manager::purchaseSound() {
    auto* hub = named<print_EtcPort>("Game_manager");
    if (hub && hub->SoundEffect())
        if (engine::AudioSource* a = audio.get()) a->play();
}

void ui_message_manager::touch_pro() {
    switch (touch_pro_mode) {
        case 1:
            if (ui_Shop_Manager) ui_Shop_Manager->buy_seed();
            purchaseSound();
            // Cleared after the purchase, so the mode ends at 0 whatever buy_seed() sets, and a
            // second OK buys nothing.
            touch_pro_mode = 0;
            break;
        case 2:
            if (ui_Shop_Manager) ui_Shop_Manager->buy_prop();
            purchaseSound();
            touch_pro_mode = 0;
            break;
        case 3:
            // Cleared before the action here and in modes 5 and 6, so a mode set while the action
            // runs is kept.
            touch_pro_mode = 0;
            if (auto* count = named<count_con_publicPort>("shop_add")) count->setMessge(false);
            break;
        case 5:
            touch_pro_mode = 0;
            ui::setMaskOrder(ui::kIdleMaskOrder);
            if (engine::GameObject* stage = earth_sql::find2.get()) {
                stage->setActive(true);
                if (auto* boss = named<find_nubu_bossPort>("find_nubu_boss")) boss->setTrigger("go");
            } else {
                ui::setMaskOrder(ui::kIdleMaskOrder);
                // With no stage to bring back, the mask is switched off as well.
                ui::setMaskEnabled(false);
            }
            break;
        case 6:
            touch_pro_mode = 0;
            cancelGiftOrder();
            break;
        case 7:
            earth_sql_link::LogOutWithPhoton();
            engine::SceneManager::loadScene("Opening");
            break;
        default:
            break;
    }
}

void ui_message_manager::cancelGiftOrder() {
    ui::closeWindow("UI_GetGift(Clone)");
    // The hub's order keeps its status until the server's answer replaces it: the refund waits
    // for that answer, not for whichever reply reaches the overlay first.
    Sys_Gift_Order cancelled = earth_sql::Gift_Order;
    cancelled.SysOrderMain.som_status = static_cast<std::int32_t>(Enum_OrderStatus::GiftOrder_3);
    // Registered under the order's gu_id before the request goes out, so that an early answer
    // finds the refund waiting.
    OrderCancelRefund::await(earth_sql::giftInfo, cancelled.SysOrderMain.gu_id);
    // The overlay comes before the request, so that a request that fails at once takes it
    // away again and says so.
    earth_sql::loading_Pro(earth_sql::LoadingMode::Sys_OrderCancel);
    // Without a link the overlay goes again at once and says so.
    HubContext::link().WriteMemberGiftOrder(cancelled);
    // With a stage present the mask is left alone here; mode 5 resets its order when it brings the
    // stage back.
    if (!earth_sql::find2) {
        ui::setMaskOrder(ui::kIdleMaskOrder);
        ui::setMaskEnabled(false);
    }
}

void ui_message_manager::bind(engine::TypeBuilder<ui_message_manager>& type) {
    type.field("message_text", &ui_message_manager::message_text)
        .field("confinm", &ui_message_manager::confinm)
        .field("cancel", &ui_message_manager::cancel)
        .field("cancel_canvas", &ui_message_manager::cancel_canvas)
        .field("ui_Message", &ui_message_manager::ui_Message)
        .field("touch_pro_mode", &ui_message_manager::touch_pro_mode)
        .field("audio", &ui_message_manager::audio)
        .method("call_message", &ui_message_manager::call_message)
        .method("touch_pro", &ui_message_manager::touch_pro);
}
