/*
 * Keeps a time for the next flake and, when the clock passes it, draws a new time and tries to
 * make one. Rain, the event's date or a missing template make the attempt do nothing. Flakes look
 * after themselves once made; nothing here keeps hold of them.
 */
#include "minigames/SnowflakeMaker.h"

#include <span>

#include "engine/core/Random.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "farm/weather_manager.h"
#include "minigames/Month10_EggMaker.h"
#include "state/HubContext.h"

void SnowflakeMaker::start() {
    if (engine::GameObject* manager = engine::GameObject::find("Game_manager"))
        GetManager = manager->getComponent<weather_manager>();
}

void SnowflakeMaker::update() {
    const float clock = HubContext::clock();
    // insTime starts at 0, so the first attempt comes as soon as the clock is above 0.
    if (clock <= insTime) return;
    // Set before the attempt, so a skipped one also waits 0.2 to 3 s instead of retrying each
    // frame.
    insTime = clock + HubContext::random().range(0.2f, 3.0f);
    insSnowflake();
}

void SnowflakeMaker::insSnowflake() {
    const weather_manager* weather = GetManager.get();
    // Without a weather manager it counts as dry.
    if ((weather && weather->IsRaining()) || !Month10_EggMaker::onOrBeforeDate() || !R_Snowflake.get()) return;
    engine::Random& random = HubContext::random();
    engine::SpritePtr picture;
    if (!sprites.empty()) picture = random.pick(std::span<const engine::SpritePtr>(sprites));
    // Sorted, so R and L may lie either way round; the height comes from L alone.
    const float lo = std::min(R.x, L.x), hi = std::max(R.x, L.x);
    const engine::Vector3 at{random.range(lo, hi), L.y, 0};
    engine::GameObject* flake = engine::instantiate(*R_Snowflake, at, engine::Quaternion::identity());
    if (!flake) return;
    // The search includes inactive children because the flake is not switched on yet; an empty
    // picture keeps the template's own.
    if (auto* image = flake->getComponentInChildren<engine::Image>(true); image && picture) image->sprite = picture;
    flake->setActive(true);
}

void SnowflakeMaker::bind(engine::TypeBuilder<SnowflakeMaker>& type) {
    type.field("sprites", &SnowflakeMaker::sprites)
        .field("R_Snowflake", &SnowflakeMaker::R_Snowflake)
        .field("size", &SnowflakeMaker::size)
        .field("R", &SnowflakeMaker::R)
        .field("L", &SnowflakeMaker::L)
        .method("insSnowflake", &SnowflakeMaker::insSnowflake);
}
