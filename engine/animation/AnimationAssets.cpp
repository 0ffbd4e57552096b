/*
 * Loads clips and controllers from JSON files under a root folder and keeps them in one store for
 * the whole process, keyed by path without root or extension. Loading a controller also loads the
 * clips its states name, through the same cache.
 */
#include "engine/animation/AnimationAssets.h"

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

struct Store {
  std::string root = "assets/animation";
  std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
  std::map<std::string, std::shared_ptr<const AnimatorController>> controllers;
};

Store& store() {
  static Store s;
  return s;
}

// Sets `file` before any check, so callers can put it in front of their own errors. Paths
// containing ".." are refused, which stops them from climbing out of the root. The parser is told
// not to throw; bad JSON comes back as a discarded value.
bool readJson(const std::string& path, nlohmann::json& out, std::string& file, std::string& error) {
  file = store().root + "/" + path + ".json";
  if (path.empty() || path.find("..") != std::string::npos) {
    error = "bad animation path \"" + path + "\"";
    return false;
  }
  std::ifstream in(file);
  if (!in) {
    error = file + ": not found";
    return false;
  }
  out = nlohmann::json::parse(in, nullptr, false);
  if (out.is_discarded()) {
    error = file + ": not valid JSON";
    return false;
  }
  return true;
}

}  // namespace

void AnimationAssets::setRoot(std::string root) {
  // Cache keys leave out the root, so entries from the old folder would otherwise answer for the
  // new one.
  store().root = std::move(root);
  clear();
}
const std::string& AnimationAssets::root() { return store().root; }
// Drops only the store's references; assets still held elsewhere stay alive.
void AnimationAssets::clear() {
  store().clips.clear();
  store().controllers.clear();
}

// Only successes are cached, so a failed path is read again on the next call.
std::shared_ptr<const AnimationClip> AnimationAssets::clip(const std::string& path, std::string& error) {
  auto& cache = store().clips;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  nlohmann::json j;
  std::string file;
  if (!readJson(path, j, file, error)) return nullptr;
  auto clip = std::make_shared<AnimationClip>();
  if (!AnimationClip::fromJson(j, *clip, error)) {
    error = file + ": " + error;
    return nullptr;
  }
  // "ui/fade" gives "fade"; without a slash, npos + 1 is 0 and the whole path is the name.
  if (clip->name.empty()) clip->name = path.substr(path.find_last_of('/') + 1);
  cache[path] = clip;
  return clip;
}

std::shared_ptr<const AnimatorController> AnimationAssets::controller(const std::string& path, std::string& error) {
  auto& cache = store().controllers;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  nlohmann::json j;
  std::string file;
  if (!readJson(path, j, file, error)) return nullptr;
  auto controller = std::make_shared<AnimatorController>();
  if (!AnimatorController::fromJson(j, *controller, error)) {
    error = file + ": " + error;
    return nullptr;
  }
  // One clip that fails makes the whole controller fail, uncached, though clips loaded before it
  // stay in the cache. States without a clip path are left as they are.
  for (AnimatorState& state : controller->states) {
    if (state.clipPath.empty()) continue;
    state.clip = clip(state.clipPath, error);
    if (!state.clip) {
      error = file + ": state " + state.name + ": " + error;
      return nullptr;
    }
  }
  cache[path] = controller;
  return controller;
}

}  // namespace engine
