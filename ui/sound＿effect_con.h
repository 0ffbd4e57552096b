#pragma once
// sound＿effect_con: the settings toggle of the sound effects: it shows the stored switch and
// stores each change, switching the farm scene's named sources to match.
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

    void toggle_check();

protected:
    void start() override;

private:
    void switchSource(engine::GameObject* g, bool on);
};
