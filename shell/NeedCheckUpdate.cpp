/*
 * Splits by platform at start: Android checks the stored record and connects directly, while other
 * platforms bring the panel in and wait for a button. Both ways to connect pass through es2_check
 * first, and startConnection then hands control to the loader on the object named "load".
 */
#include "shell/NeedCheckUpdate.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "model/Es2_savelist.h"
#include "model/Guid.h"
#include "platform/services/Services.h"
#include "shell/ui_opening_loading.h"
#include "ui/button_ani_public.h"

namespace {

constexpr const char* kAppRecordFile = "player_info";

}  // namespace

void NeedCheckUpdate::start() {
    if (platform::Services::current().device.platformKind() == platform::PlatformKind::Android) {
        if (es2_check()) startConnection();
        return;
    }
    startRoutine(showPanel());
}

engine::Routine NeedCheckUpdate::showPanel() {
    co_await engine::nextFrame();
    toggle();
}

// Runs once to bring the panel in and again from ButtonPress to put it away; without a
// button_ani_public on this object it does nothing.
void NeedCheckUpdate::toggle() {
    if (auto* button = getComponent<button_ani_public>()) {
        button->o_size = {1, 1, 1};
        button->touch_pro();
    }
}

void NeedCheckUpdate::ButtonPress() {
    toggle();
    if (es2_check()) startConnection();
}

void NeedCheckUpdate::ButtonPressNo() {
    if (engine::Engine* engine = gameObject()->engine()) engine->quit();
}

bool NeedCheckUpdate::es2_check() {
    platform::SaveStore& store = platform::Services::current().saveStore;
    // With no record yet, one is written so that later calls find a file; its token is empty, so
    // the answer is false without loading it back.
    if (!store.fileExists(kAppRecordFile)) {
        Es2_savelist record;
        record.QELtoken.clear();
        record.Member_Farm_Guid = Guid::Empty().toString();
        record.save(store);
        return false;
    }
    Es2_savelist record;
    Es2_savelist::load(store, record);
    return !record.QELtoken.empty();
}

void NeedCheckUpdate::startConnection() {
    engine::GameObject* load = engine::GameObject::find("load");
    if (auto* loader = load ? load->getComponent<ui_opening_loading>() : nullptr) loader->init();
}

void NeedCheckUpdate::bind(engine::TypeBuilder<NeedCheckUpdate>& type) {
    type.method("ButtonPress", &NeedCheckUpdate::ButtonPress).method("ButtonPressNo", &NeedCheckUpdate::ButtonPressNo);
}
