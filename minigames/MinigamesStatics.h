#pragma once
// The minigames folder's static state.

namespace minigames {

// Back to their start-of-run values (tests).
void resetStatics();

}  // namespace minigames
