#pragma once
// Clips and controllers as files: "<root>/<path>.json", the root being "assets/animation"
// (tests point it elsewhere). Each file is read once and shared; a missing or broken file
// is an error naming the file, and the caller goes on without the asset.
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

class AnimationAssets {
public:
  static void setRoot(std::string root);
  static const std::string& root();
  // Forgets every loaded asset (tests, or after the files changed).
  static void clear();

  static std::shared_ptr<const AnimationClip> clip(const std::string& path, std::string& error);
  // The controller with the clips of its states loaded.
  static std::shared_ptr<const AnimatorController> controller(const std::string& path, std::string& error);
};

}  // namespace engine
