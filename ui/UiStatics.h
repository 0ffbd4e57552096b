#pragma once
// The interface toolkit's static state: the window stack, the scene sound manager, the
// typewriter's stop request and the village's screen-mask switches.

namespace ui {

// Back to their start-of-run values (tests).
void resetStatics();

}  // namespace ui
