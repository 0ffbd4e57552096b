/*
 * Every frame a button compares its Skin_Code with the skin now worn, taken from notian_change for
 * the farm or from the creature's record, and tints itself to match. A click asks the field or the
 * creature's puppet to change. A drag runs through Touch_Down, which makes a ghost copy,
 * Touch_Drag, which moves it and notes in GetHit what lies under the pointer, and Touch_Up, which
 * wears a farm skin if that is the field. Farm clicks and drops then refresh the counts of the
 * sibling buttons as well, since changing one skin can free a copy of another.
 */
#include "economy/Skin_Prop.h"

#include <charconv>

#include "creature/NuruSkinChange.h"
#include "economy/ui_prop_manageer.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/ui/Text.h"
#include "farm/notian_change.h"
#include "model/Member_Farm.h"
#include "model/Member_Mascot.h"
#include "platform/services/Services.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "ui/Message_Pub.h"

namespace {

constexpr const char* kPlainCreatureSkin = "m_skin_0";

// Reads the number the label starts with and ignores the rest, so "3x" gives 3. A missing, empty,
// non-numeric or overflowing label gives 0, which wearFarmSkin treats as no copy left.
std::int32_t numberIn(const engine::Ref<engine::Text>& label) {
    const engine::Text* t = label.get();
    std::int32_t n = 0;
    if (!t) return 0;
    const auto r = std::from_chars(t->text.data(), t->text.data() + t->text.size(), n);
    return r.ec == std::errc() ? n : 0;
}

void notice(const char* text) {
    if (engine::GameObject* g = earth_sql::InsUI("Message/Message_Pub"))
        if (auto* pub = g->getComponent<Message_Pub>()) pub->Message = text;
}

}  // namespace

void Skin_Prop::start() {
    // Creature skins have no stock: their label is blanked here, and CountJudgeAll returns early
    // for them.
    if (!farm()) {
        if (engine::Text* t = Count.get()) t->text.clear();
    }
    Img = getComponent<engine::Image>();
    if (engine::GameObject* g = engine::GameObject::find("ui_prop_manageer"))
        Prop_Manageer = g->getComponent<ui_prop_manageer>();
    if (engine::GameObject* g = engine::GameObject::find("Game_manager")) GetChange = g->getComponent<notian_change>();
    JudgeInUse();
}

void Skin_Prop::update() { JudgeInUse(); }

std::string Skin_Prop::worn() const {
    if (!farm()) {
        const Member_Mascot* m = HubContext::creature();
        return m ? m->mm_skin : std::string();
    }
    const notian_change* change = GetChange.get();
    return change ? change->Farm_Skin_Code : std::string();
}

void Skin_Prop::JudgeInUse() {
    // The empty check matters because worn() gives an empty string when there is no creature or
    // field to ask, and a button without a code would then match it.
    InUse = !Skin_Code.empty() && worn() == Skin_Code;
    if (engine::Text* t = InUse_Text.get()) t->gameObject()->setActive(InUse);
    if (engine::Image* i = Img.get()) i->color = InUse ? InUse_Color : engine::Color::white();
}

void Skin_Prop::dropGhost() {
    // Clearing the reference as well lets a later call find nothing to destroy, so callers need
    // not check whether a ghost exists.
    if (engine::GameObject* g = Colon.get()) engine::destroy(g);
    Colon = nullptr;
}

void Skin_Prop::wearFarmSkin() {
    // Stock is judged by the number on the label, not by freeCount(), so the label must have been
    // filled by CountJudgeAll before a skin can be worn.
    if (numberIn(Count) <= 0) {
        notice(kNoCopy);
    } else if (notian_change* change = GetChange.get()) {
        change->ChangeNotianSkin(Skin_Code);
    }
}

void Skin_Prop::ChangeClick() {
    if (!farm()) {
        NuruSkinChange* puppet = NuruSkinChange::nuruSkinChange.get();
        if (!InUse) {
            if (puppet) puppet->ChangeNuruSkin(Skin_Code);
        } else {
            dropGhost();
            // A creature takes a skin off by wearing the plain one, whereas the field below is
            // given an empty code.
            if (puppet) puppet->ChangeNuruSkin(kPlainCreatureSkin);
        }
        return;
    }
    if (InUse) {
        dropGhost();
        if (notian_change* change = GetChange.get()) change->ChangeNotianSkin("");
        // Updates the tint and the in-use label now instead of at the next update().
        JudgeInUse();
    } else {
        wearFarmSkin();
    }
    CountJudge();
}

