/*
 * Appends one entry per call, so the list keeps the order in which sounds were asked for; the
 * voice number is dropped, and what tells entries apart afterwards is the source name.
 */
#include "engine/audio/HeadlessAudio.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace engine {

void HeadlessAudio::play(int, const std::string& source, const AudioClip& clip, float volume, bool loop) {
    entries_.push_back({Kind::Play, source, clip.name, volume, loop});
}
void HeadlessAudio::playOneShot(int, const std::string& source, const AudioClip& clip, float volume) {
    entries_.push_back({Kind::OneShot, source, clip.name, volume, false});
}
void HeadlessAudio::stop(int, const std::string& source) { entries_.push_back({Kind::Stop, source, "", 0, false}); }
void HeadlessAudio::pause(int, const std::string& source) { entries_.push_back({Kind::Pause, source, "", 0, false}); }
void HeadlessAudio::resume(int, const std::string& source) { entries_.push_back({Kind::Resume, source, "", 0, false}); }
void HeadlessAudio::setVolume(int, const std::string& source, float volume) {
    entries_.push_back({Kind::Volume, source, "", volume, false});
}

// Play and OneShot entries count alike: a clip started once each way gives 2. Resume is a kind of
// its own with an empty clip name, so a paused and resumed clip still counts once.
int HeadlessAudio::plays(const std::string& clip, const std::string& source) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return (e.kind == Kind::Play || e.kind == Kind::OneShot) && e.clip == clip &&
               (source.empty() || e.source == source);
    }));
}

}  // namespace engine
