#pragma once
// What clips and fades change on a drawn component (sprite renderers, images, texts):
// its colour and, where it shows one, its sprite by resource path. Drawing components
// implement it so that colour, alpha and sprite keys reach them.
#include <string>

#include "engine/Color.h"

namespace engine {

class AnimatedGraphic {
public:
  virtual ~AnimatedGraphic() = default;
  virtual Color animatedColor() const = 0;
  virtual void setAnimatedColor(Color color) = 0;
  // Components that show no sprite ignore it.
  virtual void setAnimatedSprite(const std::string& path) { (void)path; }
};

}  // namespace engine
