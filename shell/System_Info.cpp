/*
 * Shows the stored settings in the panel's controls at start, keeps labels and the guest entry
 * current on each update, and writes the settings back once, on close. Two records are involved:
 * music and sound effects go into Es2_savelist, the rest into LocalInfo. A control that is missing
 * leaves its stored value as it was. Log-out is handed to the farm hub, and guest sign-up opens a
 * panel of its own.
 */
#include "shell/System_Info.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "model/Es2_savelist.h"
#include "model/Member_DataInfo.h"
#include "platform/services/Services.h"
#include "shell/print_Etc.h"
#include "shell/CurrentMember.h"
#include "state/earth_sql.h"
#include "ui/Message_Pub.h"
#include "ui/lerp_move_ani_public.h"

namespace {

// The fallback covers a missing toggle: on saving, callers pass the stored value, so it is written
// back unchanged.
bool isOn(const engine::Ref<engine::Toggle>& toggle, bool otherwise) {
    const engine::Toggle* t = toggle.get();
    return t ? t->isOn : otherwise;
}

// Set without notifying, so that showing a stored value does not run the toggle's change handlers
// as if the player had pressed it.
void show(const engine::Ref<engine::Toggle>& toggle, bool on) {
    if (engine::Toggle* t = toggle.get()) t->setIsOnWithoutNotify(on);
}

// A switch's mark is hidden while it is off, but its label is drawn on: it says which state shows.
void labelSwitch(const engine::Ref<engine::Toggle>& toggle) {
    const engine::Toggle* t = toggle.get();
    const engine::Graphic* mark = t ? t->graphic.get() : nullptr;
    // Toggle, mark, the child "label" and its text may each be missing; a gap anywhere leaves the
    // switch without a label update.
    const engine::Transform* label = mark ? mark->transform()->find("label") : nullptr;
    auto* text = label ? label->gameObject()->getComponent<engine::Text>() : nullptr;
    if (!text) return;
    text->text = t->isOn ? "開" : "關";
    text->color = t->isOn ? engine::Color{1, 1, 1, 1} : engine::Color{0.29f, 0.2f, 0.125f, 1};
}

// Accepts null, so a find result can be passed straight in. Only the audio source is switched; the
// object itself stays active.
void enableSource(engine::GameObject* g, bool on) {
    if (!g) return;
    if (auto* source = g->getComponent<engine::AudioSource>()) source->setEnabled(on);
}

}  // namespace

void System_Info::start() {
    hideGuestEntryOfMember();
    // The music and sound-effect toggles show and apply their switches themselves (music_con,
    // sound＿effect_con); the panel stores them with the others when it closes.
    const LocalInfo device = earth_sql::LoadLoacalInfo();
    show(RainEffect, device.RainEffect);
    show(NotiHarvest, device.NotiHarvest);
    show(NotiRain, device.NotiRain);
    show(NotiWater, device.NotiWater);
    show(NotiSleep, device.NotiSleep);
    // The stored hour is used directly as the option index: 22 selects option 22.
    if (engine::Dropdown* d = StartTime.get()) d->setValueWithoutNotify(device.CloseNotTime);
    if (engine::Dropdown* d = EndTime.get()) d->setValueWithoutNotify(device.CloseNotTimeTo);
    if (engine::Text* t = Version.get()) t->text = platform::Services::current().device.appVersion();
    // On Android the button shows for everyone; elsewhere only when the member's flag is 1.
    if (engine::GameObject* v = Verification.get())
        v->setActive(platform::Services::current().device.platformKind() == platform::PlatformKind::Android ||
                     shell::currentMember().mbr_gift2_order2 == 1);
}

void System_Info::update() {
    // Repeated on each update, so the entry also goes away if the member type changes while the
    // panel is open.
    hideGuestEntryOfMember();
    // Labels are polled because toggles set without notifying would give no signal to redraw them.
    for (const auto* toggle : {&music, &soundEffect, &RainEffect, &NotiHarvest, &NotiRain, &NotiWater, &NotiSleep})
        labelSwitch(*toggle);
}

// Works one way only: it hides the entry when the member type is not 0 and never shows it again.
void System_Info::hideGuestEntryOfMember() {
    if (engine::GameObject* g = GuestRegister.get())
        if (shell::currentMember().mbr_type != 0 && g->activeSelf()) g->setActive(false);
}

