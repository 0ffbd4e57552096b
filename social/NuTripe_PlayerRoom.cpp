/*
 * Builds an open room and handles touches in it. start calls setUp, which loads the skin,
 * background and pan range and places the furniture from the list that records chooses, then
 * publishes the room in m_PlayerRoom. From then on update pans the camera, orders the pieces by
 * height and, in the own room, lets them be pressed and dragged. Positions travel as text: RoomPos
 * reads them when pieces are placed, PosText writes them on release and in SaveSetting. HitObj is
 * the piece being dragged and Obj the open creature panel; each holds back part of the input.
 */
#include "social/NuTripe_PlayerRoom.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "creature/NuruSkinChange.h"
#include "creature/nubu_go_out_manager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletalPuppet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "model/Member_Mascot.h"
#include "platform/services/Services.h"
#include "social/NuTripe_GetPlayerData.h"
#include "social/NuTripe_Player.h"
#include "social/NuTripe_RayCastCheck.h"
#include "social/NuTripe_RoomDataSave.h"
#include "state/HubContext.h"
#include "ui/ItemSprite.h"
#include "ui/lerp_move_ani_public.h"

namespace NuTripe {

// Set in start and reset on destruction. HomeClose shows its control and finds the room to leave
// through it.
engine::Ref<PlayerRoom> PlayerRoom::m_PlayerRoom;

namespace {

constexpr const char* kFurnitureTag = "Furniture";
constexpr const char* kPlainSkin = "m_skin_0";

// A full-size creature skin from a peer or the record: a plain code with a shipped texture.
std::string shippedFullSkin(const std::string& code) {
    if (!Player::plainCode(code)) return kPlainSkin;
    engine::Resources* r = engine::Resources::current();
    if (r && r->findPicture("Nuru_Skin/" + code).empty()) return kPlainSkin;
    return code;
}

// "house-2" gives "house"; a code without a dash stays whole, because find then yields npos.
std::string cutAtDash(const std::string& code) { return code.substr(0, code.find('-')); }

bool phone() { return platform::Services::current().device.platformKind() != platform::PlatformKind::Desktop; }

}  // namespace

void PlayerRoom::canvasTakesTouches(bool on) {
    engine::GameObject* canvas = engine::GameObject::find("Canvas");
    if (!canvas) return;
    auto* group = canvas->getComponent<engine::CanvasGroup>();
    // Adds the group on first use, so the canvas need not carry one. A room turns touches off in
    // start, and HomeClose::CLoseHome has to turn them on again.
    if (!group) group = canvas->addComponent<engine::CanvasGroup>();
    group->blocksRaycasts = on;
}

namespace {

// The first number of `part`, blanks before it allowed; the whole part must be the number.
std::optional<float> number(std::string_view part) {
    while (!part.empty() && (part.front() == ' ' || part.front() == '\t')) part.remove_prefix(1);
    float value = 0;
    const char* end = part.data() + part.size();
    auto [stop, error] = std::from_chars(part.data(), end, value, std::chars_format::general);
    // from_chars stops at the first character that does not fit, so "1.5a" fails on stop != end.
    // It also accepts "inf" and "nan", which the isfinite test turns away.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<engine::Vector3> PlayerRoom::RoomPos(std::string_view text) {
    float xyz[3];
    for (int i = 0; i < 3; ++i) {
        const std::size_t comma = text.find(',');
        // Three parts are required: "1,2" fails at its second part, where a comma is still
        // expected. In "1,2,3,4" the loop ends after 3, so the rest is ignored.
        if (comma == std::string_view::npos && i < 2) return std::nullopt;
        const auto value = number(text.substr(0, comma));
        if (!value) return std::nullopt;
        xyz[i] = *value;
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return engine::Vector3{xyz[0], xyz[1], xyz[2]};
}

std::string PlayerRoom::PosText(engine::Vector3 local) {
    char x[32], y[32];
    std::snprintf(x, sizeof x, "%.7g", static_cast<double>(local.x));
    std::snprintf(y, sizeof y, "%.7g", static_cast<double>(local.y));
    // z is written as 0 whatever it was: {1.25, -0.5, 3} becomes "1.25,-0.5,0", a form RoomPos can
    // read back.
    return std::string(x) + "," + y + ",0";
}

std::vector<Member_House_Item>* PlayerRoom::records() {
    // A visited room works on its own HouseData, the own room directly on the account's list, so
    // edits there change what is later sent. Null means that the own furniture has not arrived.
    if (RoomMode == Mode::AnotherRoom) return &HouseData;
    return GetPlayerData::M_House_Items ? &*GetPlayerData::M_House_Items : nullptr;
}

void PlayerRoom::start() {
    // The blocks' resting places must be noted before setUp, which shifts them from there by the
    // pan range.
    if (engine::GameObject* r = R_Block.get()) RB_Pos = r->transform()->localPosition();
    if (engine::GameObject* l = L_Block.get()) LB_Pos = l->transform()->localPosition();
    setUp();
    m_PlayerRoom = this;
    if (engine::Camera* camera = engine::Camera::main()) m_Camera = camera->gameObject();
    Furnitures.clear();
    // Collected only after setUp, so that the pieces it has just created under this object are
    // included.
    for (engine::Transform* child : transform()->children())
        if (child->gameObject()->compareTag(kFurnitureTag)) Furnitures.emplace_back(child->gameObject());
    showCreature();
    sortFurniture();
    canvasTakesTouches(false);
    Move = MoveRange;
    // Screens taller than 1.77 to 1 get a wider pan. For 2400 by 1080 the surplus is 2.222 - 1.77
    // = 0.452, which adds about 1.36 to MoveRange; Move keeps the value from before. The blocks
    // were already placed with the narrower range.
    const float r = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width()) - 1.77f;
    if (r > 0) MoveRange = r * 3 + Move;
}

void PlayerRoom::onDestroy() {
    // Another room may have taken the reference in the meantime, and that one must stay.
    if (m_PlayerRoom.get() == this) m_PlayerRoom.reset();
}

void PlayerRoom::setUp() {
    const bool own = RoomMode == Mode::MyRoom;
    const std::string code = cutAtDash(HouseCode);
    if (engine::GameObject* creature = Nuru.get()) {
        if (auto* animator = creature->getComponent<engine::Animator>()) animator->play("待機1");
        const Member_Mascot* mascot = HubContext::creature();
        // An empty skin, as when the account has no creature, is no plain code and so becomes the
        // plain skin.
        const std::string skin = shippedFullSkin(own ? (mascot ? mascot->mm_skin : std::string()) : NuruSkin);
        if (auto* puppet = creature->getComponentInChildren<engine::SkeletalPuppet>(true)) {
            engine::Ref<engine::SkeletalPuppet> held(puppet);
            const std::string texture = "Nuru_Skin/" + skin;
            puppet->whenReady([held, texture] {
                if (engine::SkeletalPuppet* p = held.get()) p->setSlotTexture("Image", texture);
            });
        }
        if (own)
            if (auto* follower = creature->getComponentInChildren<NuruSkinChange>(true)) follower->setEnabled(true);
    }
    // An empty or odd code is refused before it becomes part of a path. Without pictures the
    // background and MoveRange keep their present values, and the blocks and furniture are still
    // placed.
    auto pictures = Player::plainCode(code) ? engine::Resources::load<ItemSprite>(kPictureFolder + code) : nullptr;
    if (pictures) {
        if (engine::SpriteRenderer* background = BackGround.get()) background->sprite = pictures->RoomItem;
        MoveRange = pictures->AddX;
    } else {
        engine::Log::error("village: no room pictures for the house " + HouseCode);
    }
    if (engine::GameObject* r = R_Block.get())
        r->transform()->setLocalPosition(RB_Pos + engine::Vector3{MoveRange, 0, 0});
    if (engine::GameObject* l = L_Block.get())
        l->transform()->setLocalPosition(LB_Pos - engine::Vector3{MoveRange, 0, 0});
    if (std::vector<Member_House_Item>* list = records()) place(*list);
}

void PlayerRoom::place(const std::vector<Member_House_Item>& pieces) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Member_House_Item& piece = pieces[i];
        // Codes and positions come from the server or a peer: a piece that names no shipped
        // furniture or holds no readable position stays out, the others are placed.
        const auto at = RoomPos(piece.mhi_pos);
        auto prefab = Player::plainCode(piece.mhi_code)
                          ? engine::Resources::load<engine::Prefab>(kFurnitureFolder + piece.mhi_code)
                          : nullptr;
        if (!at || !prefab) {
            engine::Log::info("village: furniture \"" + piece.mhi_code + "\" at \"" + piece.mhi_pos + "\" skipped");
            continue;
        }
        engine::GameObject* made = engine::instantiate(*prefab, transform());
        if (!made) continue;
        made->transform()->setLocalPosition(*at);
        if (auto* link = made->getComponent<RoomDataSave>()) {
            // The index counts in the full list, skipped pieces included: if piece 1 is skipped,
            // the next one still gets 2 and writes to its own record.
            link->m_index = i;
            link->GetRoom = this;
        }
    }
}

