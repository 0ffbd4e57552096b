#pragma once
// RunRun2.ImgSizeAni: the pop of a HUD element: set to its largest size, it eases back to its
// resting size.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace RunRun2 {

class ImgSizeAni : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ImgSizeAni>& type);

    engine::Vector3 maxSize{1.3f, 1.3f, 1};
    float BackSpeed = 5;
    engine::Vector3 normalSize{1, 1, 1};

    void ChangeSize();
    // To `Size`, each component at most maxSize.
    void ChangeSize(engine::Vector3 Size);

protected:
    void update() override;
};

}  // namespace RunRun2
