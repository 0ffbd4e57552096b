#pragma once
// audio_soundEffect: the named sound effects, played as one-shots on the audio source of the
// scene object "audio_soundEffect" (a disabled source stays silent).
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

class audio_soundEffect : public engine::Component {
public:
    static void bind(engine::TypeBuilder<audio_soundEffect>& type);

    enum class SoundName { Add = 0, Use = 1, EnergyUp = 2, Select = 3, EatFruit = 4, Open = 5, ExeGet = 6 };

    engine::Ref<engine::AudioSource> audio;
    // Clips by resource path.
    std::vector<std::string> Add;
    std::string Use;
    std::string EnergyUp;
    std::string UpUpSounEffect;
    std::string Wind;
    std::string Select;
    std::vector<std::string> EatFruit;
    std::string Open;
    std::string ExeGet;

    void PlaySoundEffect(SoundName name);
    // PlaySoundEffect on the scene object "audio_soundEffect" (nothing when it is missing).
    static void play(SoundName name);

protected:
    void start() override;

private:
    void oneShot(const std::string& clip, float volume = 1);
};
