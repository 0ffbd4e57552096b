/*
 * Answers two animation events by starting routines. One drops a randomly chosen whole fruit; the
 * other sends three copies of each charged fruit's picture along random paths. SmallCode has to be
 * filled before the second event, otherwise nothing flies.
 */
#include "economy/FCTInsFruit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "state/HubContext.h"

void FCTInsFruit::insFruitTrue() { startRoutine(dropFruit()); }

// Only the chosen template is tried: if it is null nothing drops, even when the other one is set.
engine::Routine FCTInsFruit::dropFruit() {
    co_await engine::nextFrame();
    const int which = HubContext::random().rangeInclusive(0, 1);
    const engine::GameObject* templ = (which == 0 ? fruit : fruit2).get();
    if (!templ) co_return;
    if (engine::GameObject* made = engine::instantiate(*templ, transform())) {
        const int y = HubContext::random().rangeInclusive(333, 599);
        made->transform()->setLocalPosition({0, static_cast<float>(y), 0});
        made->setActive(true);
    }
}

void FCTInsFruit::InsSmallFruit() {
    // Each code is copied because it is edited: "Small012" becomes "Seed012" here while SmallCode
    // keeps its entry.
    for (std::string code : SmallCode) {
        if (code.rfind("Small", 0) == 0) code.replace(0, 5, "Seed");
        startRoutine(flyFruit(code));
    }
}

// The code is taken by value since the routine outlives the caller's loop variable across its
// waits. The three copies leave at about 0, 0.1 and 0.2 seconds.
engine::Routine FCTInsFruit::flyFruit(std::string seedCode) {
    auto prefab = engine::Resources::load<engine::Prefab>("ui/SubAniFct");
    engine::Transform* paths = transform()->find("pathList");
    for (int i = 0; i < 3 && prefab; ++i) {
        if (i > 0) co_await engine::waitSeconds(0.1);
        engine::GameObject* flying = engine::instantiate(*prefab, transform());
        if (!flying) co_return;
        auto sprite = engine::SpriteLoader::load("fruit_false/" + seedCode);
        if (auto* renderer = flying->getComponentInChildren<engine::SpriteRenderer>(true)) renderer->sprite = sprite;
        if (auto* image = flying->getComponentInChildren<engine::Image>(true)) image->sprite = sprite;
        // Without a path the copy stays where it was made, and the loop goes on to the next.
        if (!paths || paths->childCount() == 0) continue;
        engine::Transform* path = paths->child(HubContext::random().rangeInclusive(0, paths->childCount() - 1));
        std::vector<engine::Vector3> points;
        for (engine::Transform* point : path->children()) points.push_back(point->position());
        // A path with no points must be skipped before points.front() is read.
        if (points.empty()) continue;
        flying->transform()->setPosition(points.front());
        if (engine::TweenSystem* tweens = engine::TweenSystem::current())
            tweens->started().path(*flying->transform(), points, kFlightSeconds);
    }
}

void FCTInsFruit::bind(engine::TypeBuilder<FCTInsFruit>& type) {
    type.field("fruit", &FCTInsFruit::fruit)
        .field("fruit2", &FCTInsFruit::fruit2)
        .method("insFruitTrue", &FCTInsFruit::insFruitTrue)
        .method("InsSmallFruit", &FCTInsFruit::InsSmallFruit);
}