void System_Info::RainEffectToggle() {
    // Changes only what is heard now; the setting is stored on close. Without a toggle the sound
    // is switched on.
    enableSource(engine::GameObject::find("particle_rain_v1"), isOn(RainEffect, true));
}

void System_Info::CloseButton() {
    // The panel lives on for kRemoveDelay seconds after closing, so a second press in that time
    // would otherwise save and slide again.
    if (closed_) return;
    closed_ = true;
    platform::SaveStore& store = platform::Services::current().saveStore;
    Es2_savelist app;
    // The stored record is loaded first, so that saving it back keeps the fields this panel does
    // not show.
    Es2_savelist::load(store, app);
    app.music = isOn(music, app.music);
    app.sound_effect = isOn(soundEffect, app.sound_effect);
    // A failed save is only logged; the panel still closes and the other record is still written.
    if (!app.save(store)) engine::Log::error("settings: the app record was not saved");
    engine::Log::info("settings stored: music ", app.music ? "on" : "off", ", sound effects ",
                      app.sound_effect ? "on" : "off");
    if (auto* slide = getComponent<lerp_move_ani_public>()) {
        slide->set_go_move();
        slide->UI_lv_judge();
    }
    // Delayed to leave time for the slide, and the object stays valid for the rest of this method.
    engine::destroy(gameObject(), kRemoveDelay);
    // Read afresh instead of kept from start(), so fields without a control here keep changes made
    // while the panel was open.
    LocalInfo device = earth_sql::LoadLoacalInfo();
    device.RainEffect = isOn(RainEffect, device.RainEffect);
    device.NotiHarvest = isOn(NotiHarvest, device.NotiHarvest);
    device.NotiRain = isOn(NotiRain, device.NotiRain);
    device.NotiWater = isOn(NotiWater, device.NotiWater);
    device.NotiSleep = isOn(NotiSleep, device.NotiSleep);
    if (const engine::Dropdown* d = StartTime.get()) device.CloseNotTime = d->value;
    if (const engine::Dropdown* d = EndTime.get()) device.CloseNotTimeTo = d->value;
    earth_sql::ChangeLocalInfo(device);
}

void System_Info::LogOut() {
    engine::GameObject* hub = engine::GameObject::find("Game_manager");
    auto* etc = hub ? hub->getComponent<print_Etc>() : nullptr;
    // Log-out exists only where the farm hub does; in another scene the press is logged and
    // nothing else happens.
    if (!etc) {
        engine::Log::error("settings: no farm hub to log out with");
        return;
    }
    etc->log_out();
}

void System_Info::InsUI_SignUp() {
    // A member type other than 0 counts as registered, so the player gets a notice instead of the
    // sign-up panel.
    if (shell::currentMember().mbr_type != 0) {
        if (engine::GameObject* g = earth_sql::InsUI("Message/Message_Pub"))
            if (auto* pub = g->getComponent<Message_Pub>()) pub->Message = kRegistered;
        return;
    }
    // While the reference holds a sign-up panel, further presses do not stack a second one.
    if (Colon_UI) return;
    engine::GameObject* panel = earth_sql::InsUI("ui/UI_SignUp", true);
    if (panel) Colon_UI = panel;
}

void System_Info::bind(engine::TypeBuilder<System_Info>& type) {
    type.field("music", &System_Info::music)
        .field("soundEffect", &System_Info::soundEffect)
        .field("RainEffect", &System_Info::RainEffect)
        .field("NotiHarvest", &System_Info::NotiHarvest)
        .field("NotiRain", &System_Info::NotiRain)
        .field("NotiWater", &System_Info::NotiWater)
        .field("NotiSleep", &System_Info::NotiSleep)
        .field("StartTime", &System_Info::StartTime)
        .field("EndTime", &System_Info::EndTime)
        .field("Version", &System_Info::Version)
        .field("Verification", &System_Info::Verification)
        .field("GuestRegister", &System_Info::GuestRegister)
        .field("Colon_UI", &System_Info::Colon_UI)
        .method("RainEffectToggle", &System_Info::RainEffectToggle)
        .method("CloseButton", &System_Info::CloseButton)
        .method("LogOut", &System_Info::LogOut)
        .method("InsUI_SignUp", &System_Info::InsUI_SignUp);
}
