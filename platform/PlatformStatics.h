#pragma once
// The device layer's static state: the installed outside services.

namespace platform {

// Back to no services installed (tests). The web and messaging libraries' one-time set-ups stay.
void resetStatics();

}  // namespace platform
