#pragma once
// PosSet: once, at start, sits on the scene object named ObjName.
#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class PosSet : public engine::Component {
public:
    static void bind(engine::TypeBuilder<PosSet>& type);

    std::string ObjName;

protected:
    void start() override;
};
