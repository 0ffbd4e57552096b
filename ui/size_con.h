#pragma once
// size_con: a scale spring. Others make it jump by multiplying its scale; it springs back to
// its start scale (cut to MaxSize × at once when asked) and keeps its x proportional.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
}

class size_con : public engine::Component {
public:
    static void bind(engine::TypeBuilder<size_con>& type);

    engine::Vector3 o_size;
    engine::Vector3 o_pos;
    engine::Vector3 Max_Size;
    float SizeBackSpeed = 0.3f;
    float MaxSize = 0;
    bool Pos_Set = true;
    bool MaxSize_Set = false;

    void PosSet();

protected:
    void start() override;
    void update() override;
};
