#pragma once
// TestCode: the field-skin code the developers try out (developer builds only).
#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class TestCode : public engine::Component {
public:
    static void bind(engine::TypeBuilder<TestCode>& type);

    static std::string NotianCode;
};
