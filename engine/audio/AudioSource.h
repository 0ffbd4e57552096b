#pragma once
// AudioSource: plays a clip on its object. A disabled source (or one on an inactive object)
// is silent whatever is asked: play and play-one-shot do nothing, and disabling a playing
// source stops it. With playOnAwake it plays its clip whenever it becomes enabled.
// Volume and mute may be written directly; the change reaches the sound in the same frame.
//
// Fields from data: "clip" (resource path), "playOnAwake" (default true), "loop",
// "volume" (default 1), "mute".
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

template <class T> class TypeBuilder;

class AudioSource : public Component {
public:
    static void bind(TypeBuilder<AudioSource>& type);

    AudioSource() = default;
    AudioSource(const AudioSource& other);

    std::string clip;
    bool playOnAwake = true;
    bool loop = false;
    float volume = 1;
    bool mute = false;

    void setClip(std::shared_ptr<const AudioClip> clip);
    const AudioClip* currentClip() const { return clip_.get(); }
    // "" without a clip.
    std::string clipName() const { return clip_ ? clip_->name : std::string(); }

    void play();
    void stop();
    void pause();
    void unPause();
    // Layered over what the source plays, at `volumeScale` times its volume.
    void playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    void playOneShot(const std::string& clipPath) { playOneShot(load(clipPath), 1); }
    bool isPlaying() const { return playing_ && !paused_; }

    // Called by the audio system once per frame with unscaled seconds.
    void advance(float dt);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    static std::shared_ptr<const AudioClip> load(const std::string& path);
    float effectiveVolume() const { return mute ? 0.0f : volume; }

    std::shared_ptr<const AudioClip> clip_;
    int voice_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    float elapsed_ = 0;
    float sentVolume_ = 1;  // the volume the backend last heard of
};

}  // namespace engine
