/*
 * Eases the scale toward half the starting size on each update and, once it is close enough, also
 * eases the world position toward the target. Arrival triggers the sound and the optional jump,
 * then destroys this component, which ends the sequence. Both target names are resolved in
 * start(), so they must be set before it.
 */
#include "ui/Move_Size_Target.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "ui/Easing.h"
#include "ui/SceneObjects.h"
#include "ui/size_con.h"

void Move_Size_Target::start() {
    TargetObj = engine::GameObject::find(TargetName);
    BigTargetObj = engine::GameObject::find(BigTargetName);
    O_size = transform()->localScale();
}

void Move_Size_Target::update() {
    engine::Vector3 half = O_size * 0.5f;
    transform()->setLocalScale(ui::easeToward(transform()->localScale(), half, 0.3f));
    engine::GameObject* target = TargetObj.get();
    // The flight starts before the shrinking ends: from scale (1, 1, 1) the distance to half size
    // is about 0.87, and movement begins once it is below 0.7. Without a target the picture only
    // shrinks.
    if (!target || engine::Vector3::distance(transform()->localScale(), half) >= 0.7f) return;
    engine::Vector3 to = target->transform()->position();
    transform()->setPosition(ui::easeToward(transform()->position(), to, 0.3f));
    if (engine::Vector3::distance(transform()->position(), to) >= 0.05f) return;
    ui::playSceneAudio("audio_get");
    if (engine::GameObject* big = BigTargetObj.get(); big && moveMode == MoveMode::BigTarget) {
        // The current scale is multiplied, so arrivals in quick succession compound: two with no
        // shrinking in between give 1.6 × 1.6 = 2.56 times.
        big->transform()->setLocalScale(big->transform()->localScale() * 1.6f);
        if (auto* spring = big->getComponent<size_con>()) spring->PosSet();
    }
    // Destroying the component keeps the arrival steps from running again on later frames.
    engine::destroy(this);
}

void Move_Size_Target::bind(engine::TypeBuilder<Move_Size_Target>& type) {
    type.field("TargetName", &Move_Size_Target::TargetName)
        .field("BigTargetName", &Move_Size_Target::BigTargetName)
        .field("moveMode", &Move_Size_Target::moveMode);
}
