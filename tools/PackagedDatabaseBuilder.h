#pragma once

#include <filesystem>
#include <string>

// Builds the packaged copy of the local database: every local table with the columns of its
// record's stored fields, the catalogue rows from the content folder (one JSON file per table),
// encrypted under the database key. The content the local game server alone serves is read
// too, so that a broken file fails the build rather than the server.
class PackagedDatabaseBuilder {
public:
    // Writes `output` whole, or leaves it untouched and returns false with the reason.
    static bool build(const std::filesystem::path& contentFolder, const std::filesystem::path& output,
                      const std::string& key, std::string& error);
};
