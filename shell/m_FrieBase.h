#pragma once
// m_FrieBase: makes sure the analytics service is ready once per run.
#include "engine/core/Component.h"

struct FrieBase_Ins {
    // The analytics service was initialised in this run.
    static inline bool Isinit = false;
};

class m_FrieBase : public engine::Component {
protected:
    void start() override;
};