void PlayerRoom::showCreature() {
    engine::GameObject* creature = Nuru.get();
    if (!creature) return;
    const Member_Mascot* mascot = HubContext::creature();
    // Health is rounded before the test, so a creature with 0.4 left counts as resting and is
    // hidden.
    const bool resting = !mascot || mascot->mm_hp.roundedHalfAwayFromZero(0).toDouble() <= 0;
    if (nubu_go_out_manager::s_CheckNubuEvent() || resting) creature->setActive(false);
}

void PlayerRoom::sortFurniture() {
    // Destroyed pieces must go first, because the comparison below dereferences both sides without
    // a check.
    std::erase_if(Furnitures, [](const engine::Ref<engine::GameObject>& g) { return !g.get(); });
    // Pieces lower on the screen get a higher order and so cover those behind: heights 2, 0 and -1
    // get 1, 2 and 3. The sort is stable so that pieces of equal height do not swap places from
    // frame to frame.
    std::stable_sort(Furnitures.begin(), Furnitures.end(), [](const auto& a, const auto& b) {
        return a->transform()->position().y > b->transform()->position().y;
    });
    for (std::size_t i = 0; i < Furnitures.size(); ++i)
        if (auto* sprite = Furnitures[i]->getComponent<engine::SpriteRenderer>())
            sprite->sortingOrder = static_cast<int>(i) + 1;
}

