#include "engine/animation/SkeletalPuppet.h"

#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

namespace engine {

void SkeletalPuppet::awake() {
  textures.resize(meshes.size());
  slots.resize(meshes.size());
  Transform* root = transform()->find("Root Unit 0");
  if (!root) root = GameObject::create("Root Unit 0", transform())->transform();
  for (const std::string& mesh : meshes)
    if (!root->find(mesh)) GameObject::create(mesh, root);
}

void SkeletalPuppet::start() {
  ready_ = true;
  if (!animation.empty()) play(animation);
  auto actions = std::move(waiting_);
  waiting_.clear();
  for (auto& a : actions) a();
}

int SkeletalPuppet::setSlotTexture(const std::string& slot, const std::string& texture) {
  textures.resize(meshes.size());
  slots.resize(meshes.size());
  int changed = 0;
  for (std::size_t i = 0; i < meshes.size(); ++i)
    if (slots[i] == slot) {
      textures[i] = texture;
      ++changed;
    }
  return changed;
}

std::string SkeletalPuppet::meshTexture(const std::string& mesh) const {
  for (std::size_t i = 0; i < meshes.size() && i < textures.size(); ++i)
    if (meshes[i] == mesh) return textures[i];
  return {};
}

void SkeletalPuppet::addSkin(const std::string& skin, std::map<std::string, std::string> textureBySlot) {
  skins_[skin] = std::move(textureBySlot);
}

bool SkeletalPuppet::setSkin(const std::string& skin) {
  auto it = skins_.find(skin);
  if (it == skins_.end()) return false;
  for (const auto& [slot, texture] : it->second) setSlotTexture(slot, texture);
  skin_ = skin;
  return true;
}

bool SkeletalPuppet::play(const std::string& name) {
  bool played = false;
  if (auto* a = gameObject()->getComponent<Animator>(); a && a->hasController()) played = a->play(name);
  else if (auto* legacy = gameObject()->getComponent<Animation>()) played = legacy->play(name);
  if (played) current_ = name;
  return played;
}

void SkeletalPuppet::whenReady(std::function<void()> action) {
  if (ready_) action();
  else waiting_.push_back(std::move(action));
}

}  // namespace engine
