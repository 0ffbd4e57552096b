#pragma once
// teachYou: the older practice mode on "Game_manager". Its flag `exe` is 1 in normal play and
// 0 or below while the practice runs; the plots and the farm camera read it.
#include "engine/core/Component.h"
#include "shell/ports/teachYouPort.h"

namespace engine {
template <class T> class TypeBuilder;
}

class teachYou : public engine::Component, public teachYouPort {
public:
    static void bind(engine::TypeBuilder<teachYou>& type);

    float exe_ = 1;

    float exe() const override { return exe_; }
};
