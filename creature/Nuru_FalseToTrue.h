#pragma once
// Nuru_FalseToTrue (on the stage's exchange tab "Nuru_FalseToTrue"): the creature's intimacy
// and belly, and the strip of belly fruit that the player drags sideways; outside its limits
// the strip springs back while it is not being moved.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

class Nuru_FalseToTrue : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Nuru_FalseToTrue>& type);

    bool touch = false;
    float max_X = 0;
    float O_X = 0;
    engine::Ref<engine::GameObject> propUI;
    engine::Vector3 OLocalPos;

    void NuruInfoUpdate();
    void call_data();
    void propUISetPos();
    void ui_elf_drag();
    std::int32_t AllFruitCount() const;

protected:
    void start() override;
    void update() override;
};
