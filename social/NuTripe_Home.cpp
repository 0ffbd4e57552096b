/*
 * Lets the own avatar enter a house. Touching the house offers the avatar a door whose action is
 * GetHit, and leaving withdraws it. GetHit marks the street camera as entering and starts the
 * glide, during which makeRoom builds the room once. The room then gets its data from the player's
 * own records or from what this house holds, depending on GetMode.
 */
#include "social/NuTripe_Home.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/TweenWait.h"
#include "social/NuTripe_GetPlayerData.h"
#include "social/NuTripe_Player.h"
#include "social/SceneMove.h"

namespace NuTripe {

namespace {

// Added to the house's z. The camera stops at z + 1, so the room lies 18.12 beyond it.
constexpr float kRoomDepth = 19.12f;

SceneMove* streetCamera() {
    engine::GameObject* g = engine::GameObject::find("SceneMove");
    return g ? g->getComponent<SceneMove>() : nullptr;
}

}  // namespace

void Home::onTriggerEnter2D(engine::Collider2D& other) {
    // Null for colliders other than the own avatar's, so other players at the house get no door.
    Player* own = Player::ownAvatarOf(other);
    if (!own) return;
    // The offer may outlive the house, so the action looks the house up again through a Ref.
    engine::Ref<Home> me(this);
    own->offerDoor(
        [me] {
            if (Home* h = me.get()) h->GetHit();
        },
        *this);
}

void Home::onTriggerExit2D(engine::Collider2D& other) {
    // Names the same house that was given to offerDoor, which tells the avatar whose offer ends.
    if (Player* own = Player::ownAvatarOf(other)) own->withdrawDoor(*this);
}

void Home::GetHit() {
    if (Obj.get() || (GetMode != PlayerRoom::Mode::MyRoom && GetMode != PlayerRoom::Mode::AnotherRoom)) return;
    SceneMove* street = streetCamera();
    // One room at a time: a second press during the glide or inside a house enters nothing.
    if (PlayerRoom::m_PlayerRoom.get() || (street && street->moveMode == SceneMove::MoveMode::EnterHome)) return;
    // Set before the glide starts: the room does not exist until partway through, so the check for
    // a room alone would let a second press in.
    if (street) street->moveMode = SceneMove::MoveMode::EnterHome;
    startRoutine(enter());
}

// Moves the camera to just behind the house's z and makes the room on the first update with the
// camera's z above 0. From -10 to a house at 0, the glide ends at 1 and passes that point shortly
// before. The house's z must be above -1, or the glide ends without a room.
engine::Routine Home::enter() {
    engine::Camera* main = engine::Camera::main();
    auto* tweens = engine::TweenSystem::current();
    if (!main || !tweens) co_return;
    const engine::Vector3 p = transform()->position();
    engine::Ref<engine::GameObject> camera(main->gameObject());
    engine::Ref<Home> me(this);
    // Shared, so the flag lives as long as the update callback and lets makeRoom run only once,
    // though later updates also find z above 0.
    auto made = std::make_shared<bool>(false);
    auto glide = tweens->started().move(*main->transform(), {p.x, p.y, p.z + 1}, 0.3f);
    glide->onUpdate([camera, me, made] {
        engine::GameObject* c = camera.get();
        Home* h = me.get();
        if (*made || !c || !h || c->transform()->position().z <= 0) return;
        *made = true;
        h->makeRoom();
    });
    co_await engine::tweenDone(glide);
}

void Home::makeRoom() {
    auto prefab = engine::Resources::load<engine::Prefab>(PlayerRoom::kTemplate);
    if (!prefab) {
        engine::Log::error(std::string("village: no room template ") + PlayerRoom::kTemplate);
        return;
    }
    const engine::Vector3 p = transform()->position();
    engine::GameObject* made = engine::instantiate(*prefab, nullptr);
    if (!made) return;
    made->transform()->setPosition({p.x, p.y, p.z + kRoomDepth});
    PlayerRoom* room = made->getComponent<PlayerRoom>();
    if (!room) return;
    // The same point as the glide's target in enter; the two must change together.
    room->o_pos = {p.x, p.y, p.z + 1};
    if (GetMode == PlayerRoom::Mode::MyRoom) {
        // Without the materials record the code stays empty. The early return leaves RoomMode,
        // HouseData and NuruSkin as PlayerRoom sets them.
        room->HouseCode = GetPlayerData::M_Item ? GetPlayerData::M_Item->mi_house : std::string();
        return;
    }
    // A visited house carries its code in its object name. "House_LV1-7(Clone)" first loses the
    // ending and then everything from the first dash, leaving "House_LV1"; a name without a dash
    // is used whole. Renaming such objects changes which house is shown inside.
    std::string name = gameObject()->name();
    if (const std::size_t clone = name.rfind("(Clone)"); clone != std::string::npos && clone + 7 == name.size())
        name.erase(clone);
    room->HouseCode = name.substr(0, name.find('-'));
    room->RoomMode = PlayerRoom::Mode::AnotherRoom;
    room->HouseData = house_Items;
    room->NuruSkin = NuruSkin;
}

void Home::bind(engine::TypeBuilder<Home>& type) {
    type.field("Obj", &Home::Obj)
        .field("GetMode", &Home::GetMode)
        .field("NuruSkin", &Home::NuruSkin)
        .method("GetHit", &Home::GetHit);
}

}  // namespace NuTripe
