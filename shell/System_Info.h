#pragma once
// System_Info: the settings panel "ui/System_Info". Its switches (music, sound effects, the
// rain's sound, the reminder kinds and the quiet hours) act on the scene at once and are
// stored only when the panel is closed with its close button; it shows the app version and
// holds log-out, the guest-account binding and the verification-code button.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
template <class T> class TypeBuilder;
}

class System_Info : public engine::Component {
public:
    static void bind(engine::TypeBuilder<System_Info>& type);

    static constexpr const char* kRegistered = "已註冊！";
    // Seconds from the close to the panel's removal.
    static constexpr double kRemoveDelay = 3;

    engine::Ref<engine::Toggle> music;
    engine::Ref<engine::Toggle> soundEffect;
    engine::Ref<engine::Toggle> RainEffect;
    engine::Ref<engine::Toggle> NotiHarvest;
    engine::Ref<engine::Toggle> NotiRain;
    engine::Ref<engine::Toggle> NotiWater;
    engine::Ref<engine::Toggle> NotiSleep;
    // Option i is hour i of the day.
    engine::Ref<engine::Dropdown> StartTime;
    engine::Ref<engine::Dropdown> EndTime;
    engine::Ref<engine::Text> Version;
    engine::Ref<engine::GameObject> Verification;
    engine::Ref<engine::GameObject> GuestRegister;
    engine::Ref<engine::GameObject> Colon_UI;

    void RainEffectToggle();
    void CloseButton();
    void LogOut();
    void InsUI_SignUp();

protected:
    void start() override;
    void update() override;

private:
    void hideGuestEntryOfMember();
    bool closed_ = false;
};
