#pragma once
// Out_Info_Manager: the outing report "ui/OutInfo". Its first frame lays out the find (upright
// or wide picture fetched from the picture host, description, link) and credits an item or
// seeds at once; its button flies the item or seeds to the creature and closes with 2 points
// of creature experience, or, for a loss, charges the coins ("支付") and closes.
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "model/Sys_Out.h"

namespace engine {
class GameObject;
class Image;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine
class lerp_move_ani_public;

class Out_Info_Manager : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Out_Info_Manager>& type);

    enum class Photo_Mode { straight = 0, horizontal = 1 };
    enum class Out_Event { Info = 0, GetProp = 1, GetSeed = 2, DMG = 3 };
    enum class Coin_mode { None = 0, Gold = 1, Farm = 2 };

    // Pictures larger than this are refused (the template picture stays).
    static constexpr std::size_t kMaxPictureBytes = 2u << 20;

    Sys_Out OutInfo;
    engine::Ref<engine::Text> Text_Up;
    engine::Ref<engine::Text> Text_Uri;
    engine::Ref<engine::Image> straight_Photo;
    engine::Ref<engine::Image> horizontal_Photo;
    engine::Ref<engine::GameObject> Button;
    engine::Ref<engine::Text> SetButtonText;
    bool Test = false;
    engine::Vector3 O_Text_up, O_Text_Uri, O_Button;
    engine::Vector3 C_Text_up, C_Text_Uri, C_Button;
    engine::Ref<lerp_move_ani_public> Lerp_;

    void ButtonClick();
    void UrlClick();
    void GetSeed(const std::string& ss_gu_id);
    // Takes the find's coins from the live balance, never more than the player holds (coins
    // spent since the find was drawn may have lowered it); gives what was taken.
    std::int32_t ReduceCoin(Coin_mode mode);
    // Only http and https links are opened.
    static bool openableLink(const std::string& address);

protected:
    void start() override;

private:
    void GetProp();
    void GetPropEffect();
    void GetSeedEffect();
    void closeWithExperience();
    void slideAway();
    void ExeAdd();
    engine::Routine img_load(engine::Ref<engine::Image> image);
    bool closed_ = false;
};
