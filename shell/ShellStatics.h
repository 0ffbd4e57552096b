#pragma once
// The shell's static state: the farm-scene hub's neighbours and notice switch, what a farm
// scene hands the battle, the platform sign-in's id, the daily gold's and the analytics'
// once-per-run flags.

namespace shell {

// Back to their start-of-run values (tests).
void resetStatics();

}  // namespace shell
