/*
 * Builds a child object with a sprite renderer for each mesh name, then changes what the puppet
 * shows by writing to the texture list and refreshing the matching sprites. The lists of meshes,
 * slots and textures are joined by index, so they must have equal length before they are indexed.
 * Skins are applied slot by slot through the same path as single textures. Actions queued before
 * the start run once it is reached.
 */
#include "engine/animation/SkeletalPuppet.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/draw/SpriteRenderer.h"

namespace engine {

void SkeletalPuppet::awake() {
    // Short lists are padded with empty strings and long ones cut, so every mesh index is valid in
    // all three.
    textures.resize(meshes.size());
    slots.resize(meshes.size());
    Transform* root = transform()->find("Root Unit 0");
    if (!root) root = GameObject::create("Root Unit 0", transform())->transform();
    // Each mesh is drawn as a sprite, in mesh order.
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        Transform* mesh = root->find(meshes[i]);
        // Existing children and renderers are reused; only missing ones are created.
        if (!mesh) mesh = GameObject::create(meshes[i], root)->transform();
        auto* sprite = mesh->gameObject()->getComponent<SpriteRenderer>();
        if (!sprite) sprite = mesh->gameObject()->addComponent<SpriteRenderer>();
        // With a sortingOrder of 10, the third mesh gets 12.
        sprite->sortingOrder = sortingOrder + static_cast<int>(i);
    }
    for (std::size_t i = 0; i < meshes.size(); ++i) showTexture(i);
}

// The index must be valid in both meshes and textures, so callers resize first. An empty texture
// clears the sprite.
void SkeletalPuppet::showTexture(std::size_t mesh) {
    Transform* root = transform()->find("Root Unit 0");
    Transform* t = root ? root->find(meshes[mesh]) : nullptr;
    auto* sprite = t ? t->gameObject()->getComponent<SpriteRenderer>() : nullptr;
    if (sprite) sprite->sprite = textures[mesh].empty() ? nullptr : Resources::load<Sprite>(textures[mesh]);
}

void SkeletalPuppet::start() {
    // Set before the queue runs, so an action that calls whenReady again has its new action run at
    // once instead of queued.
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
    // An empty slot name matches the meshes that were padded with no slot.
    for (std::size_t i = 0; i < meshes.size(); ++i)
        if (slots[i] == slot) {
            textures[i] = texture;
            showTexture(i);
            ++changed;
        }
    return changed;
}

std::string SkeletalPuppet::meshTexture(const std::string& mesh) const {
    // Both bounds are checked because a const method cannot pad the list. The first mesh of that
    // name wins.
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
    // Slots the skin does not list keep their present texture, so parts of the previous skin can
    // remain.
    for (const auto& [slot, texture] : it->second) setSlotTexture(slot, texture);
    skin_ = skin;
    return true;
}

bool SkeletalPuppet::play(const std::string& name) {
    bool played = false;
    // An animator with a controller takes precedence: if it lacks the state, the legacy player is
    // not tried.
    if (auto* a = gameObject()->getComponent<Animator>(); a && a->hasController())
        played = a->play(name);
    else if (auto* legacy = gameObject()->getComponent<Animation>())
        played = legacy->play(name);
    if (played) current_ = name;
    return played;
}

void SkeletalPuppet::whenReady(std::function<void()> action) {
    if (ready_)
        action();
    else
        waiting_.push_back(std::move(action));
}

void SkeletalPuppet::bind(TypeBuilder<SkeletalPuppet>& type) {
    type.field("puppetName", &SkeletalPuppet::puppetName)
        .field("meshes", &SkeletalPuppet::meshes)
        .field("slots", &SkeletalPuppet::slots)
        .field("textures", &SkeletalPuppet::textures)
        .field("animation", &SkeletalPuppet::animation)
        .field("sortingOrder", &SkeletalPuppet::sortingOrder);
}

}  // namespace engine
