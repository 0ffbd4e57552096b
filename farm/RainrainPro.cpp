/*
 * Drives the creature as a loop of two states, resting and moving, with isMoving and RestTime as
 * its memory. start picks the first state by chance; update then either waits, picks again, or
 * eases the child toward NextPos. The reservoir label is refreshed in the same update whatever the
 * state.
 */
#include "farm/RainrainPro.h"

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "farm/ReservoirLabel.h"
#include "farm/ToolInfo.h"
#include "farm/ToolPanel.h"
#include "state/HubContext.h"
#include "ui/Easing.h"

void RainrainPro::start() {
    engine::Random& random = HubContext::random();
    if (random.range(0, 2) == 0)
        RestTime = HubContext::clock() + static_cast<float>(random.rangeInclusive(3, 7));
    else
        newTarget();
    engine::Vector3 p = transform()->position();
    // Only the root is raised; the child moves in local coordinates under it, so a target with y 0
    // keeps this height.
    p.y += Hight;
    transform()->setPosition(p);
}

void RainrainPro::newTarget() {
    // The target is local to the creature, at most 3.5 to either side of its root.
    NextPos = {HubContext::random().range(-3.5f, 3.5f), 0, 0};
    isMoving = true;
}

void RainrainPro::update() {
    const float clock = HubContext::clock();
    engine::GameObject* child = rainrain.get();
    // Until the clock passes RestTime nothing moves. Travelling leaves RestTime alone, so the
    // frame after an arrival chooses again between a rest and a new target.
    if (clock > RestTime && child) {
        if (!isMoving) {
            engine::Random& random = HubContext::random();
            if (random.range(0, 2) == 0) {
                const float length = random.range(3.0f, 8.0f);
                RestTime = clock + length;
                // Only long rests bring rain: one of 7 sets the trigger, one of 5 does not.
                if (length > 6)
                    if (engine::Animator* a = animator.get()) a->setTrigger("Rain");
            } else {
                newTarget();
            }
        } else {
            engine::Transform* t = child->transform();
            if (engine::SpriteRenderer* sprite = Rainrain_sprr.get()) {
                // The sprite is flipped for a target to the right; with equal x it keeps its
                // facing.
                if (NextPos.x > t->localPosition().x)
                    sprite->flipX = true;
                else if (NextPos.x < t->localPosition().x)
                    sprite->flipX = false;
            }
            t->setLocalPosition(ui::easeToward(t->localPosition(), NextPos, speed));
            // Arrival is a distance below 0.05, not exact equality, so 0.04 away already ends the
            // move.
            if (engine::Vector3::distance(t->localPosition(), NextPos) < 0.05f) {
                isMoving = false;
                NextPos = {};
            }
        }
    }
    // Looked up each frame instead of being kept, because the pointer leads into the tool list,
    // which grows when a tool is placed.
    Member_Farm_Tool* tool = ToolInfo::rainrain();
    if (engine::Text* text = LastWater.get(); tool && text) text->text = farm::reservoirText(tool->mft_water);
}

void RainrainPro::ShowInfoUI() { farm::openToolPanel(ToolInfo::rainrain(), GetCamera.get()); }

void RainrainPro::PlayEffect() {
    if (engine::ParticleSystem* p = RainEffect.get()) p->play();
}
void RainrainPro::playWaterEffect() {
    if (engine::ParticleSystem* p = WaterEffect.get()) p->play();
}
void RainrainPro::PlayCloudEffect() {
    if (engine::ParticleSystem* p = CloudEffect.get()) p->play();
}

void RainrainPro::bind(engine::TypeBuilder<RainrainPro>& type) {
    type.field("rainrain", &RainrainPro::rainrain)
        .field("Rainrain_sprr", &RainrainPro::Rainrain_sprr)
        .field("speed", &RainrainPro::speed)
        .field("Hight", &RainrainPro::Hight)
        .field("animator", &RainrainPro::animator)
        .field("RainEffect", &RainrainPro::RainEffect)
        .field("WaterEffect", &RainrainPro::WaterEffect)
        .field("CloudEffect", &RainrainPro::CloudEffect)
        .field("LastWater", &RainrainPro::LastWater)
        .field("GetCamera", &RainrainPro::GetCamera)
        .method("ShowInfoUI", &RainrainPro::ShowInfoUI)
        .method("PlayEffect", &RainrainPro::PlayEffect)
        .method("playWaterEffect", &RainrainPro::playWaterEffect)
        .method("PlayCloudEffect", &RainrainPro::PlayCloudEffect);
}
