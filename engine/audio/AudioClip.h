#pragma once
// AudioClip: a sound by resource path, a ".wav" or ".ogg" file under assets/resources/ or
// among the rendered sounds.
// A path without a file gives a silent clip (it "plays" and is recorded, but nothing is
// heard), so scenes work before their sounds exist.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Resources;

struct AudioClip {
    std::string name;            // the last part of the path
    std::string path;            // the resource path
    std::filesystem::path file;  // empty for a silent clip
    float length = 0;            // seconds; 0 when silent or unreadable

    bool silent() const { return file.empty(); }

    static std::shared_ptr<AudioClip> named(std::string_view path);
    static std::shared_ptr<AudioClip> loadResource(const Resources& resources, std::string_view path);
    // The playing time of a WAV or Ogg Vorbis file (0 when it cannot be read).
    static float fileLength(const std::filesystem::path& file);
};

}  // namespace engine
