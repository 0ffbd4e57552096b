#pragma once
// useHpAdd: the battle's life-water panel "ui/useHpAdd": the bottles owned and the bottles to
// drink; drinking takes them from the stocks (buying what is missing through the yes/no box)
// and gives the creature 10 hit points a bottle, up to 100.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "model/Sys_Tool.h"
#include "ui/ports/useHpAddPort.h"

namespace engine {
template <class T> class TypeBuilder;
}

class useHpAdd : public engine::Component, public useHpAddPort {
public:
    static void bind(engine::TypeBuilder<useHpAdd>& type);

    static constexpr const char* kLifeWater = "prop_4";

    engine::Ref<engine::Text> count;
    engine::Ref<engine::Text> usecount;
    engine::Ref<engine::GameObject> ui_messageYesNoBattle;
    std::int32_t totalCount = 0;
    std::string hpgu;
    Sys_Tool HpWater;
    std::int32_t BuyCount = 0;
    std::int32_t TotalCoin = 0;

    void addcount();
    void reducecount();
    void useBut();
    void BuyHpWater();
    void close();

    // useHpAddPort
    engine::Text* usecountText() override { return usecount.get(); }
    engine::Text* countText() override { return count.get(); }
    std::int32_t& ownedCount() override { return totalCount; }
    const std::string& lifeWater() const override { return hpgu; }
    const Sys_Tool& lifeWaterRow() const override { return HpWater; }
    std::int32_t bottlePrice() const override { return TotalCoin; }
    void useHpSuss(int useX) override;

protected:
    void start() override;

private:
    std::int32_t toUse() const;
    void setToUse(std::int32_t n);
    void ask(const std::string& title, const std::string& body, int mode);
};
