#pragma once
// A picture to draw: a rectangle of a texture file with a pivot and a scale in pixels per
// world unit. A sprite without a file is a placeholder, drawn as a labelled rounded
// rectangle named after its path (see Placeholder.h).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Vector3.h"
#include "engine/draw/Painter.h"

namespace engine {

class Resources;

struct Sprite {
    std::string path;           // the resource path ("100x100/seed_3")
    std::string file;           // the PNG; empty for a placeholder
    PixelRect rect;             // texels of the texture
    Vector2 pivot{0.5f, 0.5f};  // 0..1 of the rectangle, from its bottom-left corner
    float pixelsPerUnit = 100;

    static constexpr int placeholderPixels = 100;

    // The whole picture of a PNG file (its size read from the file's header); nullptr when
    // the file is missing or is not a PNG.
    static std::shared_ptr<Sprite> fromPng(std::string path, std::string file);
    static std::shared_ptr<Sprite> placeholder(std::string path, int width = placeholderPixels,
                                               int height = placeholderPixels);
    // Resources::load<Sprite>(path): the PNG of the resource path or its rendered picture, else a placeholder
    // (never missing, so every scene can be drawn before its art exists).
    static std::shared_ptr<Sprite> loadResource(const Resources& resources, std::string_view path);

    bool isPlaceholder() const { return file.empty(); }
    // The last part of the path.
    std::string name() const;
    // Size in world units.
    Vector2 size() const {
        return {static_cast<float>(rect.w) / pixelsPerUnit, static_cast<float>(rect.h) / pixelsPerUnit};
    }
};

using SpritePtr = std::shared_ptr<const Sprite>;

// How scene data turns a resource path into a sprite: by default through the current
// engine's Resources (a placeholder when there is none); tests may install their own.
class SpriteLoader {
public:
    using Function = std::function<SpritePtr(const std::string& path)>;
    static SpritePtr load(const std::string& path);
    // nullptr restores the default.
    static void set(Function loader);
};

}  // namespace engine
