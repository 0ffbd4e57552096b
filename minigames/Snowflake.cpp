/*
 * Draws its spin and fall speed on start, then turns, sinks and fades each frame until its time is
 * up or it is tapped. Two things end an untouched flake: the delayed destroy set on start and the
 * fade reaching below zero. A tap pays exactly one of two rewards.
 */
#include "minigames/Snowflake.h"

#include "engine/core/Random.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "minigames/GoostGold.h"
#include "state/HubContext.h"

void Snowflake::start() {
    engine::Random& random = HubContext::random();
    // Gives 50 to 99 or -100 to -51, so a flake turns either way but never almost stands still.
    // The authored RotaSpeed is overwritten.
    RotaSpeed = static_cast<float>(random.rangeInclusive(0, 1) == 0 ? random.rangeInclusive(50, 99)
                                                                    : random.rangeInclusive(-100, -51));
    DownSpeed = random.range(2.0f, 7.0f);
    GetDeadTime = HubContext::clock() + DieTime;
    if (!GetImage.get()) GetImage = getComponentInChildren<engine::Image>();
    // Removes the flake even when alphaTime is 0 and no fade ever runs.
    engine::destroy(gameObject(), DieTime);
}

void Snowflake::update() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    engine::Transform* t = transform();
    t->setLocalRotation(t->localRotation() * engine::Quaternion::euler(RotaEular * (RotaSpeed * dt)));
    t->setPosition(t->position() - engine::Vector3{0, DownSpeed * dt, 0});
    AlphaSet();
}

void Snowflake::AlphaSet() {
    const float left = GetDeadTime - HubContext::clock();
    // Also keeps the division below from a zero alphaTime.
    if (alphaTime <= 0 || left >= alphaTime) return;
    // With alphaTime 3 and 1.5 s left the flake is half transparent.
    const float alpha = left / alphaTime;
    if (engine::Image* image = GetImage.get()) image->color = {1, 1, 1, alpha};
    if (alpha < 0) engine::destroy(gameObject());
}

void Snowflake::Click() {
    // A second tap before the object is gone would otherwise pay again.
    if (gameObject()->isBeingDestroyed()) return;
    if (engine::GameObject* effect = TouchEffect.get()) {
        if (engine::GameObject* made =
                engine::instantiate(*effect, transform()->position(), engine::Quaternion::identity()))
            made->setActive(true);
    }
    // The bean is paid only when the rare gold call reports false.
    if (!GetGoostGold()) GetFarmGoin();
    engine::destroy(gameObject());
}

bool Snowflake::GetGoostGold() { return GoostGold::payRareGold(InsGoldUI.get()); }

void Snowflake::GetFarmGoin() { GoostGold::payBean(transform()->position(), farm_Coin.get()); }

void Snowflake::bind(engine::TypeBuilder<Snowflake>& type) {
    type.field("RotaEular", &Snowflake::RotaEular)
        .field("RotaSpeed", &Snowflake::RotaSpeed)
        .field("DieTime", &Snowflake::DieTime)
        .field("alphaTime", &Snowflake::alphaTime)
        .field("TouchEffect", &Snowflake::TouchEffect)
        .field("GetImage", &Snowflake::GetImage)
        .field("InsGoldUI", &Snowflake::InsGoldUI)
        .field("farm_Coin", &Snowflake::farm_Coin)
        .method("Click", &Snowflake::Click);
}
