#pragma once
// nubu_wash (the wash effect "obj/nubu_wash" under the stage panel root): ends the wash 15 s
// after it appeared, bringing the stage creature back.
#include "engine/core/Component.h"

class nubu_wash : public engine::Component {
public:
    // Engine time at which the wash ends.
    float DisPearTime = 0;

    // The creature of the stage controller beside it shows again, the heart's particles and
    // the wash sound stop, and the wash removes itself.
    void GoDispearWash();

protected:
    void start() override;
    void update() override;
};
