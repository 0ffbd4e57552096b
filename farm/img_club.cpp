#include "farm/img_club.h"

namespace {

engine::Ref<img_club>& live() {
    static engine::Ref<img_club> holder;
    return holder;
}

}  // namespace

img_club* img_club::current() { return live().get(); }

void img_club::awake() { live() = this; }

void img_club::onDestroy() {
    if (live().get() == this) live().reset();
}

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
    return index < list.size() ? list[index].get() : nullptr;
}
