/*
 * ChangeSize sets the scale at once, and update then draws it back towards normalSize a share at a
 * time. Nothing else is remembered: the current scale itself tells whether a pop is under way.
 */
#include "minigames/RunRun2_ImgSizeAni.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace RunRun2 {

void ImgSizeAni::ChangeSize() { transform()->setLocalScale(maxSize); }

// With the default maxSize, (2, 1.1, 1) becomes (1.3, 1.1, 1).
void ImgSizeAni::ChangeSize(engine::Vector3 Size) {
    transform()->setLocalScale({std::min(Size.x, maxSize.x), std::min(Size.y, maxSize.y), std::min(Size.z, maxSize.z)});
}

void ImgSizeAni::update() {
    engine::Transform* t = transform();
    engine::Vector3 scale = t->localScale();
    if (scale.x > normalSize.x) {
        // At BackSpeed 5 and a 0.02 s frame k is 0.1, so 1.3 becomes 1.27. The upper limit of 1
        // keeps a long frame from overshooting.
        const float k = std::clamp(BackSpeed * static_cast<float>(engine::Time::deltaTime()), 0.0f, 1.0f);
        scale = scale + (normalSize - scale) * k;
        t->setLocalScale(scale);
    }
    // Only x is compared, here and above, so x must differ from normalSize for y and z to move.
    if (scale.x < normalSize.x) t->setLocalScale(normalSize);
}

void ImgSizeAni::bind(engine::TypeBuilder<ImgSizeAni>& type) {
    type.field("maxSize", &ImgSizeAni::maxSize)
        .field("BackSpeed", &ImgSizeAni::BackSpeed)
        .field("normalSize", &ImgSizeAni::normalSize)
        .method("ChangeSize", static_cast<void (ImgSizeAni::*)()>(&ImgSizeAni::ChangeSize));
}

}  // namespace RunRun2
