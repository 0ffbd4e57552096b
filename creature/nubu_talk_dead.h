#pragma once
// nubu_talk_dead: the dead creature's speech bubble; its line (the template's) starts typing
// 0.2 s after the bubble appears.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}
class text_type_public;

class nubu_talk_dead : public engine::Component {
public:
    static void bind(engine::TypeBuilder<nubu_talk_dead>& type);

    engine::Ref<text_type_public> Text_Type;

protected:
    void start() override;
};
