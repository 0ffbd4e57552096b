#pragma once
// Start-up links between layers that no registration makes: where a lower layer reaches a
// higher one through a narrow interface, the game's implementation is plugged in here. Called
// once by main after registering the components, and by tests that run the linked layers.
namespace app {

// The state hub sees the window stack (its depth, and closing the top window from code).
// The shell reads the player's level from the creature's level curve and arms the
// creature-level reward through it.
void linkLayers();

}  // namespace app
