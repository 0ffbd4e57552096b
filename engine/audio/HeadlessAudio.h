#pragma once
// HeadlessAudio: the audio backend without a sound device. It records every play,
// one-shot, stop, pause, resume and volume change so tests can assert on sound.
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class HeadlessAudio : public AudioBackend {
public:
    enum class Kind { Play, OneShot, Stop, Pause, Resume, Volume };
    struct Entry {
        Kind kind;
        std::string source;
        std::string clip;  // "" for stop, pause, resume and volume
        float volume = 0;
        bool loop = false;
    };

    void play(int voice, const std::string& source, const AudioClip& clip, float volume, bool loop) override;
    void playOneShot(int voice, const std::string& source, const AudioClip& clip, float volume) override;
    void stop(int voice, const std::string& source) override;
    void pause(int voice, const std::string& source) override;
    void resume(int voice, const std::string& source) override;
    void setVolume(int voice, const std::string& source, float volume) override;

    const std::vector<Entry>& entries() const { return entries_; }
    void clear() { entries_.clear(); }
    // Plays and one-shots of a clip (by name), from any source when `source` is empty.
    int plays(const std::string& clip, const std::string& source = "") const;

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
