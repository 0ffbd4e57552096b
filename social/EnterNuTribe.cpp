/*
 * Requests the village scene and then, if a server link exists, has it enter the village room;
 * kVillageRoom serves as the scene name.
 */
#include "social/EnterNuTribe.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "net/QelPhoton_Manager.h"
#include "social/SocialWidgets.h"

void EnterNuTribe::ClickNuTribe() {
    engine::SceneManager::loadScene(QelPhoton_Manager::kVillageRoom);
    if (QelPhoton_Manager* link = social::link()) link->GoNuTribeRoom();
}

void EnterNuTribe::bind(engine::TypeBuilder<EnterNuTribe>& type) {
    type.method("ClickNuTribe", &EnterNuTribe::ClickNuTribe);
}
