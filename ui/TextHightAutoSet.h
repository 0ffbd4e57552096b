#pragma once
// TextHightAutoSet: keeps its own height at the followed rect's height plus RectAdd.
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

class TextHightAutoSet : public engine::Component {
public:
    static void bind(engine::TypeBuilder<TextHightAutoSet>& type);

    engine::Ref<engine::RectTransform> GetRect;
    engine::Ref<engine::RectTransform> m_rect;
    float RectAdd = 0;

protected:
    void start() override;
    void update() override;
};
