#pragma once
// TextWidthAutoSet: keeps its own width at the followed rect's width plus RectAdd.
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

class TextWidthAutoSet : public engine::Component {
public:
    static void bind(engine::TypeBuilder<TextWidthAutoSet>& type);

    engine::Ref<engine::RectTransform> GetRect;
    engine::Ref<engine::RectTransform> m_rect;
    float RectAdd = 0;

protected:
    void start() override;
    void update() override;
};
