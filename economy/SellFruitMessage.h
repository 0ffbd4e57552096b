#pragma once
// SellFruitMessage (on "ui/SellFruitMessage_v2", opened by a market row): sells at least 10 of
// one fruit for beans. The count is stepped with + and − (a tap steps once; a press held past a
// second repeats, in larger steps the longer it is held) or typed, and stays between 10 and the
// stock the row showed. The sale confirms once, is checked against the live store row, and pays
// the count × the shown price.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "farm/ports/SellFruitMessagePort.h"
#include "model/SeedDataTemp.h"

namespace engine {
class Image;
class InputField;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine
class button_ani_public;

class SellFruitMessage : public engine::Component, public SellFruitMessagePort {
public:
    static void bind(engine::TypeBuilder<SellFruitMessage>& type);

    static constexpr std::int32_t kLeast = 10;

    SeedDataTemp dataTemp;
    engine::Ref<engine::Image> fruitImg;
    engine::Ref<engine::Text> ChName;
    engine::Ref<engine::Text> TotalCount;
    engine::Ref<engine::Text> SellCount;
    engine::Ref<engine::Text> TotalPrice;
    engine::Ref<engine::Text> Profitl;
    engine::Ref<engine::InputField> InputCount;
    engine::Ref<button_ani_public> button_;
    float AddUpTime = 0;
    float AddDownTime = 0;
    bool addDown = false;
    float ReduceUptime = 0;
    float ReduceDownTime = 0;
    bool reduceDown = false;
    bool OnEdit = false;
    float UpdateTime = 0;
    float CD = 1;

    // The step of a held button by the seconds held.
    static std::int32_t heldStep(float heldSeconds);

    void setData(const SeedDataTemp& row) override;
    void AddcountDown();
    void AddCountUp();
    void ReduceCountDown();
    void ReduceCountUp();
    void CountChange();
    void least10Count();
    void ConfirmSell();
    void CloseBut();

    // The count shown (10 when the input is empty).
    std::int32_t count() const;
    bool sold() const { return sold_; }

protected:
    void start() override;
    void update() override;

private:
    void setCount(std::int32_t c);
    void AddcountForUpdate();
    void ReduceCountForUpdate();
    bool repeatDue(float downTime);
    void UpdateMessageInfo();
    void show();
    void close();
    engine::Routine buttonSet();
    engine::Routine AudioPlay();

    bool sold_ = false;
    bool closing_ = false;
};
