#pragma once
// CLoseBut_POSset: a close button whose x follows the screen shape (x × 1.77 / ratio).
#include "engine/core/Component.h"

class CLoseBut_POSset : public engine::Component {
protected:
    void start() override;
};
