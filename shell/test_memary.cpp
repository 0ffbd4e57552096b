/*
 * Takes a timed reading of a copied farm list and restores saved positions on a key press; all of
 * it is compiled only when NURUFARM_DEVELOPER is set.
 */
#include "shell/test_memary.h"

#if NURUFARM_DEVELOPER
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/input/DevelopmentKeys.h"
#include "state/HubContext.h"
#include "state/OfflineCatchUp.h"
#include "state/earth_sql.h"

void test_memary::start() {
    places_.clear();
    // An empty reference still gets a zero entry, so the indexes of places_ and gameObjects stay
    // matched.
    for (const auto& g : gameObjects) places_.push_back(g ? g->transform()->position() : engine::Vector3{});
}

void test_memary::update() {
    if (HubContext::clock() >= next_) {
        // Counts from the current clock, so a late frame delays the next reading: one taken at
        // 10.2 sets next_ to 13.2.
        next_ = HubContext::clock() + kReadSeconds;
        // A copy of the farms: the reading charges them and nothing may be stored.
        std::vector<Member_Farm> farms = earth_sql::pubMemberFarm;
        float muck = 0;
        float water = 0;
        OfflineCatchUp::UpdateNotianInfo(farms, earth_sql::pubMemberFarmLand, kMap, HubContext::now(), muck, water);
        ++readings;
    }
    if (engine::DevelopmentKeys::down(engine::KeyCode::A))
        for (std::size_t i = 0; i < gameObjects.size() && i < places_.size(); ++i)
            if (engine::GameObject* g = gameObjects[i].get()) g->transform()->setPosition(places_[i]);
}

void test_memary::bind(engine::TypeBuilder<test_memary>& type) { type.field("gameObjects", &test_memary::gameObjects); }

#endif
