#pragma once
// AudioSystem: the engine's sound output. It owns the backend (the recording HeadlessAudio
// unless the application installs SdlAudio), gives audio sources their voices, and once per
// frame lets them follow their clips' playing time and volume changes.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource;
class HeadlessAudio;

class AudioSystem : public EngineService<AudioSystem> {
public:
    explicit AudioSystem(Engine& engine);

    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }
    // The recorder when the backend is the headless one, else nullptr.
    HeadlessAudio* headless();

    int newVoice() { return ++lastVoice_; }
    void add(AudioSource& source);
    void remove(AudioSource& source);

    void update() override;

private:
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Ref<AudioSource>> sources_;
    int lastVoice_ = 0;
};

}  // namespace engine
