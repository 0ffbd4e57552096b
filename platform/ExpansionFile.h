#pragma once

#include "platform/Journal.h"

#include <string>

namespace platform {

// The Android expansion-file downloader. Here the game's data is installed with it, so the main
// expansion file is always present: its path is the asset folder.
class ExpansionFile {
public:
    explicit ExpansionFile(std::string assetPath) : journal_("expansion"), path_(std::move(assetPath)) {}

    std::string mainPath() {
        journal_.record("mainPath");
        return path_;
    }
    // Asks the downloader for the file; the installed game already has it.
    void fetch() { journal_.record("fetch"); }

    const Journal& journal() const { return journal_; }

private:
    Journal journal_;
    std::string path_;
};

}  // namespace platform
