#pragma once
// MorePosSet: the "more" marker under a notice text: it sits under the text's last character
// (Space below it), at its own start x, and AddSpace further when the text is empty.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T> class TypeBuilder;
}

class MorePosSet : public engine::Component {
public:
    static void bind(engine::TypeBuilder<MorePosSet>& type);

    float m_initX = 0;
    engine::Ref<engine::Text> t_text;
    float Space = 0;
    float AddSpace = 0;

    void Reset();

protected:
    void start() override;
    void update() override { Reset(); }

private:
    void place(bool emptyShift);
};
