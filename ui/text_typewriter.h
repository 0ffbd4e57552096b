#pragma once
// text_typewriter: the shared typing routine (one character every 0.05 s) with its global stop
// request: the routine that next sees `breakk` clears it and ends where it is.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class text_typewriter {
public:
    text_typewriter() = delete;

    static bool breakk;

    // Start it with the owning component's startRoutine().
    static engine::Routine text_typewrite(std::string n, engine::Ref<engine::Text> control);
};