void PlayerRoom::update() {
    panCamera();
    sortFurniture();
    // While the creature panel is open, presses do not reach the room behind it.
    if (RoomMode == Mode::MyRoom && !Obj.get()) pressAndDrag();
}

void PlayerRoom::panCamera() {
    engine::GameObject* cameraObject = m_Camera.get();
    // While a piece is dragged the camera stands still; otherwise one movement would shift both.
    if (!cameraObject || HitObj.get()) return;
    engine::Transform* camera = cameraObject->transform();
    engine::Vector3 p = camera->position();
    if (phone()) {
        // The camera moves against the finger, so the room seems to follow it: 50 pixels to the
        // right move the camera 1 unit to the left. A second finger stops the pan.
        if (engine::Input::touchCount() == 1) p.x -= engine::Input::getTouch(0).deltaPosition.x * 0.02f;
    } else if (engine::Input::getMouseButton(0) && !engine::Input::getMouseButtonDown(0)) {
        // Held: the pointer's way to where it was pressed is no drag.
        p.x -= engine::Input::getAxis("Mouse X");
    }
    camera->setPosition(p);
    // With o_pos.x 100 and MoveRange 3, a camera at 104.2 goes back to 103. At an edge, y and z
    // are also reset to those of o_pos.
    if (p.x > o_pos.x + MoveRange) camera->setPosition({o_pos.x + MoveRange, o_pos.y, o_pos.z});
    if (p.x < o_pos.x - MoveRange) camera->setPosition({o_pos.x - MoveRange, o_pos.y, o_pos.z});
}

