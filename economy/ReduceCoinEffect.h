#pragma once
// ReduceCoinEffect (template "effect/ReduceCoinEffect"): the red "-n" where coins were taken.
// It rises one world unit above where it appeared, easing, while its alpha runs out at
// colorSpeed a second; then it removes itself. The creator writes the text.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

class ReduceCoinEffect : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ReduceCoinEffect>& type);

    engine::Vector3 pos;
    engine::Ref<engine::Text> text;
    float a = 1;
    float speed = 0.05f;
    float colorSpeed = 1;

protected:
    void awake() override;
    void update() override;
};
