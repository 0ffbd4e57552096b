#pragma once
// NusumExchange (root of "ui/NusumExchange", opened over the fruit trader's stall): the fruit
// market. It lists every catalogue seed with the player's stock of its fruit and its price per
// fruit, most held first; a row of 10 or more opens the sale dialog. The seed catalogue is
// refreshed from the server at most once per clock hour behind the loading overlay; a refresh
// that does not come back in time opens the market on the local catalogue, and only a
// successful one is remembered.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "model/DateTime.h"
#include "state/ports/NusumExchangePort.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine
struct Sys_Seed;

class NusumExchange : public engine::Component, public NusumExchangePort {
public:
    static void bind(engine::TypeBuilder<NusumExchange>& type);

    static constexpr const char* kObject = "NusumExchange(Clone)";
    static constexpr const char* kRowSuffix = "_transaction";
    // Seconds (engine clock) the market waits for the catalogue before opening without it.
    static constexpr float kRefreshTimeout = 5;

    bool NeedWait = false;
    bool OneShot = false;
    engine::Ref<engine::GameObject> SeedInfoObj;
    engine::Ref<engine::GameObject> SeedClub;
    float Spacing = 63;
    float MinY = 0;
    float MaxY = 0;
    bool touch = false;
    // The stall that opened the market; the market stands beside it and closes it when it closes.
    engine::Ref<engine::GameObject> Stall;

    // A refresh is due when the last one lies in an earlier clock hour than `now` (or cannot be read).
    static bool refreshDue(const std::string& lastRefresh, DateTime now);
    // Beans per fruit: the catalogue odds × the base; 0 for a seed without fruit.
    static float RealPrice(float OneFruit, const Sys_Seed& seed);
    // The reference cost per fruit: 3 × the base.
    static float CostPrice(float OneFruit, const Sys_Seed& seed);
    static float oneFruit(const Sys_Seed& seed);
    // The player's living stock of the fruit of seed `code` (first matching row).
    static std::int32_t HaveCount(const std::string& code);

    void setNeedWait(bool wait) override;
    void CallUpdateSysSeedInfo();
    void InsSeedInfo();
    void CloseShop();
    void SeedClubDrag();
    void propUIDown() { touch = true; }
    void propUIUp() { touch = false; }

protected:
    void start() override;
    void update() override;

private:
    void open();
    void spring();

    float waitUntil_ = 0;
};
