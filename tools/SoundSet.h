#pragma once
// The sound set: renders the sound mapping (assets/sounds.json) into one mono 16-bit WAV per
// clip path under an output folder, which the game reads as its rendered sounds.
//
// A mapping entry names a clip path and one recipe:
//   "notes": tracks of notes played by a General MIDI sound font (music, jingles, plucks,
//            percussion); `tempo` in beats a minute, each track a GM `program` (or `drums`),
//            a `velocity` and `notes` such as "C5/1 E5/0.5 r/0.5 C4+E4+G4/2" (pitch or MIDI
//            key, "/" and beats; "r" rests; "+" joins a chord).
//   "noise": filtered noise (rain, wash, munching, rumble): `length`, `lowpass`, `highpass`,
//            `attack`, `decay` (0 holds), `drops` a second (droplet clicks), `bursts` a second
//            (chopped noise).
//   "chirp": a decaying sine sweeping `from` → `to` Hz over `length`, `repeat` times `every` s.
// `"loop": true` makes the clip's end run on into its start without a gap (the ring of the
// last notes folds onto the start, noise cross-fades), for clips the game loops. `peak`
// sets the loudest sample (default 0.7). A recipe that fails or renders silent is an error.
//
// Only what changed is rendered: the folder keeps each clip's recipe digest, and a clip
// whose digest (recipe, font and this tool) matches is kept. Files of clips no longer in
// the mapping are removed.
#include <filesystem>
#include <string>
#include <vector>

namespace SoundSet {

struct Result {
    int rendered = 0;  // clips written this run
    int kept = 0;      // clips whose file was already up to date
    std::vector<std::string> errors;
};

Result render(const std::filesystem::path& mapping, const std::filesystem::path& outFolder);

}  // namespace SoundSet
