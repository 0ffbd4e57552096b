/*
 * Offers one shared holder of fruit object lists to the rest of the program. awake() makes an
 * instance the current one and onDestroy() withdraws it, so current() is null while none is
 * registered. templatesOf() picks a list by fruit name and element() reads one entry from it.
 */
#include "farm/img_club.h"

#include "engine/core/Registry.h"

namespace {

// A static inside a function is built on first use, so it doesn't depend on the initialisation
// order of other globals.
engine::Ref<img_club>& live() {
    static engine::Ref<img_club> holder;
    return holder;
}

}  // namespace

img_club* img_club::current() { return live().get(); }

void img_club::awake() { live() = this; }

void img_club::onDestroy() {
    // If a newer instance has already registered itself, destroying the older one must not clear
    // that entry.
    if (live().get() == this) live().reset();
}

// Names match exactly, including case, and "Oranges" and "Orange" are two different lists. The
// pointer leads into this component, so it must not be kept beyond the component's life.
const img_club::Templates* img_club::templatesOf(const std::string& fruit) const {
    if (fruit == "Watermelon") return &Watermelon;
    if (fruit == "Pineapple") return &Pineapple;
    if (fruit == "Banana") return &Banana;
    if (fruit == "Guava") return &Guava;
    if (fruit == "Mango") return &Mango;
    if (fruit == "Oranges") return &Oranges;
    if (fruit == "Tomato") return &Tomato;
    if (fruit == "Orange") return &Orange;
    return nullptr;
}

engine::GameObject* img_club::element(const Templates& list, std::size_t index) {
    // An index past the end gives null instead of reading outside the list.
    return index < list.size() ? list[index].get() : nullptr;
}

void img_club::bind(engine::TypeBuilder<img_club>& type) {
    type.field("Watermelon", &img_club::Watermelon)
        .field("Pineapple", &img_club::Pineapple)
        .field("Banana", &img_club::Banana)
        .field("Guava", &img_club::Guava)
        .field("Mango", &img_club::Mango)
        .field("Oranges", &img_club::Oranges)
        .field("Tomato", &img_club::Tomato)
        .field("Orange", &img_club::Orange)
        .field("Watermalon_false", &img_club::Watermalon_false)
        .field("Pineapple_false_", &img_club::Pineapple_false_)
        .field("Banana_false", &img_club::Banana_false)
        .field("Guava_false", &img_club::Guava_false)
        .field("Mango_false", &img_club::Mango_false)
        .field("Oranges_false", &img_club::Oranges_false)
        .field("Tomato_false", &img_club::Tomato_false)
        .field("Orange_false", &img_club::Orange_false)
        .field("Watermalon_seed", &img_club::Watermalon_seed)
        .field("Pineapple_seed_", &img_club::Pineapple_seed_)
        .field("Banana_seed", &img_club::Banana_seed)
        .field("Guava_seed", &img_club::Guava_seed)
        .field("Mango_seed", &img_club::Mango_seed)
        .field("Oranges_seed", &img_club::Oranges_seed)
        .field("Tomato_seed", &img_club::Tomato_seed)
        .field("Orange_seed", &img_club::Orange_seed)
        .field("effect_seed", &img_club::effect_seed)
        .field("particle_exe", &img_club::particle_exe);
}
