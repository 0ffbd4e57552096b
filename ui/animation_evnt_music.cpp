// animation_evnt's hand-over from the music panel to the creature stage's music mode.
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "ui/SceneObjects.h"
#include "ui/animation_evnt.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/ports/NuruStage_managerPort.h"

namespace {

NuruStage_managerPort* stage() { return HubContext::portOn<NuruStage_managerPort>("find_nubu_manager"); }

// The open stage's controller switches music mode, whichever of the two layouts it is.
void switchMusic(engine::GameObject& manager) {
    engine::Engine* eng = engine::Engine::current();
    if (!eng) return;
    for (const auto& c : manager.components())
        if (const engine::ComponentType* t = eng->registry().typeOf(*c); t && t->method("music")) {
            eng->registry().call(*c, "music");
            return;
        }
}

}  // namespace

void animation_evnt::butMusic() {
    engine::Transform* parent = transform()->parent();
    engine::Transform* window = parent ? parent->parent() : nullptr;
    auto* slide = window ? window->gameObject()->getComponent<lerp_move_ani_public>() : nullptr;
    ui::setMaskOrder(ui::kIdleMaskOrder);
    if (engine::GameObject* manager = engine::GameObject::find("find_nubu_manager")) {
        switchMusic(*manager);
        if (slide) {
            // Popped, so that the stage it slid away when it opened comes back.
            slide->set_go_move();
            slide->UI_lv_judge();
            slide->add_goDie();
        }
        return;
    }
    earth_sql::InsUI("ui/find_nubuV2", true);
    startRoutine(musicHandOver(slide));
    if (slide) {
        slide->set_go_move();
        slide->UI_lv_judge();
    }
}

engine::Routine animation_evnt::musicHandOver(engine::Ref<lerp_move_ani_public> window) {
    co_await engine::waitSeconds(0.2);
    if (NuruStage_managerPort* s = stage()) s->but_ui_property();
    co_await engine::waitSeconds(1.6);
    if (NuruStage_managerPort* s = stage()) {
        s->music();
        s->BugFixShowAllIifo();
    }
    if (lerp_move_ani_public* w = window.get()) w->add_goDie();
}
