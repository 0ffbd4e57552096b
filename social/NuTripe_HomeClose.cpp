/*
 * Shuts the open room and takes the camera back to a street. CLoseHome does the immediate part: it
 * records and sends the furniture of the own room and gives the canvas its touches back. The
 * routine leave then glides the camera, destroys the room and sets the mode on SceneMove. Both
 * find the room through PlayerRoom::m_PlayerRoom.
 */
#include "social/NuTripe_HomeClose.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/TweenWait.h"
#include "engine/ui/Image.h"
#include "net/QelPhoton_Manager.h"
#include "social/NuTripe_GetPlayerData.h"
#include "social/NuTripe_PlayerRoom.h"
#include "social/SceneMove.h"
#include "social/SocialWidgets.h"

namespace NuTripe {

namespace {

constexpr engine::Vector3 kOwnStreet{-2.26f, 1, -10};
constexpr engine::Vector3 kVisitedStreet{108.91f, 1, -10};

}  // namespace

void HomeClose::update() {
    if (engine::Image* image = GetImage.get()) image->setEnabled(PlayerRoom::m_PlayerRoom.get() != nullptr);
}

void HomeClose::CLoseHome() {
    PlayerRoom* room = PlayerRoom::m_PlayerRoom.get();
    if (!room) return;
    const bool own = room->RoomMode == PlayerRoom::Mode::MyRoom;
    // PlayerRoom clamps its camera around o_pos on every update, so the centre moves to the street
    // first; otherwise the clamp would pull the gliding camera back to the room.
    room->o_pos = own ? kOwnStreet : kVisitedStreet;
    if (own && GetPlayerData::M_House_Items) {
        // SaveSetting has to come before WriteData, which is handed the same list whose positions
        // it refreshes.
        room->SaveSetting();
        if (QelPhoton_Manager* l = social::link())
            l->WriteData(*GetPlayerData::M_House_Items, Enum_QelEvent::WriteMemberHouseItem);
    }
    PlayerRoom::canvasTakesTouches(true);
    startRoutine(leave(own));
}

engine::Routine HomeClose::leave(bool own) {
    engine::Camera* main = engine::Camera::main();
    auto* tweens = engine::TweenSystem::current();
    if (!main || !tweens) co_return;
    engine::Ref<engine::GameObject> camera(main->gameObject());
    engine::Ref<PlayerRoom> room(PlayerRoom::m_PlayerRoom);
    auto glide = tweens->started().move(*main->transform(), own ? kOwnStreet : kVisitedStreet, 0.3f);
    // Both glide targets have z -10, so the room can go once the camera's z drops below 0, before
    // the glide ends.
    glide->onUpdate([camera, room] {
        engine::GameObject* c = camera.get();
        PlayerRoom* r = room.get();
        if (c && r && c->transform()->position().z < 0) engine::destroy(r->gameObject());
    });
    co_await engine::tweenDone(glide);
    if (PlayerRoom* r = room.get()) engine::destroy(r->gameObject());
    engine::GameObject* street = engine::GameObject::find("SceneMove");
    if (auto* move = street ? street->getComponent<SceneMove>() : nullptr)
        move->moveMode = own ? SceneMove::MoveMode::Street : SceneMove::MoveMode::AnotherHome;
}

void HomeClose::bind(engine::TypeBuilder<HomeClose>& type) {
    type.field("GetImage", &HomeClose::GetImage).method("CLoseHome", &HomeClose::CLoseHome);
}

}  // namespace NuTripe
