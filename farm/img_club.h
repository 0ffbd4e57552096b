#pragma once
// img_club: the crop and seed templates of the farm scene (on "Game_manager"), from which the
// plots and the touch controller copy their pictures. It has no behaviour of its own.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class img_club : public engine::Component {
public:
    using Templates = std::vector<engine::Ref<engine::GameObject>>;
    Templates Watermelon, Pineapple, Banana, Guava, Mango, Oranges, Tomato, Orange;
    engine::Ref<engine::GameObject> Watermalon_false, Pineapple_false_, Banana_false, Guava_false, Mango_false,
        Oranges_false, Tomato_false, Orange_false;
    engine::Ref<engine::GameObject> Watermalon_seed, Pineapple_seed_, Banana_seed, Guava_seed, Mango_seed,
        Oranges_seed, Tomato_seed, Orange_seed;
    engine::Ref<engine::GameObject> effect_seed;
    engine::Ref<engine::GameObject> particle_exe;
};
