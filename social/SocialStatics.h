#pragma once
// The social folder's static state.

namespace social {

// Back to their start-of-run values (tests).
void resetStatics();

}  // namespace social
