#pragma once
// music_con: the settings toggle of the scene music (the main camera's audio source): it
// shows the stored switch and stores and applies each change.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace engine {
template <class T> class TypeBuilder;
}

class music_con : public engine::Component {
public:
    static void bind(engine::TypeBuilder<music_con>& type);

    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::AudioSource> c_audioSource;
    // A change is stored at once, except on a panel that stores its switches when it closes.
    bool StoreOnChange = true;

    void close_music();

protected:
    void start() override;
};
