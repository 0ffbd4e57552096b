#pragma once
// SkeletalPuppet: the stand-in for the 2D skeletal puppets of the creature and the avatars.
// A named puppet has a root child "Root Unit 0" with one child object per mesh; each mesh
// belongs to a slot and shows a texture (meshes of the slot "Image" take the creature's
// skin). Skins are sets of textures per slot, swapped by skin name. Named animations are
// played on the animator (a state of that name) or legacy clip player of the puppet's
// object. The puppet is drawn as one sprite per mesh, in mesh order.
//
// Fields from data: "puppetName", "meshes" and "slots" (parallel lists, mesh names and
// their slots), "textures" (parallel to them, the starting textures), "animation" (the
// animation played when it starts), "sortingOrder" (the first mesh's sorting order; the
// others follow it in mesh order).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

template <class T> class TypeBuilder;

class SkeletalPuppet : public Component {
public:
    static void bind(TypeBuilder<SkeletalPuppet>& type);

    std::string puppetName;
    std::vector<std::string> meshes;
    std::vector<std::string> slots;
    std::vector<std::string> textures;
    std::string animation;
    int sortingOrder = 0;

    // Puts `texture` on every mesh of `slot`; the number of meshes changed.
    int setSlotTexture(const std::string& slot, const std::string& texture);
    std::string meshTexture(const std::string& mesh) const;
    void addSkin(const std::string& skin, std::map<std::string, std::string> textureBySlot);
    // False for an unknown skin.
    bool setSkin(const std::string& skin);
    const std::string& skin() const { return skin_; }

    bool play(const std::string& animationName);
    const std::string& currentAnimation() const { return current_; }

    // Runs `action` once the puppet can take textures: at once when it has started, else
    // when it starts (the skin-ready notification).
    void whenReady(std::function<void()> action);
    bool ready() const { return ready_; }

protected:
    void awake() override;
    void start() override;

private:
    void showTexture(std::size_t mesh);

    std::map<std::string, std::map<std::string, std::string>> skins_;
    std::string skin_;
    std::string current_;
    std::vector<std::function<void()>> waiting_;
    bool ready_ = false;
};

}  // namespace engine