void Skin_Prop::Touch_Down() {
    dropGhost();
    engine::Transform* parent = transform()->parent();
    engine::GameObject* ghost =
        engine::instantiate(*gameObject(), transform()->position(), engine::Quaternion::identity(), parent);
    if (!ghost) return;
    // Only the picture of the button is wanted, so the copied labels and other children go.
    for (engine::Transform* child : ghost->transform()->children()) engine::destroy(child->gameObject());
    // The copy sits under the same parent with a copied script; left in place, that script would
    // run its own update() and could be picked up by CountJudge as one more button.
    if (auto* copy = ghost->getComponent<Skin_Prop>()) engine::destroy(copy);
    // The ghost stays under the pointer, so its image must not catch the UI raycasts meant for
    // what is beneath it.
    if (auto* image = ghost->getComponent<engine::Image>()) image->raycastTarget = false;
    Colon = ghost;
}

void Skin_Prop::Touch_Drag() {
    Ray();
    if (engine::SceneManager::activeName() != "NuTribe")
        if (ui_prop_manageer* bar = Prop_Manageer.get()) bar->PropUIDrag();
}

void Skin_Prop::Ray() {
    engine::Vector2 at{};
    if (platform::Services::current().device.platformKind() == platform::PlatformKind::Desktop)
        at = engine::Input::mousePosition();
    else if (engine::Input::touchCount() == 1)
        at = engine::Input::getTouch(0).position;
    engine::Camera* camera = engine::Camera::main();
    engine::Engine* engine = engine::Engine::current();
    if (!camera || !engine) return;
    const engine::Ray ray = camera->screenPointToRay(at);
    const engine::RaycastHit2DInfo hit =
        engine::PhysicsSystem2D::of(*engine).getRayIntersection(ray.origin, ray.direction, 100);
    // A miss clears GetHit, so a drag that ends off any collider wears nothing.
    GetHit = hit ? hit.collider->gameObject() : nullptr;
    if (engine::GameObject* ghost = Colon.get()) {
        // The ghost is placed on the pointer's ray at the button's own distance from the camera:
        // with the button 10 units away, it sits 10 direction lengths along the ray.
        const float d = engine::Vector3::distance(camera->transform()->position(), transform()->position());
        ghost->transform()->setPosition(ray.origin + ray.direction * d);
    }
}

void Skin_Prop::Touch_Up() {
    engine::GameObject* hit = GetHit.get();
    // No new cast is made here; the drop is judged by what the latest Ray() stored.
    if (farm() && hit && hit->compareTag("notian")) wearFarmSkin();
    dropGhost();
    CountJudge();
}

void Skin_Prop::CountJudge() {
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    // Siblings are chosen by object name, so a button must keep its kind's prefix to be refreshed.
    // The rfind call with position 0 is a starts-with test.
    const std::string prefix = farm() ? "Skin" : "m_skin";
    for (engine::Transform* sibling : parent->children()) {
        engine::GameObject* g = sibling->gameObject();
        if (g->name().rfind(prefix, 0) != 0) continue;
        if (auto* button = g->getComponent<Skin_Prop>()) button->CountJudgeAll();
    }
}

std::int32_t Skin_Prop::freeCount() const {
    std::int32_t wearing = 0;
    // Each farm wearing this skin uses up one copy, the comparison adding 1 or 0: with AllCount 5
    // and two farms wearing it, 3 are free.
    for (const Member_Farm& f : earth_sql::pubMemberFarm) wearing += f.mf_skin == Skin_Code;
    return AllCount - wearing;
}

void Skin_Prop::CountJudgeAll() {
    if (!farm()) return;
    // Written as a bare number because numberIn parses it back when the skin is about to be worn.
    if (engine::Text* t = Count.get()) t->text = std::to_string(freeCount());
}

void Skin_Prop::bind(engine::TypeBuilder<Skin_Prop>& type) {
    type.field("Skin_Code", &Skin_Prop::Skin_Code)
        .field("InUse_Color", &Skin_Prop::InUse_Color)
        .field("InUse_Text", &Skin_Prop::InUse_Text)
        .field("Count", &Skin_Prop::Count)
        .field("AllCount", &Skin_Prop::AllCount)
        .field("_GetMode", &Skin_Prop::_GetMode)
        .method("ChangeClick", &Skin_Prop::ChangeClick)
        .method("Touch_Down", &Skin_Prop::Touch_Down)
        .method("Touch_Drag", &Skin_Prop::Touch_Drag)
        .method("Touch_Up", &Skin_Prop::Touch_Up)
        .method("CountJudge", &Skin_Prop::CountJudge)
        .method("CountJudgeAll", &Skin_Prop::CountJudgeAll);
}
