#pragma once
// The records layer's static state: the log-in temporaries and the last access token built.

namespace model {

// Back to their start-of-run values (tests).
void resetStatics();

}  // namespace model
