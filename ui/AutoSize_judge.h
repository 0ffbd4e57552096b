#pragma once
// AutoSize_judge: measures the screen once when its scene starts and publishes the screen
// ratio and the interface size factor (earth_sql.Aspectratio, earth_sql.AutoSize). A screen
// wider than the reference shape gets a narrower rendering resolution of that shape.
#include "engine/core/Component.h"

class AutoSize_judge : public engine::Component {
protected:
    void start() override;
};
