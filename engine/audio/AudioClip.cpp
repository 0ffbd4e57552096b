#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/core/Resources.h"

namespace engine {

namespace {

std::uint64_t little(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

float wavLength(const std::vector<unsigned char>& d) {
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0) return 0;
    std::uint64_t byteRate = 0, dataSize = 0;
    for (std::size_t at = 12; at + 8 <= d.size();) {
        const std::uint64_t size = little(d.data() + at + 4, 4);
        if (std::memcmp(d.data() + at, "fmt ", 4) == 0 && at + 20 <= d.size()) byteRate = little(d.data() + at + 16, 4);
        if (std::memcmp(d.data() + at, "data", 4) == 0) dataSize = size;
        at += 8 + size + (size & 1);
    }
    return byteRate ? static_cast<float>(static_cast<double>(dataSize) / static_cast<double>(byteRate)) : 0.0f;
}

// The rate is in the identification header near the start; the length is the last page's
// granule position, so the tail is searched backwards for the last page.
float oggLength(const std::vector<unsigned char>& head, const std::vector<unsigned char>& tail) {
    static const unsigned char id[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    auto header = std::search(head.begin(), head.end(), std::begin(id), std::end(id));
    if (header == head.end() || head.end() - header < 16) return 0;
    const std::uint64_t rate = little(&*header + 12, 4);
    for (std::size_t at = tail.size() >= 27 ? tail.size() - 27 : 0;; --at) {
        if (tail.size() >= 27 && std::memcmp(tail.data() + at, "OggS", 4) == 0) {
            const std::uint64_t granule = little(tail.data() + at + 6, 8);
            return rate ? static_cast<float>(static_cast<double>(granule) / static_cast<double>(rate)) : 0.0f;
        }
        if (at == 0) return 0;
    }
}

// Up to `count` bytes of the file from `from` (negative: that far before its end).
std::vector<unsigned char> readSpan(std::ifstream& in, std::streamoff from, std::size_t count) {
    in.clear();
    in.seekg(from, from < 0 ? std::ios::end : std::ios::beg);
    if (!in) {
        in.clear();
        in.seekg(0);
    }
    std::vector<unsigned char> bytes(count);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace

// Only the ends of the file are read: its headers say how long it is, and a clip is looked at
// when the object that plays it wakes, long before it plays.
float AudioClip::fileLength(const std::filesystem::path& file) {
    constexpr std::size_t span = 64 * 1024;
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> head = readSpan(in, 0, span);
    if (head.size() >= 4 && std::memcmp(head.data(), "OggS", 4) == 0)
        return oggLength(head, readSpan(in, -static_cast<std::streamoff>(span), span));
    return wavLength(head);
}

std::shared_ptr<AudioClip> AudioClip::named(std::string_view path) {
    auto clip = std::make_shared<AudioClip>();
    clip->path = std::string(path);
    clip->name = std::string(path.substr(path.find_last_of('/') + 1));
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::loadResource(const Resources& resources, std::string_view path) {
    auto clip = named(path);
    clip->file = resources.findSound(path);
    if (!clip->file.empty()) clip->length = fileLength(clip->file);
    return clip;
}

}  // namespace engine
