#pragma once
// The economy's static state: the grocery's stage action and need, the creature-skin catalogue,
// the temple's sticks.

namespace economy {

// Back to their start-of-run values (tests).
void resetStatics();

}  // namespace economy
