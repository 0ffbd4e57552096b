#include "shell/m_FrieBase.h"

#include "platform/services/Services.h"

void m_FrieBase::start() {
    if (FrieBase_Ins::Isinit) return;
    platform::Services::current().analytics.checkDependencies([](bool available) {
        if (available) FrieBase_Ins::Isinit = true;
    });
}
