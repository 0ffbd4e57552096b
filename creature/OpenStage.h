#pragma once
// The creature stage opened from elsewhere than a tap on the farm creature (the death notices,
// the head button): through the farm creature's own opener, so that its farm sprite goes too.
#include "creature/s_elf_touch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace creature {

inline void openStage() {
    engine::GameObject* creature = engine::GameObject::find("s_elf");
    if (auto* touch = creature ? creature->getComponent<s_elf_touch>() : nullptr) {
        touch->s_elf_touch__();
        return;
    }
    engine::Log::error("creature stage: no farm creature \"s_elf\" to open it from");
}

inline bool stageOpen() { return engine::GameObject::find("find_nubuV2(Clone)") != nullptr; }

}  // namespace creature
