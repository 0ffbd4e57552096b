/*
 * Builds sprites from PNG headers or as placeholders, and picks the loader for a resource path. No
 * pixels are decoded here; a sprite carries only its file name and size until it is drawn.
 */
#include "engine/draw/Sprite.h"

#include <array>
#include <filesystem>
#include <fstream>

#include "engine/core/Resources.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::fromPng(std::string path, std::string file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    // A file shorter than 24 bytes fails here.
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return nullptr;
    static constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (int i = 0; i < 8; ++i)
        if (head[i] != signature[i]) return nullptr;
    auto be32 = [&](int at) {
        return static_cast<int>((head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]);
    };
    // The first PNG chunk holds the width at byte 16 and the height at byte 20, high byte first:
    // 00 00 02 D0 is 720. A set top bit turns negative and is refused below.
    int w = be32(16), h = be32(20);
    if (w <= 0 || h <= 0) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->path = std::move(path);
    s->file = std::move(file);
    s->rect = {0, 0, w, h};
    return s;
}

// `file` stays empty, which is what marks the sprite as a placeholder.
std::shared_ptr<Sprite> Sprite::placeholder(std::string path, int width, int height) {
    auto s = std::make_shared<Sprite>();
    s->path = std::move(path);
    s->rect = {0, 0, width, height};
    return s;
}

std::shared_ptr<Sprite> Sprite::loadResource(const Resources& resources, std::string_view path) {
    std::filesystem::path file = resources.findPicture(path);
    // A picture that was found but cannot be read as PNG also falls through to the placeholder.
    if (!file.empty())
        if (auto s = fromPng(std::string(path), file.string())) return s;
    return placeholder(std::string(path));
}

std::string Sprite::name() const {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

namespace {
SpriteLoader::Function& loaderSlot() {
    static SpriteLoader::Function loader;
    return loader;
}
}  // namespace

SpritePtr SpriteLoader::load(const std::string& path) {
    // An installed loader comes before the engine's resources; an empty function tests false, so
    // set(nullptr) brings the default back.
    if (const auto& loader = loaderSlot()) return loader(path);
    if (Resources::current()) return Resources::load<Sprite>(path);
    return Sprite::placeholder(path);
}

void SpriteLoader::set(Function loader) { loaderSlot() = std::move(loader); }

}  // namespace engine
