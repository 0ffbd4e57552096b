#pragma once
// Solt3x3SoundSave: the slot machine's two sound sources and its clips by name. The stored
// switches silence the effects or the music; the farm's own music is quiet while the panel is
// open and comes back at half volume when it goes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
template <class T> class TypeBuilder;
}  // namespace engine

class Solt3x3SoundSave : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Solt3x3SoundSave>& type);

    std::vector<std::string> AllClip;  // clip resource paths; a clip's name is the path's last part
    engine::Ref<engine::AudioSource> SoundEffect;
    engine::Ref<engine::AudioSource> SoundBackGround;

    void PlayEffect(const std::string& name);
    void VolumeSet(float value);

protected:
    void start() override;
    void onDestroy() override;
};
