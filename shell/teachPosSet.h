#pragma once
// teachPosSet: a tutorial hint that sits on a named scene object while that object exists.
#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class teachPosSet : public engine::Component {
public:
    static void bind(engine::TypeBuilder<teachPosSet>& type);

    std::string ObjName;

protected:
    void update() override;
};
