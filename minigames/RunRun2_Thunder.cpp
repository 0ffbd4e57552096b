/*
 * Lays a line's points out at random between the effect and its target and fades the line out.
 * awake saves the colours and makes the first layout, and update fades, lays out again on a timer,
 * and on Test restrikes with the saved colours.
 */
#include "minigames/RunRun2_Thunder.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/LineRenderer.h"

namespace RunRun2 {

namespace {
// The ends are sorted first because the target may lie on either side of the effect.
float between(float a, float b) { return engine::Random::shared().range(std::min(a, b), std::max(a, b)); }
}  // namespace

void Thunder::awake() {
    lineRend = getComponent<engine::LineRenderer>();
    engine::LineRenderer* line = lineRend.get();
    if (!line) return;
    // Saved before any fading, since update lowers the alpha in the line's own gradient.
    m_Color = line->colorGradient;
    if (line->positionCount() > 0) line->setPosition(0, transform()->position());
    AlphaSpeed = engine::Random::shared().range(5.0f, 10.0f);
    ZapTarget();
}

void Thunder::ZapTarget(bool towardTarget) {
    engine::LineRenderer* line = lineRend.get();
    engine::GameObject* end = target.get();
    if (!line || !end) return;
    const engine::Vector3 from = transform()->position();
    const engine::Vector3 to = end->transform()->position();
    const int n = line->positionCount();
    for (int i = 1; i < n; ++i) {
        const float x = towardTarget ? between(from.x, to.x) : engine::Random::shared().range(from.x - 5, from.x + 5);
        line->setPosition(i, {x, between(from.y, to.y), between(from.z, to.z)});
    }
    // Overwrites the random point the loop just gave the last index. With 5 points, 1 to 3 stay
    // random, 4 lands on the target, and 0 stays where awake put it.
    if (n > 1) line->setPosition(n - 1, to);
}

void Thunder::update() {
    engine::LineRenderer* line = lineRend.get();
    if (!line) return;
    const float fade = AlphaSpeed * static_cast<float>(engine::Time::deltaTime());
    // From alpha 1, a speed of 5 to 10 fades the line in 0.2 to 0.1 s; after a restrike, 1 to 3
    // takes 1 to about 0.33 s.
    for (engine::Gradient::AlphaKey& key : line->colorGradient.alphaKeys) key.alpha -= fade;
    if (engine::Time::time() > m_zapTime) {
        m_zapTime = static_cast<float>(engine::Time::time()) + zapTime;
        ZapTarget();
    }
    if (!Test) return;
    Test = false;
    AlphaSpeed = engine::Random::shared().range(1.0f, 3.0f);
    // Comes before the effect, which is placed at the line's last point.
    ZapTarget(true);
    if (engine::GameObject* effect = HitEffect.get(); effect && line->positionCount() > 0) {
        engine::GameObject* shown =
            engine::instantiate(*effect, line->getPosition(line->positionCount() - 1), engine::Quaternion::identity());
        if (shown) {
            shown->setActive(true);
            engine::destroy(shown, 3);
        }
    }
    // Restored after this frame's fade, so the restrike starts at full strength.
    line->colorGradient = m_Color;
}

void Thunder::bind(engine::TypeBuilder<Thunder>& type) {
    type.field("target", &Thunder::target)
        .field("HitEffect", &Thunder::HitEffect)
        .field("zapTime", &Thunder::zapTime)
        .field("Test", &Thunder::Test);
}

}  // namespace RunRun2
