#pragma once
// SdlAudio: the audio backend that plays through SDL2_mixer. When no sound device opens
// it logs once and stays silent; the game goes on.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlAudio : public AudioBackend {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool open() const { return open_; }

    void play(int voice, const std::string& source, const AudioClip& clip, float volume, bool loop) override;
    void playOneShot(int voice, const std::string& source, const AudioClip& clip, float volume) override;
    void stop(int voice, const std::string& source) override;
    void pause(int voice, const std::string& source) override;
    void resume(int voice, const std::string& source) override;
    void setVolume(int voice, const std::string& source, float volume) override;
    CacheSize cacheSize() const override;

private:
    Mix_Chunk* chunk(const AudioClip& clip);
    int start(const AudioClip& clip, float volume, int loops);
    void forget(int channel);

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, int> voices_;                 // voice -> channel of its clip
    std::map<int, std::vector<int>> oneShots_;  // voice -> channels of its one-shots
};

}  // namespace engine
