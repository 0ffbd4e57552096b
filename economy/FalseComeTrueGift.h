#pragma once
// FalseComeTrueGift (on "ui/FalseComeTrueGift"): the gift catalogue of the fruit-for-gift
// exchange. One card per gift the member may see on a strip swiped a card at a time, each with
// its requirement rows (fruit of the belly store and gold); the title tells how many of the
// centred gift are left.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include <vector>

#include "model/Sys_Gift.h"
#include "model/Sys_Seed.h"
#include "ui/ports/FalseComeTrueGiftPort.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

class FalseComeTrueGift : public engine::Component, public FalseComeTrueGiftPort {
public:
    static void bind(engine::TypeBuilder<FalseComeTrueGift>& type);

    std::int32_t getMainCount = 0;
    engine::Ref<engine::GameObject> subUI;
    engine::Ref<engine::GameObject> SubSubUI;
    float dis = 300;
    float subdis = -40;
    engine::Ref<engine::GameObject> GiftPos;
    float min_x = 0;
    float Target_X = 0;
    float ChangeDis = 100;
    bool Intouch = false;
    std::int32_t NowCount = 0;
    Sys_Gift NowGift;
    engine::Ref<engine::Text> SellOut;
    engine::Ref<engine::Text> GiftCount;
    engine::Vector3 downPos;
    // The name of the title bar, whose labels "SellOut" and "GiftCount" the title uses.
    std::string UI_Name = "Title";

    void insUI();
    void UpdateGiftTitle();
    void GetTouchDown() override;
    void GetDrag() override;
    void GetTouchUp() override;
    void GetTouchBut(std::int32_t i);
    void GiftPosControl();
    void setTargetPos() override { Target_X = 0; }

    // The cards built, in strip order.
    std::int32_t shownCount() const { return shown_; }

protected:
    void start() override;
    void update() override { GiftPosControl(); }

private:
    void next();
    void previous();
    void buildCard(engine::GameObject& card, const Sys_Gift& gift, const std::vector<Sys_Seed>& seeds);
    // Opens the delivery form of this member's order paid on this device but not submitted.
    void reopenPaidOrder();

    std::int32_t shown_ = 0;
};
