#pragma once
// sound: a button's own click sound (with an optional clip of its own) and its squeeze.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

class sound : public engine::Component {
public:
    static void bind(engine::TypeBuilder<sound>& type);

    engine::Ref<engine::AudioSource> sounds;
    // Resource path; empty keeps the source's own clip.
    std::string clip;

    void play_sound();
    void small();
    void big();

protected:
    void start() override { sounds = getComponent<engine::AudioSource>(); }
};
