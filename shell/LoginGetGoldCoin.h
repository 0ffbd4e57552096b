#pragma once
// LoginGetGoldCoin: on a farm scene, the first log-in of the day (the downloaded member record's
// IsFirstTime), once per run: refills the per-device daily budgets, opens the free-gold panel
// and tells the analytics service.
#include "engine/core/Component.h"

class LoginGetGoldCoin : public engine::Component {
public:
    static constexpr const char* kPanel = "ui/GetGold_forFree";
    static constexpr const char* kEvent = "今日首次登入";

protected:
    void start() override;
};
