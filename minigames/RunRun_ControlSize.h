#pragma once
// RunRun.ControlSize: an on-screen control area of the first runner, half as wide as its
// canvas and as high.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun {

class ControlSize : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ControlSize>& type);

    engine::Ref<engine::RectTransform> GetRectTransform;
    engine::Ref<engine::RectTransform> GetCanvas;

protected:
    void awake() override;
};

}  // namespace RunRun
