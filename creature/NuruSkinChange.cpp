/*
 * Works out a texture path into Get2D and puts it on the puppet's slot through apply(). Wearing a
 * skin goes through ChangeNuruSkin(code), which changes the record, uploads it, shows the result
 * and broadcasts it. Puppets that listen answer in ChangeThis(), which only shows and does not
 * broadcast again, so the event cannot circle. The broadcast list and the chosen puppet are static
 * and shared by all instances.
 */
#include "creature/NuruSkinChange.h"

#include "engine/animation/SkeletalPuppet.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/input/DevelopmentKeys.h"
#include "model/Member_Mascot.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/ports/QelPhoton_ManagerPort.h"

engine::Ref<NuruSkinChange> NuruSkinChange::nuruSkinChange;
engine::EventList<const std::string&> NuruSkinChange::ChangeSkin;

namespace {
constexpr const char* kVillage = "NuTribe";
constexpr const char* kSlot = "Image";
constexpr const char* kPlainSkin = "m_skin_0";
}  // namespace

// For "m_skin_1" the results are "Nuru_Skin/m_skin_1_45", "Nuru_Skin/Music/m_skin_1" and, for the
// front, "Nuru_Skin/m_skin_1".
std::string NuruSkinChange::texturePath(const std::string& code, Skin kind) {
    switch (kind) {
        case Skin::skin_45:
            return "Nuru_Skin/" + code + "_45";
        case Skin::music:
            return "Nuru_Skin/Music/" + code;
        case Skin::skin_90:
            break;
    }
    return "Nuru_Skin/" + code;
}

// A missing creature and an empty mm_skin both give "m_skin_0", so callers get a usable code
// either way.
std::string NuruSkinChange::wornSkin() {
    const Member_Mascot* m = HubContext::creature();
    return m && !m->mm_skin.empty() ? m->mm_skin : kPlainSkin;
}

void NuruSkinChange::start() {
    const bool village = engine::SceneManager::activeName() == kVillage;
    // A music puppet matches neither case and is not chosen.
    if (GetSkin == (village ? Skin::skin_90 : Skin::skin_45)) nuruSkinChange = this;
    if (GetSkin != Skin::music)
        listener_ = ChangeSkin.addListener([this](const std::string& code) { ChangeThis(code); });
    ChangeNuruSkin();
}

void NuruSkinChange::onDestroy() {
    // The listener captures `this` while the list is static, so it must go before the puppet does.
    // A music puppet never registered and still has 0 here.
    if (listener_) ChangeSkin.removeListener(listener_);
}

void NuruSkinChange::apply() {
    GetAp = getComponent<engine::SkeletalPuppet>();
    if (engine::SkeletalPuppet* puppet = GetAp.get()) puppet->setSlotTexture(kSlot, Get2D);
}

void NuruSkinChange::show(const std::string& code, bool keepMusic) {
    // With keepMusic a music puppet keeps its path and merely has it applied again; the first call
    // from start() passes false, so that it gets a path at all.
    if (!(keepMusic && GetSkin == Skin::music)) Get2D = texturePath(code, GetSkin);
    apply();
}

void NuruSkinChange::ChangeNuruSkin() {
    const std::string code = wornSkin();
    show(code, false);
    if (ChangeSkin.listenerCount() > 0) ChangeSkin.invoke(code);
}

void NuruSkinChange::ChangeNuruSkin(const std::string& SkinCode) {
    Member_Mascot* m = HubContext::creature();
    if (!m) return;
    // The record changes before the upload and before wornSkin() reads it back, so an empty
    // SkinCode is shown and broadcast as "m_skin_0".
    m->mm_skin = SkinCode;
    HubContext::link().WriteMemberMascot(earth_sql::pubMemberMascot);
    const std::string code = wornSkin();
    show(code, true);
    if (ChangeSkin.listenerCount() > 0) ChangeSkin.invoke(code);
}

void NuruSkinChange::ChangeThis(const std::string& code) { show(code.empty() ? kPlainSkin : code, true); }

void NuruSkinChange::update() {
    if (!engine::DevelopmentKeys::down(engine::KeyCode::A)) return;
    // A preview only: neither the record nor the other puppets change. A music puppet previews
    // with the front texture.
    Get2D = texturePath(skin_code, GetSkin == Skin::skin_45 ? Skin::skin_45 : Skin::skin_90);
    apply();
}

void NuruSkinChange::bind(engine::TypeBuilder<NuruSkinChange>& type) {
    type.field("skin_code", &NuruSkinChange::skin_code)
        .field("GetSkin", &NuruSkinChange::GetSkin)
        .method("ChangeNuruSkin",
                static_cast<void (NuruSkinChange::*)(const std::string&)>(&NuruSkinChange::ChangeNuruSkin))
        .method("ChangeThis", &NuruSkinChange::ChangeThis);
}
