#pragma once
// SaveTip: the save indicator "effect/SaveTip" the link puts up while plots upload. Its two
// images show only from 1 s after it appeared, so a quick upload shows nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
class Image;
}  // namespace engine

class SaveTip : public engine::Component {
public:
    static void bind(engine::TypeBuilder<SaveTip>& type);

    static constexpr float kDelaySeconds = 1;

    float time = 0;
    engine::Ref<engine::GameObject> particleSystem;
    engine::Ref<engine::Image> img1;
    engine::Ref<engine::Image> img2;
    bool TooLong = false;

protected:
    void start() override;
    void update() override;
};
