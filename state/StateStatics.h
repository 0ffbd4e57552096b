#pragma once
// The state hub's static state below the server link: the hub's fields and lists, its
// database connections, the delayed upload, the creature's decay carry, the refund awaited,
// the planting bar's pictures and the link the rules reach.

namespace state {

// Back to their start-of-run values (tests).
void resetStatics();

}  // namespace state
