#pragma once
// RunRun3.BackGroundCreater: the runner's parallax background. Its children are the layer
// pieces; each frame a piece named "1" to "5" is placed from the distance the player has run at
// that layer's rate, and a piece whose local x has fallen below DisToDes is replaced by a copy
// one width further on, so every layer repeats.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun3 {

class BackGroundCreater : public engine::Component {
public:
    static void bind(engine::TypeBuilder<BackGroundCreater>& type);

    // The width by which a piece moves on (as the single-precision constant it is).
    static constexpr float kWidth = 11.700001f;

    std::vector<engine::Ref<engine::GameObject>> Img;
    engine::Ref<engine::GameObject> Player;
    float speed1 = 0, speed2 = 0, speed3 = 0, speed4 = 0, speed5 = 0;
    float Str = 1;
    float DisToDes = 0;
    float O_pos = 0;

    void ReStartBackGround();

protected:
    void start() override;
    void update() override;
};

}  // namespace RunRun3
