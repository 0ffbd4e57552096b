#pragma once
// img_club: the farm scene's holder of template objects: one crop template list per fruit
// (stage pictures are always shown on element 3 of `Watermelon`, "obj_watermelon_4"; a new
// planting starts from its element 0), the fruit and seed pictures, the seed-selection marker
// and the experience particles. It has no behaviour.
//
// The holder sits beside the field (not inside it, so a field swap keeps it); current() is the
// live one of the scene.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

class img_club : public engine::Component {
public:
    static void bind(engine::TypeBuilder<img_club>& type);

    using Templates = std::vector<engine::Ref<engine::GameObject>>;
    Templates Watermelon, Pineapple, Banana, Guava, Mango, Oranges, Tomato, Orange;
    engine::Ref<engine::GameObject> Watermalon_false, Pineapple_false_, Banana_false, Guava_false, Mango_false,
        Oranges_false, Tomato_false, Orange_false;
    engine::Ref<engine::GameObject> Watermalon_seed, Pineapple_seed_, Banana_seed, Guava_seed, Mango_seed, Oranges_seed,
        Tomato_seed, Orange_seed;
    engine::Ref<engine::GameObject> effect_seed;
    engine::Ref<engine::GameObject> particle_exe;

    // The holder of the scene, null when there is none.
    static img_club* current();
    // The template list of a fruit name ("Watermelon" … "Orange"), null for another name.
    const Templates* templatesOf(const std::string& fruit) const;
    // Element `index` of a list, null when the list is shorter or the template is gone.
    static engine::GameObject* element(const Templates& list, std::size_t index);

protected:
    void awake() override;
    void onDestroy() override;
};
