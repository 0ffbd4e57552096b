#pragma once
// The creature's static state: the stage controller created last and whether the star
// bonuses were counted in this run.

namespace creature {

// Back to their start-of-run values (tests).
void resetStatics();

}  // namespace creature
