#pragma once
// AudioBackend: where audio sources send their sounds. Each source has one voice (its
// clip, which a new play replaces) and may layer one-shots over it; stopping the voice
// stops its one-shots too. `source` names the source's object for records and logs.
#include <string>

#include "engine/core/CacheSize.h"

namespace engine {

struct AudioClip;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(int voice, const std::string& source, const AudioClip& clip, float volume, bool loop) = 0;
    virtual void playOneShot(int voice, const std::string& source, const AudioClip& clip, float volume) = 0;
    virtual void stop(int voice, const std::string& source) = 0;
    virtual void pause(int voice, const std::string& source) = 0;
    virtual void resume(int voice, const std::string& source) = 0;
    virtual void setVolume(int voice, const std::string& source, float volume) = 0;
    // "sounds": the clips decoded for playing and their samples (none where nothing is heard).
    virtual CacheSize cacheSize() const { return {"sounds", 0, 0}; }
};

}  // namespace engine
