/*
 * Runs the panel that brings a new creature: the button swaps itself for the search display and
 * starts a routine, which waits, closes the panel and then requests the creature.
 */
#include "creature/TimeToGetNewNuru.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "state/earth_sql_creature.h"
#include "ui/go_die_in_3ss.h"
#include "ui/lerp_move_ani_public.h"

void TimeToGetNewNuru::start() {
    if (engine::GameObject* g = FindNuru.get()) g->setActive(false);
    if (engine::GameObject* g = FindNuruBut.get()) g->setActive(true);
}

void TimeToGetNewNuru::ButtonPress() {
    // The flag is not cleared again, so one panel runs the search once, however often the button
    // is pressed.
    if (searching_) return;
    searching_ = true;
    if (engine::GameObject* g = FindNuru.get()) g->setActive(true);
    if (engine::GameObject* g = FindNuruBut.get()) g->setActive(false);
    startRoutine(GetNewNuru());
}

// The wait suspends only this routine. The slide component is optional; without it the later steps
// still run.
engine::Routine TimeToGetNewNuru::GetNewNuru() {
    co_await engine::waitSeconds(3);
    if (auto* slide = getComponent<lerp_move_ani_public>()) {
        slide->set_go_move();
        slide->UI_lv_judge();
    }
    gameObject()->addComponent<go_die_in_3ss>();
    // With no kind in the catalogue the creature stays dead and the panel comes back.
    earth_sql_creature::getNewNubu();
}

void TimeToGetNewNuru::bind(engine::TypeBuilder<TimeToGetNewNuru>& type) {
    type.field("FindNuru", &TimeToGetNewNuru::FindNuru)
        .field("FindNuruBut", &TimeToGetNewNuru::FindNuruBut)
        .method("ButtonPress", &TimeToGetNewNuru::ButtonPress);
}
