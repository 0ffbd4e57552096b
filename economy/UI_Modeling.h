#pragma once
// UI_Modeling (the skin carousel "ui/UI_Modeling", opened by the skin stall): one farm skin or
// creature skin at a time on a row swiped sideways or stepped with two arrows; it shows the
// selected item's name, price and ownership, lets the shopkeeper speak its description, sells
// it for gold or bean coins and pops the item's picture.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "model/Sys_Farm_Skin.h"
#include "model/Sys_Mascot_Skin.h"

namespace engine {
class GameObject;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine
class MoldingShop;
class lerp_move_ani_public;

class UI_Modeling : public engine::Component {
public:
    static void bind(engine::TypeBuilder<UI_Modeling>& type);

    enum class LoadMode : std::int32_t { Farm_Skin = 0, Mascot_Skin = 1 };

    engine::Ref<engine::GameObject> Farm_Skin_Orangenal;
    engine::Ref<engine::GameObject> Mascot_Skin_Orangenal;
    engine::Ref<engine::GameObject> SkinClub;
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Price;
    engine::Ref<engine::Text> HaveCount;
    engine::Ref<lerp_move_ani_public> Lerp;
    std::vector<Sys_Farm_Skin> GetSkins;
    std::int32_t SkinCode = 0;
    Sys_Farm_Skin NowFarmSkin;
    Sys_Mascot_Skin Now_Mascot_Skin;
    engine::Ref<::MoldingShop> MoldingShop;
    float Dis = 300;
    engine::Ref<engine::GameObject> MoveTarGet;
    float min_x = 0;
    float Target_X = 0;
    float O_y = 0;
    float ChangeDis = 100;
    bool Intouch = false;
    engine::Ref<engine::GameObject> arrow1;
    engine::Ref<engine::GameObject> arrow2;
    LoadMode GetMode = LoadMode::Farm_Skin;
    engine::Vector3 downPos;
    engine::Ref<engine::GameObject> MessageY_N;
    engine::Ref<engine::GameObject> LvCheck;
    float grave = 1;
    float Boom = 80;
    float speed = 0.2f;
    float wait = 0.3f;

    void GetTouchDown();
    void GetDrag();
    void GetTouchUp();
    void GetTouchBut(int i);
    void BuyItBefore();
    void BuyIt(int data);
    void BuyIt();
    void GoMoveToTarGet();
    // Loads the catalogue of the mode (done once when the panel starts).
    void Load();

    static constexpr const char* kNotForSale = "少年ㄟ 拍謝啦 這其實是非賣品 只是給你看看而已！";
    static constexpr const char* kTooFew = "少年ㄟ 錢不夠喔！";
    static constexpr const char* kBought = "賀！成交～～～";

protected:
    void start() override;
    void update() override;

private:
    std::size_t rows() const;
    void next();
    void previous();
    void refresh();
    bool ownsCreatureSkin() const;
    // Charges the selected row of the mode and records it; false when nothing was bought.
    bool buy(bool farm);
    void say(const std::string& line);
    void wearNow();
    engine::Routine pop(engine::GameObject* item, std::string picture);
    bool loaded_ = false;
};
