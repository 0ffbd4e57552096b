// Build step: makes the packaged database from the catalogue content.
//   nurufarm-packdb --settings config/settings.json --content assets/data --out assets/qelvarndata6.db
// The key is the setting "database_key" (or NURUFARM_DATABASE_KEY).

#include "platform/Settings.h"
#include "tools/PackagedDatabaseBuilder.h"

#include <iostream>
#include <map>
#include <string>

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
    if (argc % 2 == 0 || !options.count("--settings") || !options.count("--content") || !options.count("--out")) {
        std::cerr << "usage: nurufarm-packdb --settings FILE --content FOLDER --out FILE\n";
        return 2;
    }
    const platform::Settings settings = platform::Settings::load(options["--settings"]);
    for (const std::string& problem : settings.errors()) std::cerr << "settings: " << problem << "\n";

    std::string error;
    if (!PackagedDatabaseBuilder::build(options["--content"], options["--out"], settings.databaseKey(), error)) {
        std::cerr << "nurufarm-packdb: " << error << "\n";
        return 1;
    }
    return 0;
}
