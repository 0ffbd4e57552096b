/*
 * Runs the card's life and its actions, which work from the data stored in the card's fields.
 * start registers the card in the static UI reference, or destroys it when another card holds that
 * place, and onDestroy gives the place back. AddFriend hands PlayID to the friend list found
 * through the canvas. LookHouse changes the name plate at once, then passes buildVisit to
 * SceneMove's fadeThrough, so the house, the avatar and the camera change together. Both actions
 * end by destroying the card.
 */
#include "social/NuTripe_PlayerUI.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "social/NuTripe_GetPlayerData.h"
#include "social/NuTripe_Home.h"
#include "social/NuTripe_Player.h"
#include "social/SceneMove.h"
#include "social/UI_FriendList.h"
#include "ui/animation_evnt.h"

namespace NuTripe {

engine::Ref<engine::GameObject> PlayerUI::UI;

namespace {

// The camera stands 4.91 to the right of the avatar (108.91 against 104).
constexpr engine::Vector3 kVisitAvatar{104, -2.23f, 0};
constexpr engine::Vector3 kVisitCamera{108.91f, 1, -10};

// The visited player's name and head over the street.
void showVisited(const std::string& img, const std::string& name) {
    engine::GameObject* info = engine::GameObject::find("PlayerInfo");
    if (!info) return;
    if (engine::Transform* code = info->transform()->find("HomeText/Image/ImgCode"))
        if (auto* picture = code->gameObject()->getComponent<engine::Image>()) {
            // The plate stays clear on the own street until a visit names its owner.
            picture->sprite = engine::SpriteLoader::load("HeadImg/" + img);
            // White shows the picture in its own colours; the frame has only its alpha raised, so
            // its tint stays.
            picture->color = engine::Color::white();
            if (auto* frame = code->parent()->gameObject()->getComponent<engine::Image>()) frame->color.a = 1;
        }
    if (auto* text = info->getComponentInChildren<engine::Text>(true)) text->text = name + "的家";
}

// Builds the visited house on the far street and moves the player and the camera there.
void buildVisit(const std::string& house, const std::vector<Member_House_Item>& items, const std::string& skin) {
    engine::GameObject* place = engine::GameObject::find("AnotherHomePos");
    engine::GameObject* holder = engine::GameObject::find("GetPlayerData");
    auto* data = holder ? holder->getComponent<GetPlayerData>() : nullptr;
    if (place) {
        // The child list is copied first, since destroying a child may change the list being
        // walked.
        for (engine::Transform* child : std::vector<engine::Transform*>(place->transform()->children()))
            engine::destroy(child->gameObject());
        // Without the data holder or a template for this name the shape is null: the place stays
        // empty, the message is logged, and the avatar and camera still move.
        engine::GameObject* shape = data ? data->houseTemplate(house) : nullptr;
        if (engine::GameObject* made = shape ? engine::instantiate(*shape, place->transform()) : nullptr) {
            made->setActive(true);
            if (made->transform()->childCount() > 0) made->transform()->child(0)->gameObject()->setActive(false);
            // The room entered from this house shows the visited player's furniture and creature.
            if (auto* home = made->getComponent<Home>()) {
                home->house_Items = items;
                home->GetMode = PlayerRoom::Mode::AnotherRoom;
                home->NuruSkin = skin;
            }
        } else {
            engine::Log::info("village: no template for the visited house " + house);
        }
    }
    if (Player* own = Player::GetPlayer.get()) own->transform()->setPosition(kVisitAvatar);
    if (engine::GameObject* mover = engine::GameObject::find("SceneMove"))
        if (auto* street = mover->getComponent<SceneMove>()) street->moveMode = SceneMove::MoveMode::AnotherHome;
    if (engine::Camera* camera = engine::Camera::main()) camera->transform()->setPosition(kVisitCamera);
}

}  // namespace

void PlayerUI::start() {
    // The earlier card wins: a second one returns before it takes UI, sets its text or starts a
    // tween.
    if (engine::GameObject* open = UI.get(); open && open != gameObject()) {
        engine::Log::info("DesUI");
        engine::destroy(gameObject());
        return;
    }
    UI = gameObject();
    if (engine::Transform* name = transform()->find("card/Name"))
        if (auto* text = name->gameObject()->getComponent<engine::Text>()) text->text = m_name;
    // The scale is zeroed before the tween starts, so the card grows from nothing to full size in
    // 0.15 s.
    transform()->setLocalScale({0, 0, 0});
    if (auto* tweens = engine::TweenSystem::current()) tweens->started().scale(*transform(), {1, 1, 1}, kGrowSeconds);
}

// The movement is compared by size, so both directions count: an axis value of -0.35 closes the
// card, 0.2 leaves it open.
void PlayerUI::update() {
    // Only a pointer held since an earlier frame drags the street.
    if (engine::Input::getMouseButton(0) && !engine::Input::getMouseButtonDown(0) &&
        std::fabs(engine::Input::getAxis("Mouse X")) >= kDragClose)
        engine::destroy(gameObject());
}

void PlayerUI::onDestroy() {
    // A refused second card is destroyed while UI still names the first, so only the registered
    // card may clear it.
    if (UI.get() == gameObject()) UI.reset();
}

void PlayerUI::AddFriend() {
    engine::Log::info(PlayID);
    engine::GameObject* canvas = engine::GameObject::find("Canvas");
    if (auto* hub = canvas ? canvas->getComponent<animation_evnt>() : nullptr) {
        // An open list is searched as it is; a new one is opened first.
        if (!hub->UI_FL.get()) hub->InsUI_FriendList();
        // Read again, because InsUI_FriendList may have filled it just above. If the canvas, hub
        // or list is missing, the search is skipped and the card still closes.
        engine::GameObject* list = hub->UI_FL.get();
        if (auto* friends = list ? list->getComponent<UI_FriendList>() : nullptr) friends->SearchFriend(PlayID);
    }
    engine::destroy(gameObject());
}

// Without item data, or with an empty house name, the press only closes the card. The fade's
// action takes copies of the house name, items and skin, because the card is destroyed below and
// the action must not depend on it.
void PlayerUI::LookHouse() {
    if (GetItem && !GetItem->mi_house.empty()) {
        showVisited(m_img, m_name);
        engine::GameObject* mover = engine::GameObject::find("SceneMove");
        if (auto* street = mover ? mover->getComponent<SceneMove>() : nullptr) {
            street->fadeThrough(
                [house = GetItem->mi_house, items = house_Items, skin = NuruSkin] { buildVisit(house, items, skin); });
        }
    }
    engine::destroy(gameObject());
}

void PlayerUI::bind(engine::TypeBuilder<PlayerUI>& type) {
    type.field("m_name", &PlayerUI::m_name)
        .field("m_img", &PlayerUI::m_img)
        .field("PlayID", &PlayerUI::PlayID)
        .field("NuruSkin", &PlayerUI::NuruSkin)
        .method("AddFriend", &PlayerUI::AddFriend)
        .method("LookHouse", &PlayerUI::LookHouse)
        .method("ClickAddFriend", &PlayerUI::ClickAddFriend);
}

}  // namespace NuTripe
