#pragma once
// save_last_ui: the game-wide stack of open sliding windows (bottom first) and its depth.
// Depth 0 means no modal window. The depth and the list are reset together (log-out, map
// loads, battle start, map change) through reset(), and every access by depth is
// bounds-checked and skips destroyed windows, so the two cannot drift into a bad index.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "state/ports/save_last_uiPort.h"

class lerp_move_ani_public;

class save_last_ui {
public:
    save_last_ui() = delete;

    static std::vector<engine::Ref<engine::GameObject>> last_ui;
    static std::int32_t lv;

    // Depth 0 and an empty list.
    static void reset();
    // The live window at `index` (nullptr when out of range or destroyed).
    static engine::GameObject* window(int index);
    // Its sliding-window component (nullptr as above or when it has none).
    static lerp_move_ani_public* slider(int index);
    // Removes the entry at `index` when it is in range.
    static void removeAt(int index);

    // What the state hub sees of the stack.
    static save_last_uiPort& port();
};
