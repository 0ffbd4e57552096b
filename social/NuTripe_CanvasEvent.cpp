/*
 * Handles the village canvas's controls. The scene controls first ask the server link, if there is
 * one, to change rooms and then load the scene, which happens without a link too. The house panel
 * is made from a prefab and remembered in HouseUI, which keeps a second from opening. Speech goes
 * out as a remote call on the own avatar's view, so it needs that avatar.
 */
#include "social/NuTripe_CanvasEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "net/QelPhoton_Manager.h"
#include "social/NuTripe_Player.h"
#include "social/NuTripe_RayCastCheck.h"
#include "social/SocialWidgets.h"
#include "state/LocalInfo.h"
#include "state/earth_sql.h"
#include "ui/SoundManager.h"
#include "ui/lerp_move_ani_public.h"

namespace NuTripe {

void CanvasEvent::ClickNuTribe() {
    if (SoundManager* sound = SoundManager::m_soundmanager.get()) sound->PlaySoundEffect(11);
    if (QelPhoton_Manager* link = social::link()) link->GoNuTribeRoom();
    engine::SceneManager::loadScene(QelPhoton_Manager::kVillageRoom);
}

// The scene to return to is the LastMapCode of the locally kept record.
void CanvasEvent::ClickLeave() {
    const LocalInfo info = earth_sql::LoadLoacalInfo();
    if (QelPhoton_Manager* link = social::link()) link->GoMyRoom();
    engine::SceneManager::loadScene(info.LastMapCode);
}

void CanvasEvent::ClickExplore() {
    if (QelPhoton_Manager* link = social::link()) link->GoMyRoom();
    engine::SceneManager::loadScene(kRunner);
}

void CanvasEvent::UI_UpdateHouse() {
    if (HouseUI.get()) return;
    auto prefab = engine::Resources::load<engine::Prefab>(kHousePanel);
    engine::GameObject* panel = prefab ? engine::instantiate(*prefab, transform()) : nullptr;
    if (!panel) return;
    // Starts 360 to the side, and set_go_move then sets the slide going.
    panel->transform()->setLocalPosition({360, 0, 0});
    if (auto* slide = panel->getComponent<lerp_move_ani_public>()) slide->set_go_move();
    // Stored only once the panel exists, so a failed load leaves the control usable and the screen
    // mask unopened.
    HouseUI = panel;
    RayCastCheck::OpenScreenMask();
}

void CanvasEvent::ClickSendMessage() { ClickSendMessage(SendInput.get()); }

void CanvasEvent::ClickSendMessage(engine::InputField* input) {
    if (!input) return;
    const std::string text = input->text;
    // The text is copied first, since this empties the field, even when there is no avatar to
    // speak.
    input->setText(std::string());
    Player* own = Player::GetPlayer.get();
    PhotonView* view = own ? own->PV.get() : nullptr;
    if (!view) return;
    // The speech is placed 1.3 above the avatar: an avatar at y -2 gives -0.7. The coordinates
    // travel as separate doubles, followed by the text and the ViewID.
    const engine::Vector3 at = own->transform()->position() + engine::Vector3{0, 1.3f, 0};
    view->RPC("SendText", platform::RemoteCallTarget::All,
              {static_cast<double>(at.x), static_cast<double>(at.y), static_cast<double>(at.z), text,
               static_cast<double>(view->ViewID)});
}

// The cast picks the overload without a parameter, which takes its field from SendInput.
void CanvasEvent::bind(engine::TypeBuilder<CanvasEvent>& type) {
    type.field("HouseUI", &CanvasEvent::HouseUI)
        .field("SendInput", &CanvasEvent::SendInput)
        .method("ClickNuTribe", &CanvasEvent::ClickNuTribe)
        .method("ClickLeave", &CanvasEvent::ClickLeave)
        .method("ClickExplore", &CanvasEvent::ClickExplore)
        .method("UI_UpdateHouse", &CanvasEvent::UI_UpdateHouse)
        .method("ClickSendMessage", static_cast<void (CanvasEvent::*)()>(&CanvasEvent::ClickSendMessage));
}

}  // namespace NuTripe
