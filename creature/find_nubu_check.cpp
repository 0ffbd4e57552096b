/*
 * Watches the panel's slide component each frame and destroys the whole panel object when the
 * start delay is over, close is set, and the slide is heading out and nearly home. It also mirrors
 * the slide's direction in insok.
 */
#include "creature/find_nubu_check.h"

#include <cmath>

#include "creature/NuruStage_manager.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "ui/lerp_move_ani_public.h"

void find_nubu_check::start() {
    t_time = static_cast<float>(engine::Time::time()) + 0.5f;
    Lerp_ = getComponent<lerp_move_ani_public>();
    if (engine::Transform* manager = transform()->find("find_nubu_manager"))
        find_Nubu = manager->gameObject()->getComponent<NuruStage_manager>();
}

void find_nubu_check::update() {
    lerp_move_ani_public* slide = Lerp_.get();
    insok = slide && slide->go_move;
    if (engine::Time::time() <= t_time || !close || !slide || slide->go_move) return;
    // Being less than 3 units from the home x counts as arrived, so the slide need not land
    // exactly: 2.9 away destroys the panel, 3 does not.
    if (std::abs(transform()->localPosition().x - slide->o_localpos.x) < 3) engine::destroy(gameObject());
}

void find_nubu_check::bind(engine::TypeBuilder<find_nubu_check>& type) {
    type.field("getPropBut", &find_nubu_check::getPropBut).field("close", &find_nubu_check::close);
}
