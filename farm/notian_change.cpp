/*
 * Replaces the field object when the skin or the rain changes. start applies the stored skin,
 * ChangeNotianSkin a chosen one, and update compares the rain value with the field that stands and
 * swaps it if they disagree. All of them find the field by its object name, so each copy is given
 * that name, and the two resource paths must follow the skin for later swaps to keep it. update
 * also repairs the references that a replaced field leaves empty in the touch controller and the
 * sickle button.
 */
#include "farm/notian_change.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/draw/Camera.h"
#include "engine/physics/Collider2D.h"
#include "farm/ports/rain_main_conPort.h"
#include "model/Member_Farm.h"
#include "state/HubContext.h"
#include "state/ports/s_prop_openPort.h"

namespace {

std::string skinFolder(const std::string& code) { return "Notian/" + (code.empty() ? "Skin_0" : code) + "/"; }

engine::GameObject* copyOf(const std::string& resource) {
    auto prefab = engine::Resources::load<engine::Prefab>(resource);
    return prefab ? engine::instantiate(*prefab) : nullptr;
}

}  // namespace

engine::GameObject* notian_change::field(const std::string& name) {
    engine::Engine* e = engine::Engine::current();
    if (!e) return nullptr;
    for (const auto& object : e->objects()) {
        // Skipping objects on their way out matters because a replaced field still exists until
        // its last frame ends and bears the same name as its copy.
        if (object->name() == name && object->activeInHierarchy() && !object->isBeingDestroyed()) return object.get();
    }
    return nullptr;
}

void notian_change::start() {
    if (engine::Camera* camera = engine::Camera::main()) move = camera->getComponent<::move>();
    if (engine::GameObject* sickle = engine::GameObject::find("sickle"))
        sickle_Print = sickle->getComponent<sickle_print>();
    // Read before any replacement; swapTo places later fields here. If the scene begins with a wet
    // field, the value already in notian_pos stays.
    if (engine::GameObject* dry = field("notian_dry")) notian_pos = dry->transform()->position();
    rain_Main = HubContext::portOn<rain_main_conPort>("particle_rain_v1");
    if (rain_Main) rain_emi = rain_Main->n_rain_value();

    const Member_Farm* farm = HubContext::currentFarm();
    Farm_Skin_Code = farm ? farm->mf_skin : std::string();
    // With no stored skin the scene's own field stays and the default paths remain in use.
    if (Farm_Skin_Code.empty()) return;
    const std::string folder = skinFolder(Farm_Skin_Code);
    // The skin is applied to whichever look stands now; update corrects it to the weather
    // afterwards.
    replaceField(folder + (field("notian_dry") ? "notian_dry" : "notian_wet"));
    notian_dry = folder + "notian_dry";
    notian_wet = folder + "notian_wet";
}

engine::GameObject* notian_change::replaceField(const std::string& resource) {
    engine::GameObject* current = field("notian_dry");
    // The name is kept apart from the resource path because the copy must answer to exactly this
    // name in later calls of field.
    const std::string name = current ? "notian_dry" : "notian_wet";
    if (!current) current = field("notian_wet");
    engine::GameObject* made = copyOf(resource);
    if (made) {
        if (current) made->transform()->setPosition(current->transform()->position());
        made->setName(name);
    }
    if (NoFeet) {
        if (engine::GameObject* feet = engine::GameObject::find("Feet")) engine::destroy(feet);
    }
    if (current) engine::destroy(current);
    return made;
}

void notian_change::ChangeNotianSkin(const std::string& SkinCode) {
    const std::string folder = skinFolder(SkinCode);
    engine::GameObject* made = replaceField(folder + (field("notian_dry") ? "notian_dry" : "notian_wet"));
    // Only the record in memory changes here. Without a current farm the skin is still shown.
    if (Member_Farm* farm = HubContext::currentFarm()) farm->mf_skin = SkinCode;
    Farm_Skin_Code = SkinCode;
    notian_dry = folder + "notian_dry";
    notian_wet = folder + "notian_wet";
    rebindProps(made);
}

void notian_change::update() {
    if (rain_Main) rain_emi = rain_Main->n_rain_value();
    const bool raining = rain_emi > 0;
    // At most one swap happens per call, and once the renamed copy stands neither condition holds
    // until the rain changes. Any value above 0 counts as rain.
    if (engine::GameObject* wet = raining ? nullptr : field("notian_wet")) {
        swapTo(notian_dry, "notian_dry", *wet);
    } else if (engine::GameObject* dry = raining ? field("notian_dry") : nullptr) {
        swapTo(notian_wet, "notian_wet", *dry);
    }
    // A replaced field takes its collider and plots with it at the end of its last frame.
    if (::move* controller = move.get(); controller && !controller->notian_collider) {
        if (engine::GameObject* collider = engine::GameObject::find("notian_collider"))
            controller->notian_collider = collider->getComponent<engine::Collider2D>();
    }
    // Entry 1 serves as the probe for the whole list: once it is empty the plots have gone with
    // the old field and are looked up again.
    if (sickle_print* sickle = sickle_Print.get(); sickle && sickle->objs.size() > 1 && !sickle->objs[1])
        sickle->update_earth_obj();
}

void notian_change::swapTo(const std::string& resource, const std::string& name, engine::GameObject& old) {
    engine::GameObject* made = copyOf(resource);
    if (made) {
        made->transform()->setPosition(notian_pos);
        made->setName(name);
    }
    engine::destroy(&old);
    // The props are handed the new field, since the old one is about to disappear.
    rebindProps(made);
}

void notian_change::rebindProps(engine::GameObject* made) {
    if (!made) return;
    if (auto* props = HubContext::portOn<s_prop_openPort>("Game_manager")) props->Check_S_propActive(*made);
}

void notian_change::bind(engine::TypeBuilder<notian_change>& type) {
    type.field("notian_wet", &notian_change::notian_wet)
        .field("notian_dry", &notian_change::notian_dry)
        .field("notian_pos", &notian_change::notian_pos)
        .field("NoFeet", &notian_change::NoFeet)
        .field("Farm_Skin_Code", &notian_change::Farm_Skin_Code)
        .field("rain_emi", &notian_change::rain_emi)
        .method("ChangeNotianSkin", &notian_change::ChangeNotianSkin);
}
