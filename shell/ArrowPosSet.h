#pragma once
// ArrowPosSet: an arrow that stands right of the second character of a name text, `Spacing`
// further on.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
class Canvas;
class Text;
}  // namespace engine

class ArrowPosSet : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ArrowPosSet>& type);

    engine::Ref<engine::Text> PlayerName;
    float Spacing = 0;
    engine::Vector3 OPos;
    engine::Ref<engine::Canvas> MainCanvas;

protected:
    void start() override;
    void update() override;
};
