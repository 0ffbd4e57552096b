#pragma once
// RunRun3.BananaMeteor: a meteor of the runner's meteor power-up. It falls along `MoveDirect`
// spinning, and breaks on its first trigger contact (picture hidden, sparks, sound); the
// object stays until its timed removal.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ContactListener2D.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace RunRun3 {

class BananaMeteor : public engine::Component, public engine::ContactListener2D {
public:
    static void bind(engine::TypeBuilder<BananaMeteor>& type);

    engine::Vector3 MoveDirect{0.3f, -1, 0};
    float speed = 0;
    float RotaSpeed = 0;

    void onTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void start() override;
    void update() override;

private:
    bool broken_ = false;
};

}  // namespace RunRun3
