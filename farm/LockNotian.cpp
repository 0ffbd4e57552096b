/*
 * Checks the key balance, then either reports that no key is left or opens a yes/no box set up for
 * unlocking. No key is spent here; the mode given to the box ties its answer to the lock.
 */
#include "farm/LockNotian.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "model/Member_Success.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/ports/ui_message_managerPort.h"
#include "ui/ui_message.h"
#include "ui/ui_messageYesNo.h"

int LockNotian::keysLeft() {
    if (earth_sql::pubMemberSuccess.empty()) return 0;
    const Member_Success& keys = earth_sql::pubMemberSuccess.front();
    return keys.ms_key - keys.ms_use_key;
}

void LockNotian::pressLock() {
    // The test also covers a record with more keys used than earned: 2 minus 3 gives -1.
    if (keysLeft() <= 0) {
        if (auto* box = HubContext::portOn<ui_message_managerPort>("ui_message_manager")) {
            box->setMessageText("沒有鑰匙可以使用");
            box->setCancel(false);
            box->setTouchProMode(0);
            box->call_message();
        }
        return;
    }
    // The box gets this name below, so a second press while it is open finds it and opens no
    // other.
    if (engine::GameObject::find(kQuestionName)) return;
    engine::GameObject* question = earth_sql::InsUI("ui/ui_messageYesNo");
    if (!question) return;
    question->setName(kQuestionName);
    if (auto* yesNo = question->getComponent<ui_messageYesNo>()) {
        if (engine::Text* title = yesNo->title.get()) title->text = "使用鑰匙解鎖嗎?";
        if (engine::Text* body = yesNo->body.get()) body->text.clear();
        yesNo->whatmode = ui_messageYesNo::mode::onlockNotian;
    }
    if (auto* panel = question->getComponent<ui_message>()) panel->touch = true;
}

void LockNotian::bind(engine::TypeBuilder<LockNotian>& type) { type.method("pressLock", &LockNotian::pressLock); }
