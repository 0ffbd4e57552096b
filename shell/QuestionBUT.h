#pragma once
// QuestionBUT: the question button beside a level label, moved right of a level of three
// characters or more.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
class Text;
}  // namespace engine

class QuestionBUT : public engine::Component {
public:
    static void bind(engine::TypeBuilder<QuestionBUT>& type);

    engine::Ref<engine::Text> LV;

protected:
    void update() override;
};
