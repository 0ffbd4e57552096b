#pragma once
// prop_get: on "gift_manager" of the daily gift capsule. It makes the capsule's prize pop-up
// "ui/prop_get" (hidden until a prize is drawn) and, once the prize is taken, closes the pop-up
// and the daily gift panel a second later.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/ports/prop_getPort.h"

namespace engine {
template <class T> class TypeBuilder;
}

class prop_get : public engine::Component, public prop_getPort {
public:
    static void bind(engine::TypeBuilder<prop_get>& type);

    engine::Ref<engine::GameObject> prop_get_obj;
    float time = 0;    // engine seconds when the pop-ups close
    bool ok_ = false;  // the prize has been taken ("ok" in data; the port reads it as ok())
    engine::Ref<engine::GameObject> everyday_gift_Fix;

    // prop_getPort
    bool ok() const override { return ok_; }
    void setOk(bool taken) override { ok_ = taken; }
    void setTime(float closeAt) override { time = closeAt; }
    void des() override;

protected:
    void start() override;

private:
    engine::Routine closing();
};
