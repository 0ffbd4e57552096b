#pragma once
// The engine's static state: input, pointer events, the screen, the default font, the sprite
// loader, the sorting layers, and the core's (the log and the generator used while no engine runs).

namespace engine {

// All of it back to its start-of-run values (tests). The object handles' table and the
// libraries' one-time set-ups stay: handles must never be reused, and the libraries stay ready.
void resetStatics();

}  // namespace engine
