#include "ui/ui_message_manager.h"

#include "engine/GameObject.h"
#include "state/earth_sql.h"
#include "state/ports/find_nubu_bossPort.h"
#include "ui/SceneObjects.h"
#include "ui/ports/count_con_publicPort.h"
#include "ui/ports/print_EtcPort.h"
#include "ui/ports/ui_shop_managerPort.h"

namespace {

template <class T> T* named(const char* name) {
    engine::GameObject* g = engine::GameObject::find(name);
    return g ? g->getComponent<T>() : nullptr;
}

}  // namespace

void ui_message_manager::findParts() {
    if (!message_text) message_text = named<engine::Text>("message_text");
    if (!cancel_canvas) cancel_canvas = named<engine::Canvas>("cancel_canvas");
    if (!ui_Message) ui_Message = named<ui_message>("ui_message");
    if (!audio) audio = named<engine::AudioSource>("audio_shop_1");
}

void ui_message_manager::start() { findParts(); }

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
            touch_pro_mode = 0;
            break;
        case 2:
            if (ui_Shop_Manager) ui_Shop_Manager->buy_prop();
            purchaseSound();
            touch_pro_mode = 0;
            break;
        case 3:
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
                ui::setMaskEnabled(false);
            }
            break;
        default:
            break;
    }
}
