#pragma once
// GroceriesShop (the stall "ui/GroceriesShop"): the grocer's greeting and the seed and prop
// buttons, which open the purchase panel "ui/Groceries_UI" over the stall, one at a time.
// Opened from the creature stage, its closing brings the stage's item strip back on the need
// the stage showed before.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/ports/GroceriesShopPort.h"
#include "ui/ports/GroceriesShopStagePort.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine
class text_type_write_pro;

class GroceriesShop : public engine::Component, public GroceriesShopPort {
public:
    static void bind(engine::TypeBuilder<GroceriesShop>& type);

    static constexpr const char* kLineFile = "/GroceriesShop.txt";

    enum class CallBy : std::int32_t { OutSide = 0, NuruStage = 1 };
    using GetBut = std::function<void(std::int32_t)>;

    engine::Ref<text_type_write_pro> BossSay;
    engine::Ref<engine::GameObject> SaySomething_1;
    engine::Ref<engine::GameObject> TitleBackGround;
    CallBy GetCall = CallBy::OutSide;
    // The creature stage's action that shows the items of a need, and the need it showed last.
    static GetBut VoidGet;
    static std::int32_t But;
    engine::Ref<engine::GameObject> GroUI;

    void ShowSeed();
    void ShowProp();
    void GroUIClear() { GroUI = nullptr; }
    void CloseShopUpdate();

    void setCalledByStage() override { GetCall = CallBy::NuruStage; }
    // VoidGet and But as the animation-event hub sets them.
    static GroceriesShopStagePort& stagePort();

protected:
    void awake() override;

private:
    engine::Routine LoadTxt();
    engine::Routine ChooseGet();
    void openPanel(bool props);
};
