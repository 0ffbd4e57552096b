#pragma once
// The hub's side of the server link: its subscription to the link's status callback, the
// reconnection it awaits and the local member record used while it holds no link.

namespace state {

// Back to their start-of-run values (tests). Runs after net::resetStatics(): this side sits
// above the link.
void resetLinkStatics();

}  // namespace state
