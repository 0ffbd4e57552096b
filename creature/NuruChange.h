#pragma once
// NuruChange: the Christmas puppet until the end of February 2021, the everyday one after,
// by the device clock when it is created.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

class NuruChange : public engine::Component {
public:
    static void bind(engine::TypeBuilder<NuruChange>& type);

    engine::Ref<engine::GameObject> IdleNuru;
    engine::Ref<engine::GameObject> XmasNuru;

protected:
    void start() override;
};
