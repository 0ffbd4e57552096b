#pragma once
// sound＿effect_con: the settings toggle of the sound effects: it shows the stored switch and
// stores each change, switching the farm scene's named sources to match.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Toggle.h"
#include "engine/audio/AudioSource.h"

namespace engine {
template <class T> class TypeBuilder;
}

class sound＿effect_con : public engine::Component {
public:
    static void bind(engine::TypeBuilder<sound＿effect_con>& type);

    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::AudioSource> audioSource;

    void toggle_check();

protected:
    void start() override;

private:
    void switchSource(engine::GameObject* g, bool on);
};
