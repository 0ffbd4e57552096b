#pragma once
// NameChange: the profile card's alias panel; while it is put away its input field and its
// answer line are emptied, so it opens clean.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/BoxMsgJump.h"

namespace engine {
template <class T> class TypeBuilder;
}

class NameChange : public engine::Component {
public:
    static void bind(engine::TypeBuilder<NameChange>& type);

    engine::Ref<BoxMsgJump> GetBox;
    engine::Ref<engine::InputField> GetInput;
    engine::Ref<engine::Text> RepeatText;

protected:
    void start() override;
    void update() override;
};
