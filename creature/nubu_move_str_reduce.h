#pragma once
// nubu_move_str_reduce: the creature's walking cost. It adds up the distance its object moves
// in steps longer than 0.13 a frame and charges a small effort for every 100 units. The
// first frame only takes the starting place.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
}

class nubu_move_str_reduce : public engine::Component {
public:
    static void bind(engine::TypeBuilder<nubu_move_str_reduce>& type);

    engine::Vector3 now_pos;
    engine::Vector3 o_pos;
    bool next = false;
    float total_move = 0;

protected:
    void update() override;

private:
    bool placed_ = false;
};
