#pragma once
// The server link's static state: the live link and the holders of later subsystems it fills.

namespace net {

// Back to no link and no holders (tests).
void resetStatics();

}  // namespace net
