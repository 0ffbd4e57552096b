#pragma once
// NuruSkinChange (on each creature puppet): puts the worn skin (the creature's mm_skin,
// "m_skin_0" when empty) on the puppet's "Image" slot, with the texture set of the puppet's
// kind: seen from the front, at an angle, or in the music scene. The front and angle puppets
// follow the skin-changed broadcast; one puppet of the scene is the one the bag wears skins
// through.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletalPuppet;
template <class T> class TypeBuilder;
}  // namespace engine

class NuruSkinChange : public engine::Component {
public:
    static void bind(engine::TypeBuilder<NuruSkinChange>& type);

    enum class Skin : std::int32_t { skin_90 = 0, skin_45 = 1, music = 2 };

    engine::Ref<engine::SkeletalPuppet> GetAp;
    // The texture last loaded.
    std::string Get2D;
    // The skin the developer key shows.
    std::string skin_code = "m_skin_1";
    Skin GetSkin = Skin::skin_90;

    // The puppet the bag wears skins through: the last angle puppet created on a farm, the
    // last front puppet in the village.
    static engine::Ref<NuruSkinChange> nuruSkinChange;
    // The skin-changed broadcast, with the skin code in effect.
    static engine::EventList<const std::string&> ChangeSkin;

    // The worn skin onto this puppet, then broadcast.
    void ChangeNuruSkin();
    // Wears `SkinCode` (uploading the creature) and shows it; "m_skin_0" takes a skin off.
    void ChangeNuruSkin(const std::string& SkinCode);
    // Shows `code` on this puppet, leaving the record alone.
    void ChangeThis(const std::string& code);

    // The texture of a skin for a puppet kind.
    static std::string texturePath(const std::string& code, Skin kind);
    // The worn skin code of the creature.
    static std::string wornSkin();

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void show(const std::string& code, bool keepMusic);
    void apply();

    int listener_ = 0;
};
