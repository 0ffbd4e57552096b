#pragma once
// The creature's static state: the stage controller created last.

namespace creature {

// Back to their start-of-run values (tests).
void resetStatics();

}  // namespace creature
