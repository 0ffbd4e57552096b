#pragma once
// sound＿effect_con: the settings toggle of the sound effects: it shows the stored switch and
// applies each change to the farm scene's sound-effect sources and the hub's copy of the switch.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace engine {
template <class T> class TypeBuilder;
}

class sound＿effect_con : public engine::Component {
public:
    static void bind(engine::TypeBuilder<sound＿effect_con>& type);

    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::AudioSource> audioSource;
    // A change is stored at once, except on a panel that stores its switches when it closes.
    bool StoreOnChange = true;

    void toggle_check();

protected:
    void start() override;
};
