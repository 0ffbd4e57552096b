#pragma once
// elf_obj: the creature figure, living or, once its health is gone, the angel.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

class elf_obj : public engine::Component {
public:
    static void bind(engine::TypeBuilder<elf_obj>& type);

    engine::Ref<engine::GameObject> Nuru;
    engine::Ref<engine::GameObject> AngelNuru;

protected:
    void start() override { show(); }
    void update() override { show(); }

private:
    void show();
};
