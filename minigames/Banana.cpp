/*
 * Steers a thrown block between physics and a scripted settling. Each collision exit may draw a
 * new face and, for face 0, a new TargetAngel; the following updates read the shown sprite to
 * decide whether RotaSet eases the block to that angle or leaves its rotation to the body. The
 * sprite itself is the record of the current face, so changing it elsewhere also changes how the
 * block moves.
 */
#include "minigames/Banana.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "state/HubContext.h"

void Banana::start() {
    rig = getComponent<engine::Rigidbody2D>();
    GetSprite = getComponent<engine::SpriteRenderer>();
}

// With no renderer or an empty sprite list this is false, so rotation stays free.
bool Banana::onFace0() const {
    const engine::SpriteRenderer* picture = GetSprite.get();
    return picture && !sprites.empty() && picture->sprite == sprites[0];
}

void Banana::update() {
    if (engine::Rigidbody2D* body = rig.get()) {
        const engine::Vector2 v = body->velocity();
        StopTime = v.x < 0.02f && v.y < 0.02f ? StopTime + static_cast<float>(engine::Time::deltaTime()) : 0;
    }
    RotaSet();
}

void Banana::RotaSet() {
    engine::Rigidbody2D* body = rig.get();
    if (!onFace0()) {
        if (body) body->setFreezeRotation(false);
        return;
    }
    // Frozen so that physics does not turn the block while the code below sets its angle.
    if (body) body->setFreezeRotation(true);
    engine::Transform* t = transform();
    const engine::Vector3 e = t->eulerAngles();
    if (std::fabs(std::fmod(e.z, 360.0f) - TargetAngel.z) <= StopRange) return;
    // Covers a fifth of the remaining difference per call: from 200 towards 300 it goes to 220,
    // then 236, and stops once within StopRange.
    t->setEulerAngles(e + (TargetAngel - e) * 0.2f);
}

void Banana::onCollisionExit2D(const engine::Collision2D&) {
    if (ChangeTime > 0 && sprites.size() >= 2) {
        engine::Random& random = HubContext::random();
        const int face = random.rangeInclusive(0, 1);
        engine::SpriteRenderer* picture = GetSprite.get();
        if (picture) picture->sprite = sprites[static_cast<std::size_t>(face)];
        if (face == 0) TargetAngel = engine::Vector3{0, 0, random.range(300.0f, 359.0f)};
        // Each draw uses up a change, even when it gives the face already shown; with fewer than
        // two sprites none is used.
        ChangeTime -= 1;
        // The pictures carry no physics outline of their own: the new face's box stands in.
        if (auto* outline = getComponent<engine::PolygonCollider2D>(); outline && picture) {
            const engine::Rect box = picture->localBounds();
            outline->fitTo({box.width, box.height}, box.center());
        }
    }
    ADDXinXinKiKonKin();
}

void Banana::ADDXinXinKiKonKin() {
    engine::GameObject* speaker = engine::GameObject::find("audio_open");
    engine::AudioSource* source = speaker ? speaker->getComponent<engine::AudioSource>() : nullptr;
    const std::string& clip = CrashCount == 0 ? Ask1 : Ask2;
    // Works as a flag rather than a count: the first contact end picks Ask1, later ones Ask2.
    CrashCount = 1;
    if (source) source->playOneShot(engine::AudioClip::named(clip));
}

void Banana::bind(engine::TypeBuilder<Banana>& type) {
    type.field("StopRange", &Banana::StopRange)
        .field("sprites", &Banana::sprites)
        .field("ChangeTime", &Banana::ChangeTime)
        .field("Ask1", &Banana::Ask1)
        .field("Ask2", &Banana::Ask2);
}
