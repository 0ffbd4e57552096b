#pragma once
// The picture set: renders the sprite mapping (assets/pictures.json) into one PNG per sprite
// path under an output folder, which the game reads as its rendered pictures.
//
// A mapping entry names a sprite path, its size in pixels and layers drawn in order onto a
// transparent canvas: a glyph of the colour emoji font (placed, scaled, mirrored, tinted,
// greyed), or a filled shape (rectangle, rounded rectangle, ellipse) with an optional border,
// speckle and furrows for soil. An entry with "each" is made once per binding, "{key}" in
// its strings replaced by the binding's value, so one recipe serves a crop's stages for
// every fruit.
#include <filesystem>
#include <string>
#include <vector>

namespace PictureSet {

struct Result {
    int written = 0;
    std::vector<std::string> errors;
};

// Renders every entry of the mapping file; `emojiFont` overrides the font the mapping names.
Result render(const std::filesystem::path& mapping, const std::filesystem::path& outFolder,
              const std::filesystem::path& emojiFont = {});

}  // namespace PictureSet
