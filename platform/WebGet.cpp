/*
 * Completes an awaited GET once its request has a response.
 */
#include "platform/WebGet.h"

namespace platform {

bool WebGet::poll() {
    if (isDone()) return true;
    if (!request_.poll()) return false;
    complete();
    return true;
}

}  // namespace platform
