/*
 * Hands the reset to Services, which holds the state.
 */
#include "platform/PlatformStatics.h"

#include "platform/services/Services.h"

namespace platform {

void resetStatics() { Services::reset(); }

}  // namespace platform
