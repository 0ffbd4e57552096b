#pragma once
// sickle_print: on the sickle button. While any plot is ripe, withering or withered the
// harvest tray "sickle_club" is kept out (its flag "go"); letting go of the sickle pulls it
// in, and the next frame brings it out again while such a plot remains.
#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

class sickle_print : public engine::Component {
public:
    static void bind(engine::TypeBuilder<sickle_print>& type);

    sickle_print();

    engine::Ref<engine::Animator> ani;
    // Slots 1 … 9: the plots "earth_1" … "earth_9".
    std::vector<engine::Ref<engine::GameObject>> objs;
    std::int32_t crop = 0;

    // Finds the plots again (after the field was replaced).
    void update_earth_obj();

protected:
    void start() override;
    void update() override;
};
