#pragma once
// The picture of a sprite that has no file yet: a rounded rectangle whose colour comes
// from the sprite's path, with the path's last part written on it, so a scene can be
// read on screen before its art exists.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Font.h"

namespace engine {

// The same path always gives the same colour; neighbouring paths differ in hue.
Color placeholderColor(std::string_view path);

// RGBA pixels, `width` × `height`; without a font the label is left out.
std::vector<std::uint8_t> placeholderPixels(std::string_view path, int width, int height, Font* font);

}  // namespace engine
