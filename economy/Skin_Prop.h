#pragma once
// Skin_Prop (an owned-skin button of the bag's skin tabs and the stage's skin strip): tapping
// wears its skin or takes it off; a farm-skin button can also be dragged onto the field. A farm
// skin is a stock, so its button shows the copies no farm wears yet.
#include <cstdint>
#include <string>

#include "economy/UI_Modeling.h"
#include "engine/draw/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine
class notian_change;
class ui_prop_manageer;

class Skin_Prop : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Skin_Prop>& type);

    static constexpr const char* kNoCopy = "無法使用\n 數量為 0";

    std::string Skin_Code;
    engine::Color InUse_Color = engine::Color{1, 0.85f, 0.45f, 1};
    engine::Ref<engine::Text> InUse_Text;
    engine::Ref<engine::Text> Count;
    bool InUse = false;
    std::int32_t AllCount = 0;
    engine::Ref<engine::Image> Img;
    engine::Ref<engine::GameObject> Colon;
    engine::Ref<ui_prop_manageer> Prop_Manageer;
    engine::Ref<notian_change> GetChange;
    engine::Ref<engine::GameObject> GetHit;
    UI_Modeling::LoadMode _GetMode = UI_Modeling::LoadMode::Farm_Skin;

    void ChangeClick();
    void Touch_Down();
    void Touch_Drag();
    void Touch_Up();
    void Ray();
    void JudgeInUse();
    void CountJudge();
    void CountJudgeAll();

protected:
    void start() override;
    void update() override;

private:
    bool farm() const { return _GetMode == UI_Modeling::LoadMode::Farm_Skin; }
    std::string worn() const;
    std::int32_t freeCount() const;
    void dropGhost();
    void wearFarmSkin();
};
