#pragma once
// SoundManager: the sound manager of the runner and village scenes. The last one started is
// SoundManager::m_soundmanager; it plays named or numbered clips over its own source and
// applies the stored switches to every source of its object when it starts.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

class SoundManager : public engine::Component {
public:
    static void bind(engine::TypeBuilder<SoundManager>& type);

    static engine::Ref<SoundManager> m_soundmanager;

    engine::Ref<engine::AudioSource> AudioSource;
    engine::Ref<engine::AudioSource> BackGroundMusic;
    std::vector<engine::Ref<engine::AudioSource>> GetAllAudio;
    // Clips by resource path; a clip's name is the last part of its path.
    std::vector<std::string> audioClips;

    void PlaySoundEffect(const std::string& n);
    void PlaySoundEffect(int t);
    void PlaySoundEffectRandom(int n, int y);

protected:
    void start() override;

private:
    void oneShot(const std::string& clip);
};
