/*
 * Polls two development keys each frame and toggles the texture of one puppet slot per key; the
 * implementation is compiled only when NURUFARM_DEVELOPER is set.
 */
#include "creature/SimpleClosthChange.h"

#if NURUFARM_DEVELOPER
#include "engine/animation/SkeletalPuppet.h"
#include "engine/core/Registry.h"
#include "engine/input/DevelopmentKeys.h"

void SimpleClosthChange::swap(engine::SkeletalPuppet& puppet, const std::string& slot,
                              const std::vector<std::string>& pair) {
    // A list with fewer than two pictures has nothing to switch between, so its key does nothing.
    if (pair.size() < 2) return;
    std::string shown;
    for (std::size_t i = 0; i < puppet.slots.size() && i < puppet.meshes.size(); ++i)
        if (puppet.slots[i] == slot) {
            shown = puppet.meshTexture(puppet.meshes[i]);
            break;
        }
    // Any current picture other than pair[0], or no matching slot in the search, leads to pair[0];
    // only pair[0] itself leads to pair[1].
    puppet.setSlotTexture(slot, shown == pair[0] ? pair[1] : pair[0]);
}

void SimpleClosthChange::update() {
    engine::SkeletalPuppet* puppet = getComponent<engine::SkeletalPuppet>();
    if (!puppet) return;
    if (engine::DevelopmentKeys::down(engine::KeyCode::Q)) swap(*puppet, ChangeHat, Hats);
    if (engine::DevelopmentKeys::down(engine::KeyCode::W)) swap(*puppet, ChangeScarf, Scarfs);
}

void SimpleClosthChange::bind(engine::TypeBuilder<SimpleClosthChange>& type) {
    type.field("ChangeHat", &SimpleClosthChange::ChangeHat)
        .field("ChangeScarf", &SimpleClosthChange::ChangeScarf)
        .field("Hats", &SimpleClosthChange::Hats)
        .field("Scarfs", &SimpleClosthChange::Scarfs);
}

#endif
