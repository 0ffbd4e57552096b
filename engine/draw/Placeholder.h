#pragma once
// The picture of a sprite that has no file yet: a rounded rectangle whose colour comes
// from the sprite's path, with the path's last part written on it (a numbered last part,
// such as a crop stage, under the name of its folder), so a scene can be read on screen
// before its art exists.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Color.h"
#include "engine/draw/Font.h"

namespace engine {

// The same path always gives the same colour; neighbouring paths differ in hue.
Color placeholderColor(std::string_view path);

// The text written on it: the path's last part; a numbered last part (a crop stage "4-1")
// under the name of its folder, on two lines.
std::string placeholderLabel(std::string_view path);
// RGBA pixels, `width` × `height`; without a font the label is left out.
std::vector<std::uint8_t> placeholderPixels(std::string_view path, int width, int height, Font* font);

}  // namespace engine
