#pragma once
// Animation: the legacy clip player. It holds named clips and plays one at a time on its
// object: play(name) starts a clip from its beginning, a clip that does not loop stops at
// its end (its last frame stays), events call methods by name as in animators.
//
// Fields from data: "clips" (resource paths of clips; a clip is named by its
// "name", else by the last part of its path), "clip" (the default clip's path),
// "playAutomatically" (play the default clip when the component starts; default true).
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

template <class T> class TypeBuilder;

class Animation : public Component {
public:
    static void bind(TypeBuilder<Animation>& type);

    std::vector<std::string> clips;
    std::string clip;
    bool playAutomatically = true;

    void addClip(std::shared_ptr<const AnimationClip> clip);
    // Plays the named clip (the default clip for ""); false when there is no such clip.
    bool play(const std::string& name = "");
    void stop();
    bool isPlaying() const { return playing_ != nullptr; }
    bool isPlaying(const std::string& name) const { return playing_ && playing_->name == name; }
    float time() const { return time_; }

    void advance(float dt);

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    const AnimationClip* find(const std::string& name) const;

    std::vector<std::shared_ptr<const AnimationClip>> loaded_;
    std::shared_ptr<const AnimationClip> default_;
    const AnimationClip* playing_ = nullptr;
    float time_ = 0;
    bool fresh_ = false;
};

}  // namespace engine
