/*
 * Holds the backend and the enabled sources, and advances each source with unscaled time, so
 * sounds keep their pace when game time is scaled.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudio.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine) : EngineService(engine), backend_(std::make_unique<HeadlessAudio>()) {}

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
    // Null selects the headless backend, so there is always one to call.
    backend_ = backend ? std::move(backend) : std::make_unique<HeadlessAudio>();
}

HeadlessAudio* AudioSystem::headless() { return dynamic_cast<HeadlessAudio*>(backend_.get()); }

void AudioSystem::add(AudioSource& s) {
    // A source listed twice would have its time counted twice per frame.
    if (std::find(sources_.begin(), sources_.end(), Ref<AudioSource>(&s)) == sources_.end()) sources_.emplace_back(&s);
}
void AudioSystem::remove(AudioSource& s) { std::erase(sources_, Ref<AudioSource>(&s)); }

void AudioSystem::update() {
    std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
    const float dt = static_cast<float>(engine().time().unscaledDeltaTime);
    // Walks a copy, so sources may be added or removed meanwhile.
    for (const Ref<AudioSource>& r : std::vector<Ref<AudioSource>>(sources_))
        if (AudioSource* s = r.get()) s->advance(dt);
}

}  // namespace engine
