/*
 * Turns each drop_croppppp call into a counted loss, two pictures and a booking on the defended
 * plot. A missing text or manager only skips the count or the booking; the pictures are made
 * regardless.
 */
#include "farm/drop_crop.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/ui/Text.h"
#include "farm/battle_fruit_move.h"
#include "farm/battle_text_reduce.h"
#include "farm/battlt_game_manager.h"
#include "state/HubContext.h"
#include "state/PlotFields.h"
#include "state/earth_sql_battle.h"

namespace {

// Makes a scene object at a world position that shows one sprite; callers add the component that
// drives it.
engine::GameObject* picture(const char* name, engine::SpritePtr sprite, engine::Vector3 at, engine::Vector3 scale) {
    engine::GameObject* made = engine::GameObject::create(name);
    made->transform()->setPosition(at);
    made->transform()->setLocalScale(scale);
    auto* renderer = made->addComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = drop_crop::kSortingOrder;
    return made;
}

}  // namespace

void drop_crop::start() {
    what_crop = 0;
    game_Manager = HubContext::portOn<battlt_game_manager>("game_manager");
    finish_fruit = HubContext::portOn<engine::Text>("finish_fruit");
    drop_time = 0;
}

void drop_crop::update() {
    // Copied each frame because drop_croppppp builds the sprite path from this name.
    if (const battlt_game_manager* setup = game_Manager.get()) crop_name = setup->crop_name;
}

void drop_crop::drop_croppppp() {
    ++drop_time;
    if (engine::Text* count = finish_fruit.get()) count->text = "水果損失 -" + std::to_string(drop_time);
    const engine::Vector3 at = transform()->position();
    // With up at 1 the fruit starts 1 above this object, and the label 2 above and 1 to the left.
    // The two fields hold just the latest pair.
    obj = picture("crop_", engine::SpriteLoader::load("fruit_false/" + crop_name), at + engine::Vector3{0, up, 0},
                  {0.5f, 0.5f, 1});
    obj->addComponent<battle_fruit_move>();
    text_obj = picture("text_obj", text_sp, at + engine::Vector3{-1, 2 * up, 0}, {1, 1, 1});
    text_obj->addComponent<battle_text_reduce>();
    const battlt_game_manager* setup = game_Manager.get();
    engine::GameObject* defended = setup ? setup->bug_target_crop.get() : nullptr;
    if (auto* plot = defended ? defended->getComponent<PlotFields>() : nullptr) {
        // Raised before the call below, so the plot handed over already includes this fruit.
        ++plot->bug_loss;
        earth_sql_battle::battle_bug_steal_crop(*plot);
    }
}

void drop_crop::bind(engine::TypeBuilder<drop_crop>& type) {
    type.field("text_sp", &drop_crop::text_sp)
        .field("up", &drop_crop::up)
        .field("drop_time", &drop_crop::drop_time)
        .method("drop_croppppp", &drop_crop::drop_croppppp);
}
