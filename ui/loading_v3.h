#pragma once
// loading_v3: the loading overlay ("ui/loading_v3", tagged "Loading" so the mask watchdog
// leaves the mask on while it shows). Its spinner's particles draw in the shared sorting
// space and are lifted above the mask canvas by whoever raises the mask.
#include "engine/core/Component.h"
#include "state/ports/loading_v3Port.h"

class loading_v3 : public engine::Component, public loading_v3Port {
public:
    void setParticleSortingOrder(int order) override;
};
