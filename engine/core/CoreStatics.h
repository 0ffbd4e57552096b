#pragma once
// The engine core's static state: the log and the generator used while no engine runs.

namespace engine {

// Both back to their start-of-run values (tests of the layers that link the core alone).
void resetCoreStatics();

}  // namespace engine
