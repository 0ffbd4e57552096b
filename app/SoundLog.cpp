/*
 * Writes the headless audio's recorded entries to a text file, in the order the recording holds
 * them.
 */
#include "app/SoundLog.h"

#include <fstream>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"

namespace app {

bool writeSoundLog(engine::Engine& engine, const std::filesystem::path& file) {
    const engine::HeadlessAudio* audio = engine::AudioSystem::of(engine).headless();
    // Returns before the file is opened, so an existing log is left as it was.
    if (!audio) return false;
    std::ofstream out(file);
    // Entries of other kinds are passed over.
    for (const engine::HeadlessAudio::Entry& e : audio->entries()) {
        if (e.kind == engine::HeadlessAudio::Kind::Play)
            out << "play " << e.source << ": " << e.clip << "\n";
        else if (e.kind == engine::HeadlessAudio::Kind::OneShot)
            out << "one-shot " << e.source << ": " << e.clip << "\n";
    }
    // Also false when the file could not be opened.
    return static_cast<bool>(out);
}

}  // namespace app