void PlayerRoom::pressAndDrag() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Ray ray = camera->screenPointToRay(engine::Input::mousePosition());
    if (engine::Input::getMouseButtonDown(0)) {
        const engine::RaycastHit2DInfo hit =
            engine::PhysicsSystem2D::of(*gameObject()->engine()).getRayIntersection(ray.origin, ray.direction);
        engine::GameObject* target = hit ? hit.collider->gameObject() : nullptr;
        if (target && target->compareTag(kFurnitureTag)) {
            // Outside edit mode a press on furniture ends here, without a shake or a drag.
            if (!InEditMode) return;
            HitObj = target;
            shake(*target);
        } else if (target && target->name() == "Nuru") {
            shake(*target);
            openCreaturePanel();
        }
    }
    // Handled before the drag step, so in the frame of the release the piece stays where it was
    // last drawn and that place is recorded.
    if (engine::Input::getMouseButtonUp(0)) {
        if (engine::GameObject* piece = HitObj.get())
            if (auto* link = piece->getComponent<RoomDataSave>())
                if (Member_House_Item* record = link->m_data())
                    record->mhi_pos = PosText(piece->transform()->localPosition());
        HitObj.reset();
    }
    if (engine::GameObject* piece = HitObj.get()) {
        engine::Transform* t = piece->transform();
        const engine::Vector3 p = t->position();
        // The point is taken along the pointer's ray at the piece's present distance from the
        // camera. Only its x and y are used; the piece keeps its own z.
        const float distance = engine::Vector3::distance(camera->transform()->position(), p);
        const engine::Vector3 at = ray.getPoint(distance);
        t->setPosition({at.x, at.y, p.z});
    }
}

void PlayerRoom::shake(engine::GameObject& target) {
    // Quick presses do not stack: a new shake would start from a scale that is still in motion.
    if (tweener && tweener->isActive()) return;
    if (auto* tweens = engine::TweenSystem::current())
        tweener = tweens->started().shakeScale(*target.transform(), 0.2f, {0.2f, 0.2f, 0.2f}, 10, 90);
}

void PlayerRoom::openCreaturePanel() {
    engine::GameObject* parent = engine::GameObject::find("SubCanvas");
    auto prefab = engine::Resources::load<engine::Prefab>(kCreaturePanel);
    // Both are checked before anything is created, so a failure leaves no half-built panel and Obj
    // stays empty.
    if (!parent || !prefab) {
        engine::Log::error(std::string("village: no creature panel ") + kCreaturePanel + " or no SubCanvas");
        return;
    }
    engine::GameObject* panel = engine::instantiate(*prefab, parent->transform());
    if (!panel) return;
    panel->transform()->setLocalPosition({360, 0, 0});
    if (auto* slide = panel->getComponent<lerp_move_ani_public>()) slide->set_go_move();
    Obj = panel;
    RayCastCheck::OpenScreenMask();
    auto* canvas = panel->getComponent<engine::Canvas>();
    if (!canvas) canvas = panel->addComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayerName = "New Layer";
    canvas->sortingOrder = 5;
}

void PlayerRoom::SaveSetting() {
    for (engine::Transform* child : transform()->children()) {
        engine::GameObject* piece = child->gameObject();
        // Inactive pieces are passed over and their records keep the position they had.
        if (!piece->activeInHierarchy()) continue;
        if (auto* link = piece->getComponent<RoomDataSave>())
            if (Member_House_Item* record = link->m_data()) record->mhi_pos = PosText(child->localPosition());
    }
}

void PlayerRoom::CollisionCheck(engine::GameObject* piece) {
    // Ends the drag without writing the record. A piece that is still active has its place picked
    // up by the next SaveSetting.
    if (piece && HitObj.get() == piece) HitObj.reset();
}

void PlayerRoom::bind(engine::TypeBuilder<PlayerRoom>& type) {
    type.field("HouseCode", &PlayerRoom::HouseCode)
        .field("BackGround", &PlayerRoom::BackGround)
        .field("MoveRange", &PlayerRoom::MoveRange)
        .field("R_Block", &PlayerRoom::R_Block)
        .field("L_Block", &PlayerRoom::L_Block)
        .field("Nuru", &PlayerRoom::Nuru)
        .field("InEditMode", &PlayerRoom::InEditMode)
        .field("RoomMode", &PlayerRoom::RoomMode)
        .field("NuruSkin", &PlayerRoom::NuruSkin)
        .method("SaveSetting", &PlayerRoom::SaveSetting);
}

}  // namespace NuTripe
