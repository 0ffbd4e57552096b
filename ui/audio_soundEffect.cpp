/*
 * Turns a sound name into one or more clips and plays them over each other on a single audio
 * source. Callers elsewhere use the static play(), which finds the scene's player by object name
 * and hands over to PlaySoundEffect(); that picks the clips and oneShot() loads and starts them.
 * Clip paths come from the fields registered in bind(), and an empty path or a clip that fails to
 * load is silently skipped.
 */
#include "ui/audio_soundEffect.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"

void audio_soundEffect::start() { audio = getComponent<engine::AudioSource>(); }

void audio_soundEffect::play(SoundName name) {
    engine::GameObject* g = engine::GameObject::find("audio_soundEffect");
    if (auto* player = g ? g->getComponent<audio_soundEffect>() : nullptr) player->PlaySoundEffect(name);
}

void audio_soundEffect::oneShot(const std::string& clip, float volume) {
    // The source is looked up afresh while the cached one is empty, so a sound asked for before
    // start() can still play.
    engine::AudioSource* source = audio ? audio.get() : getComponent<engine::AudioSource>();
    if (!source || clip.empty()) return;
    if (auto loaded = engine::Resources::load<engine::AudioClip>(clip)) source->playOneShot(loaded, volume);
}

void audio_soundEffect::PlaySoundEffect(SoundName name) {
    switch (name) {
        case SoundName::Add:
            // One clip is drawn at random. The size is passed as the upper bound, so the draw must
            // exclude it: with three clips the index has to be 0, 1 or 2.
            if (!Add.empty())
                oneShot(Add[static_cast<std::size_t>(
                    engine::Engine::current()->random().range(0, static_cast<int>(Add.size())))]);
            break;
        case SoundName::Use:
            oneShot(Use);
            break;
        case SoundName::EnergyUp:
            // Two quieter layers at volume 0.4 lie under the main clip, which sounds a second time
            // 0.2 s later as an echo.
            oneShot(UpUpSounEffect, 0.4f);
            oneShot(Wind, 0.4f);
            oneShot(EnergyUp);
            invokeLater([this] { oneShot(EnergyUp); }, 0.2);
            break;
        case SoundName::Select:
            oneShot(Select);
            break;
        case SoundName::EatFruit:
            // The effect needs all three clips and stays silent with fewer. The first two start
            // together and the third follows after 1.5 s.
            if (EatFruit.size() >= 3) {
                oneShot(EatFruit[0]);
                oneShot(EatFruit[1]);
                invokeLater([this] { oneShot(EatFruit[2]); }, 1.5);
            }
            break;
        case SoundName::Open:
            oneShot(Open);
            break;
        case SoundName::ExeGet:
            oneShot(ExeGet);
            break;
    }
}

void audio_soundEffect::bind(engine::TypeBuilder<audio_soundEffect>& type) {
    type.field("Add", &audio_soundEffect::Add)
        .field("Use", &audio_soundEffect::Use)
        .field("EnergyUp", &audio_soundEffect::EnergyUp)
        .field("UpUpSounEffect", &audio_soundEffect::UpUpSounEffect)
        .field("Wind", &audio_soundEffect::Wind)
        .field("Select", &audio_soundEffect::Select)
        .field("EatFruit", &audio_soundEffect::EatFruit)
        .field("Open", &audio_soundEffect::Open)
        .field("ExeGet", &audio_soundEffect::ExeGet);
}
