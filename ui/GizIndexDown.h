#pragma once
// GizIndexDown: an authoring mark that hides itself in the village scene "NuTribe".
#include "engine/core/Component.h"

class GizIndexDown : public engine::Component {
protected:
    void start() override;
};
