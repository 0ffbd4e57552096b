#pragma once
// UI_BellyExpand (on the panel "ui/UI_BellyExpand_Ver002"): gold coins for belly capacity, 100
// fruit a coin. The count of coins is set with + and − (held, they repeat) or typed, never
// above the gold owned; the exchange needs the consent box ticked, spends the coins, enlarges
// the belly and uploads the member record and the creature at once.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class InputField;
class Text;
class Toggle;
template <class T> class TypeBuilder;
}  // namespace engine
class InputField_V001_public;

class UI_BellyExpand : public engine::Component {
public:
    static void bind(engine::TypeBuilder<UI_BellyExpand>& type);

    static constexpr std::int32_t kCapacityPerCoin = 100;

    engine::Ref<engine::Text> GoldInfo;
    engine::Ref<engine::Text> ChangeInfo;
    engine::Ref<engine::InputField> coin_Count;
    engine::Ref<InputField_V001_public> InputField_V001;
    engine::Ref<engine::Toggle> Toggle;
    float add_speed = 0;
    bool add_butt = false, reduce_but = false;
    float down_time = 0;

    void AddCoin();
    void ReduceCoin();
    void AddTouch();
    void AddUp() { add_butt = false; }
    void ReduceTouch();
    void ReduceUp() { reduce_but = false; }
    void CountEditEnd() { BellyCompute(); }
    void ChangeToBelly();
    // The window's own slide closes the panel.
    void CloseAndUpdate() {}

protected:
    void start() override;
    void update() override;

private:
    std::int32_t coins() const;
    void setCoins(std::int32_t c);
    static std::int32_t gold();
    static std::int32_t capacity();
    void BellyCompute();
};
