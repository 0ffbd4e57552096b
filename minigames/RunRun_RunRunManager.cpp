/*
 * Switches the scene between running and waiting, and while the player runs moves the distance and
 * the budget by equal amounts each frame. StartRun and SetReStart are mirror images over the same
 * five objects, and each tolerates any of them being unset. The frame step reads the player's own
 * flags, so it stops by itself at a death, before SetReStart is called.
 */
#include "minigames/RunRun_RunRunManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/VirtualCamera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/PlayerControl.h"
#include "minigames/RunRun_MapCreater.h"

namespace RunRun {

void RunRunManager::awake() {
    // The starting budget is the gauge's full mark, so it is taken before anything is drained.
    SaveKM = YourKM;
    if (RunningUI)
        if (engine::Transform* t = RunningUI->transform()->find("UI_UP/RunKM"))
            t_RunKM = t->gameObject()->getComponent<engine::Text>();
}

void RunRunManager::LaveMK_Judge() {
    PlayerControl* player = GetPlayer.get();
    if (!player || !player->Runing || player->Dead) return;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    // A 0.02 s frame takes 0.1 from the budget and adds 0.1 to the distance. The budget may go
    // below 0; only the gauge is held at 0.
    YourKM -= kPace * dt;
    RunKM += kPace * dt;
    if (engine::Text* text = t_RunKM.get()) text->text = std::to_string(std::lround(RunKM));
    // A budget of 0 (also one never set) leaves the gauge empty; the run goes on.
    if (engine::Image* gauge = IMG_LaveKM.get())
        gauge->fillAmount = SaveKM > 0 ? std::max(YourKM / SaveKM, 0.0f) : 0.0f;
}

// Anything switched here needs its counterpart in SetReStart, or it would stay on between runs.
void RunRunManager::StartRun() {
    if (PlayerControl* player = GetPlayer.get()) player->Runing = true;
    if (engine::VirtualCamera* view = RunCamera.get()) view->Priority = 1;
    if (NoRunUI) NoRunUI->setActive(false);
    if (RunningUI) RunningUI->setActive(true);
    // The road's speed is separate from kPace: pieces slide 10 units a second while the distance
    // grows by 5.
    if (MapCreater* road = mapCreater.get()) road->MoveSpeed = 10;
}

void RunRunManager::SetReStart() {
    if (PlayerControl* player = GetPlayer.get()) player->Runing = false;
    if (engine::VirtualCamera* view = RunCamera.get()) view->Priority = -1;
    if (NoRunUI) NoRunUI->setActive(true);
    if (RunningUI) RunningUI->setActive(false);
    if (MapCreater* road = mapCreater.get()) road->MoveSpeed = 0;
}

void RunRunManager::bind(engine::TypeBuilder<RunRunManager>& type) {
    type.field("GetPlayer", &RunRunManager::GetPlayer)
        .field("mapCreater", &RunRunManager::mapCreater)
        .field("RunCamera", &RunRunManager::RunCamera)
        .field("RunningUI", &RunRunManager::RunningUI)
        .field("NoRunUI", &RunRunManager::NoRunUI)
        .field("IMG_LaveKM", &RunRunManager::IMG_LaveKM)
        .field("YourKM", &RunRunManager::YourKM)
        .method("StartRun", &RunRunManager::StartRun)
        .method("SetReStart", &RunRunManager::SetReStart);
}

}  // namespace RunRun
