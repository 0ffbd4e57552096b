#pragma once
// MoldingShop (the stall "ui/MoldingShop"): the skin seller's greeting, both balances, and
// the farm-skin and creature-skin buttons, which open the skin carousel "ui/UI_Modeling"
// under the stall. It keeps the creature-skin catalogue the server link sends.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "model/Sys_Mascot_Skin.h"

namespace engine {
class GameObject;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine
class MoldingShopPort;
class text_type_write_pro;

class MoldingShop : public engine::Component {
public:
    static void bind(engine::TypeBuilder<MoldingShop>& type);

    static constexpr const char* kLineFile = "/MoldingShopTxt.txt";

    engine::Ref<text_type_write_pro> BossSay;
    engine::Ref<engine::GameObject> SaySomething_1;
    engine::Ref<engine::GameObject> SaySomething_2;
    engine::Ref<engine::GameObject> TitleBackGround;
    engine::Ref<engine::Text> Your_Coin;
    static std::vector<Sys_Mascot_Skin> Mascot_Skins;

    void ShopMolding();
    void ShopNuruMolding();

    // What the server link fills.
    static MoldingShopPort& port();

protected:
    void awake() override;
    void update() override;

private:
    engine::Routine LoadTxt();
    engine::GameObject* openCarousel(bool creatureSkins);
};
