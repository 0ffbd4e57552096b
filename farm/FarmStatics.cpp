/*
 * Puts static members of five farm classes back to fixed starting values in one call, so state
 * left by one run does not reach the next.
 */
#include "farm/FarmStatics.h"

#include "farm/FarmCamera.h"
#include "farm/LoadInti.h"
#include "farm/ToolInfo.h"
#include "farm/background_judge.h"
#include "farm/get_map_name.h"

namespace farm {

void resetStatics() {
    ToolInfo::reset();
    LoadInti::reset();
    get_map_name::Map_code.clear();
    background_judge::ChangeTime_m = DateTime();
    background_judge::ChangeTime_n = DateTime();
    FarmCamera::MoveEnable = true;
}

}  // namespace farm
