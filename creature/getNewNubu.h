#pragma once
// getNewNubu (a farm scene object): the wait after a death. It keeps the hub's due time of the
// new creature three hours after the death and, once due, keeps the search panel
// "ui/TimeToGetNewNuru" on screen; a creature marked dead that has health again lives.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class getNewNubu : public engine::Component {
public:
    static void bind(engine::TypeBuilder<getNewNubu>& type);

protected:
    void update() override;
};
