#include "shell/demo_option.h"

#if NURUFARM_DEVELOPER
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/InterfaceFields.h"
#include "model/Member_Mascot.h"
#include "state/HubContext.h"
#include "state/earth_sql_creature.h"
#include "state/earth_sql_weather.h"

namespace {

void stopBackdropDriver() {
    engine::GameObject* manager = engine::GameObject::find("Game_manager");
    engine::Engine* eng = engine::Engine::current();
    if (!manager || !eng) return;
    for (const auto& component : manager->components()) {
        const engine::ComponentType* type = eng->registry().typeOf(*component);
        if (type && type->name == "background_judge") component->setEnabled(false);
    }
}

engine::SpriteRenderer* backdrop() {
    engine::GameObject* g = engine::GameObject::find("background");
    return g ? g->getComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

void demo_option::showBackdrop(const engine::SpritePtr& sprite) {
    stopBackdropDriver();
    if (engine::SpriteRenderer* r = backdrop()) r->sprite = sprite;
}

void demo_option::morning_pro() { showBackdrop(morning); }

void demo_option::night_pro() { showBackdrop(night); }

void demo_option::rain_pro() {
    stopBackdropDriver();
    engine::SpriteRenderer* r = backdrop();
    if (r && !(night && r->sprite == night)) r->sprite = rain;
}

void demo_option::tunderRain_pro() { rain_pro(); }

void demo_option::str_reduce() { earth_sql_creature::reduce_elf_eat(); }

void demo_option::random_rain_event() {
    earth_sql_weather::add_rain_event(HubContext::random().rangeInclusive(399, 800));
}

void demo_option::hpZero() {
    Member_Mascot* creature = HubContext::creature();
    if (!creature) return;
    creature->mm_hp = Decimal::fromInt(0);
    creature->mm_dead_time = HubContext::now();
}

void demo_option::bind(engine::TypeBuilder<demo_option>& type) {
    type.field("morning", &demo_option::morning)
        .field("night", &demo_option::night)
        .field("rain", &demo_option::rain)
        .method("morning_pro", &demo_option::morning_pro)
        .method("night_pro", &demo_option::night_pro)
        .method("rain_pro", &demo_option::rain_pro)
        .method("tunderRain_pro", &demo_option::tunderRain_pro)
        .method("str_reduce", &demo_option::str_reduce)
        .method("random_rain_event", &demo_option::random_rain_event)
        .method("hpZero", &demo_option::hpZero);
}

#endif
