#pragma once
// UI_GiveGodMoney (the temple's donation panel, opened by the censer): the player picks an
// amount of bean coins with plus and minus (tapped or held) or types it, and donates it; the
// coins fly into the box and the server takes them from the balance it keeps. Nothing is given
// back.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class InputField;
template <class T> class TypeBuilder;
}  // namespace engine

class UI_GiveGodMoney : public engine::Component {
public:
    static void bind(engine::TypeBuilder<UI_GiveGodMoney>& type);

    static constexpr const char* kDonateEvent = "點擊捐獻香油錢";
    static constexpr int kMostCoinsFlying = 20;

    engine::Ref<engine::GameObject> FarmCoinText;
    engine::Ref<engine::GameObject> Effect1;
    std::vector<engine::Ref<engine::GameObject>> path;
    engine::Ref<engine::InputField> coin_count;
    engine::Ref<engine::GameObject> FarmCoin;
    float RandomRange = 60;
    float Test = 0.2f;
    std::string CoinEffect;
    float add_speed = 0;
    bool add_butt = false;
    bool reduce_but = false;
    float down_time = 0;

    void add_down_but();
    void add_up_but();
    void red_down_but();
    void red_up_but();
    void GiveToYoulaGod();

protected:
    void update() override;

private:
    std::int32_t amount() const;
    void setAmount(std::int32_t n);
    void step(int by);
    void release(bool& held, int by);
    engine::Routine fly(engine::Ref<engine::GameObject> coin);
};
