#pragma once
// The engine core's static state: the log, the generator used while no engine runs and the
// target frame rate.

namespace engine {

// All back to their start-of-run values (tests of the layers that link the core alone).
void resetCoreStatics();

}  // namespace engine
