/*
 * Counts the plots whose crop_status is 5 or more each frame and raises the tray's flag while
 * there is at least one. The plots are found by name at the start, and update_earth_obj must run
 * again once they are replaced.
 */
#include "farm/sickle_print.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "farm/notian_info.h"

// Ten slots let the plot number serve as the index; slot 0 stays empty and the count skips it.
sickle_print::sickle_print() : objs(10) {}

void sickle_print::start() {
    if (!ani)
        if (engine::GameObject* tray = engine::GameObject::find("sickle_club"))
            ani = tray->getComponent<engine::Animator>();
    update_earth_obj();
}

void sickle_print::update_earth_obj() {
    for (int i = 1; i <= 9; ++i)
        objs[static_cast<std::size_t>(i)] = engine::GameObject::find("earth_" + std::to_string(i));
}

void sickle_print::update() {
    crop = 0;
    for (const auto& slot : objs) {
        const engine::GameObject* plot = slot.get();
        const auto* info = plot ? plot->getComponent<notian_info>() : nullptr;
        if (info && info->crop_status >= 5) ++crop;
    }
    // The flag is only raised here; a count of 0 leaves it as it is.
    if (crop > 0)
        if (engine::Animator* tray = ani.get()) tray->setBool("go", true);
}

void sickle_print::bind(engine::TypeBuilder<sickle_print>& type) {
    type.field("ani", &sickle_print::ani).method("update_earth_obj", &sickle_print::update_earth_obj);
}
