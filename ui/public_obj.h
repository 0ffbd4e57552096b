#pragma once
// public_obj: holds the effect resources the sickle creates on a harvest (on "sickle").
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

class public_obj : public engine::Component {
public:
    static void bind(engine::TypeBuilder<public_obj>& type);

    engine::Ref<engine::GameObject> obj;
    // Resource paths.
    std::string particle;
    std::string HarvestFailEffect;
};
