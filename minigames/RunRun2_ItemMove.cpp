/*
 * Carries a drop from the world onto the canvas and to its counter. start works out the goal in
 * canvas coordinates, takes over the icon's sprite and queues a timed path whose last step calls
 * arrive. Only arrive changes the counter and the player's kills, so a drop that is destroyed on
 * the way counts for nothing.
 */
#include "minigames/RunRun2_ItemMove.h"

#include <charconv>
#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/RunRun2_ImgSizeAni.h"
#include "minigames/RunnerPlayer.h"

namespace RunRun2 {

namespace {

// The HUD's icon of a counter: "image/<counter name>" below the counter's grandparent.
engine::GameObject* iconOf(const engine::GameObject& counter) {
    // Each step up may be missing; the result is then null, which start and pop both accept.
    const engine::Transform* parent = counter.transform()->parent();
    const engine::Transform* grand = parent ? parent->parent() : nullptr;
    const engine::Transform* icon = grand ? grand->find("image/" + counter.name()) : nullptr;
    return icon ? icon->gameObject() : nullptr;
}

// Takes null and objects without an ImgSizeAni, and does nothing for them.
void pop(engine::GameObject* g) {
    if (ImgSizeAni* size = g ? g->getComponent<ImgSizeAni>() : nullptr) size->ChangeSize();
}

}  // namespace

void ItemMove::start() {
    engine::GameObject* target = MoveTraget.get();
    engine::GameObject* canvas = engine::GameObject::find("Canvas");
    // Without a counter to fly to there is nothing to count.
    if (!target || !canvas) {
        // This drop then adds no kill either, since arrive is never reached.
        engine::destroy(gameObject());
        return;
    }
    engine::Transform* self = transform();
    // Must come before LocalPos is read, because the path moves in the canvas's local space.
    self->setParent(canvas->transform(), true);
    const engine::Vector3 here = self->position();
    // Placed on the counter for a moment so that localPosition gives the goal in the new parent's
    // space; the next lines put it back.
    self->setPosition(target->transform()->position());
    LocalPos = self->localPosition();
    self->setPosition(here);
    if (const engine::GameObject* icon = iconOf(*target)) {
        const auto* image = icon->getComponent<engine::Image>();
        // Without an icon or a renderer the drop keeps the look it has.
        if (auto* renderer = getComponent<engine::SpriteRenderer>(); renderer && image)
            renderer->sprite = image->sprite;
    }
    auto& tweens = engine::TweenSystem::of(*engine::Engine::current());
    auto path = tweens.sequence();
    // Rises for 0.2 s, rests for 0.5 s and flies for 0.2 s, so arrive runs about 0.9 s after the
    // start. Both goals are local positions, not distances.
    path->append(tweens.make().moveLocal(*self, {0, 203, 0}, 0.2f))
        .appendInterval(0.5f)
        .append(tweens.make().moveLocal(*self, LocalPos, 0.2f))
        .appendCallback([this] { arrive(); });
    // The path dies with the drop, so its end never reaches a destroyed drop.
    engine::Ref<engine::Object> alive(this);
    path->setTarget(engine::TweenSystem::keyOf(*this), [alive] { return static_cast<bool>(alive); });
}

void ItemMove::arrive() {
    engine::GameObject* target = MoveTraget.get();
    // The counter may have gone during the flight; the kill below is still added.
    if (target) {
        if (auto* text = target->getComponent<engine::Text>()) {
            // Starts at 0 because from_chars leaves the value alone when it finds no number: "7"
            // becomes "8", while an empty text becomes "1".
            int value = 0;
            std::from_chars(text->text.data(), text->text.data() + text->text.size(), value);
            text->text = std::to_string(value + 1);
        }
        pop(target);
        // The icon is looked up again here, since start kept no reference to it.
        pop(iconOf(*target));
    }
    if (RunRun3::RunnerPlayer* player = RunRun3::RunnerPlayer::on(engine::GameObject::find("Player")))
        player->addKill();
    engine::destroy(gameObject());
}

void ItemMove::bind(engine::TypeBuilder<ItemMove>& type) {
    type.field("Effect", &ItemMove::Effect).field("MoveTraget", &ItemMove::MoveTraget).field("Move", &ItemMove::Move);
}

}  // namespace RunRun2
