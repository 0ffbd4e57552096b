// Build step: renders the sound mapping into the game's rendered sounds.
//   nurufarm-sounds --mapping assets/sounds.json --out build/ci/sounds [--stamp FILE]
// Writes one WAV per clip path, re-rendering only clips whose recipe changed; any error
// fails the step, so a broken recipe never ships.

#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "tools/SoundSet.h"

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
    if (argc % 2 == 0 || !options.count("--mapping") || !options.count("--out")) {
        std::cerr << "usage: nurufarm-sounds --mapping FILE --out FOLDER [--stamp FILE]\n";
        return 2;
    }
    const SoundSet::Result result = SoundSet::render(options["--mapping"], options["--out"]);
    for (const std::string& error : result.errors) std::cerr << "nurufarm-sounds: " << error << "\n";
    if (!result.errors.empty()) return 1;
    std::cout << "nurufarm-sounds: " << result.rendered << " rendered, " << result.kept << " up to date\n";
    if (options.count("--stamp")) std::ofstream(options["--stamp"]) << result.rendered + result.kept << " sounds\n";
    return 0;
}
