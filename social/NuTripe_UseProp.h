#pragma once
// NuTripe.UseProp: the village's stand-in for the farm's prop bar. The bag's prop buttons take an
// unattached one as their manager where the scene has no bar ("ui_prop_manageer"), as in the
// village; it has no fields and does nothing.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace NuTripe {

class UseProp : public engine::Component {
public:
    static void bind(engine::TypeBuilder<UseProp>& type);
};

}  // namespace NuTripe
