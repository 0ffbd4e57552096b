/*
 * Shows the key balance and passes a button press to the lock by object and method name, so the
 * lock's class is not needed here.
 */
#include "farm/KeyTip.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MethodCall.h"
#include "engine/core/Registry.h"
#include "state/earth_sql.h"

std::int32_t KeyTip::keysLeft() {
    if (earth_sql::pubMemberSuccess.empty()) return 0;
    // Only the first record counts: 5 earned and 2 used give 3.
    const Member_Success& keys = earth_sql::pubMemberSuccess.front();
    return keys.ms_key - keys.ms_use_key;
}

void KeyTip::start() {
    // Written once, so a key spent later does not change this text.
    if (engine::Text* text = KeyCount.get()) text->text = std::to_string(keysLeft());
}

void KeyTip::PressKey() {
    if (engine::GameObject* lock = engine::GameObject::find("LockNotian(Clone)"))
        engine::sendMessage(*lock, "pressLock");
}

void KeyTip::bind(engine::TypeBuilder<KeyTip>& type) {
    type.field("KeyCount", &KeyTip::KeyCount).method("PressKey", &KeyTip::PressKey);
}
