#pragma once
// InputField_V001_public: a count entry with limits: no minus sign, never above Max_Count
// while typing (a number beyond 32 bits included), at least Min_Count when editing ends.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

namespace engine {
template <class T> class TypeBuilder;
}

class InputField_V001_public : public engine::Component {
public:
    static void bind(engine::TypeBuilder<InputField_V001_public>& type);

    std::int32_t Min_Count = 0;
    std::int32_t Max_Count = 0;
    engine::Ref<engine::InputField> Get_inputField;

    void OnValueChange();
    void OnEditEnd();

protected:
    void start() override { Get_inputField = getComponent<engine::InputField>(); }
};
