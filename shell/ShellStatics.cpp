/*
 * Puts static state of several shell types back, through their own reset functions or by direct
 * assignment.
 */
#include "shell/ShellStatics.h"

#include "shell/GetGoldCoinCheck.h"
#include "shell/TestCode.h"
#include "shell/battle_goble_value.h"
#include "shell/m_FrieBase.h"
#include "shell/print_Etc.h"
#include "shell/sqlite_V6.h"

namespace shell {

// Instances are not touched: a live SomeTest writes NotianCode again at its next update.
void resetStatics() {
    print_Etc::reset();
    battle_goble_value::reset();
    sqlite_V6::resetStatics();
    GetGoldCoinCheck::AlreadyGetGoldCoin = false;
    FrieBase_Ins::Isinit = false;
#if NURUFARM_DEVELOPER
    TestCode::NotianCode.clear();
#endif
}

}  // namespace shell
