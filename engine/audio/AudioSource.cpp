/*
 * Turns play, pause and volume requests into backend calls on the source's own voice, and keeps
 * its own record of whether that voice is playing. The voice number is taken on waking, and
 * enabling registers the source with the audio system, whose update then drives its clock. The end
 * of a clip is found by counting elapsed time, not by asking the backend.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"

namespace engine {

// Copies the settings and the loaded clip only. Voice, play flags and elapsed time keep their
// defaults, so the copy starts silent and takes its own voice when it wakes.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      clip(o.clip),
      playOnAwake(o.playOnAwake),
      loop(o.loop),
      volume(o.volume),
      mute(o.mute),
      clip_(o.clip_) {}

std::shared_ptr<const AudioClip> AudioSource::load(const std::string& path) {
    if (path.empty()) return nullptr;
    auto c = Resources::load<AudioClip>(path);
    // A path that loads nothing still gives a clip, without a file and with length 0, so only an
    // empty path returns null.
    return c ? c : AudioClip::named(path);
}

void AudioSource::awake() {
    if (!clip_ && !clip.empty()) clip_ = load(clip);
    if (Engine* e = gameObject() ? gameObject()->engine() : nullptr) voice_ = AudioSystem::of(*e).newVoice();
}

void AudioSource::onEnable() {
    if (Engine* e = gameObject()->engine()) AudioSystem::of(*e).add(*this);
    if (playOnAwake && clip_) play();
}

void AudioSource::onDisable() {
    // The flag stays true while paused, so a paused source is stopped here as well.
    if (playing_) stop();
    if (AudioSystem* s = gameObject()->engine() ? AudioSystem::find(*gameObject()->engine()) : nullptr)
        s->remove(*this);
}

void AudioSource::onDestroy() { playing_ = false; }

void AudioSource::setClip(std::shared_ptr<const AudioClip> c) {
    clip_ = std::move(c);
    clip = clip_ ? clip_->path : std::string();
}

void AudioSource::play() {
    if (!isActiveAndEnabled() || !clip_) return;
    AudioSystem& audio = AudioSystem::of(*gameObject()->engine());
    // Remembered so that advance sends the volume again only when it changes.
    sentVolume_ = effectiveVolume();
    audio.backend().play(voice_, name(), *clip_, sentVolume_, loop);
    playing_ = true;
    paused_ = false;
    // Playing again restarts the count, also from a pause.
    elapsed_ = 0;
}

void AudioSource::stop() {
    if (!gameObject() || !gameObject()->engine()) return;
    if (AudioSystem* audio = AudioSystem::find(*gameObject()->engine())) audio->backend().stop(voice_, name());
    playing_ = false;
    paused_ = false;
}

void AudioSource::pause() {
    if (!isPlaying()) return;
    AudioSystem::of(*gameObject()->engine()).backend().pause(voice_, name());
    paused_ = true;
}

void AudioSource::unPause() {
    if (!playing_ || !paused_ || !isActiveAndEnabled()) return;
    AudioSystem::of(*gameObject()->engine()).backend().resume(voice_, name());
    paused_ = false;
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> c, float volumeScale) {
    if (!isActiveAndEnabled() || !c) return;
    // The scaled volume is fixed at the call: a volume of 0.5 at scale 0.5 is sent as 0.25. The
    // play flags are untouched, so isPlaying does not report one-shots.
    AudioSystem::of(*gameObject()->engine()).backend().playOneShot(voice_, name(), *c, effectiveVolume() * volumeScale);
}

void AudioSource::advance(float dt) {
    // Checked before the early return, so a change of volume or mute also reaches a paused voice.
    if (effectiveVolume() != sentVolume_) {
        sentVolume_ = effectiveVolume();
        AudioSystem::of(*gameObject()->engine()).backend().setVolume(voice_, name(), sentVolume_);
    }
    if (!playing_ || paused_) return;
    // With frames of 0.4 s, a clip of 1 s ends on the third, at 1.2. A looping source never ends
    // by this count.
    elapsed_ += dt;
    // A silent clip (no file) counts as over after its frame.
    if (!loop && clip_ && elapsed_ >= clip_->length) playing_ = false;
}

void AudioSource::bind(TypeBuilder<AudioSource>& type) {
    type.field("clip", &AudioSource::clip)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("loop", &AudioSource::loop)
        .field("volume", &AudioSource::volume)
        .field("mute", &AudioSource::mute)
        .method("play", &AudioSource::play)
        .method("stop", &AudioSource::stop);
}

}  // namespace engine
