#include "app/ShiftedDeviceClock.h"

namespace app {

engine::DateTime ShiftedDeviceClock::localNow() const { return system_.localNow().addSeconds(shift_); }

}  // namespace app
