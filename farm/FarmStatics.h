#pragma once
// The farm's static state: the current farm's tools, the pest raids' bird tools, the map code
// the map name last read and the camera's move switch.

namespace farm {

// Back to their start-of-run values (tests).
void resetStatics();

}  // namespace farm
