#pragma once
// sickle_obj: on the held sickle object; each frame it goes back under the finger.
#include "engine/core/Component.h"

class sickle_obj : public engine::Component {
protected:
    void update() override;
};
