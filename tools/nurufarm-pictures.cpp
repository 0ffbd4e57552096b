// Build step: renders the sprite mapping into the game's rendered pictures.
//   nurufarm-pictures --mapping assets/pictures.json --out build/ci/pictures [--stamp FILE]
// Writes one PNG per sprite path; any error fails the step, so a broken mapping never ships.

#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "tools/PictureSet.h"

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
    if (argc % 2 == 0 || !options.count("--mapping") || !options.count("--out")) {
        std::cerr << "usage: nurufarm-pictures --mapping FILE --out FOLDER [--font FILE] [--stamp FILE]\n";
        return 2;
    }
    const PictureSet::Result result = PictureSet::render(options["--mapping"], options["--out"], options["--font"]);
    for (const std::string& error : result.errors) std::cerr << "nurufarm-pictures: " << error << "\n";
    if (!result.errors.empty()) return 1;
    if (options.count("--stamp")) std::ofstream(options["--stamp"]) << result.written << " pictures\n";
    return 0;
}
