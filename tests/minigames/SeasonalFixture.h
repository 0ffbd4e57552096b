#pragma once
// The farm scene "tpe_1" with its seasonal pickups, opened on a device date the test picks
// (manual clocks, seeded generator), and the daily budgets as the first log-in of a day
// writes them.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "minigames/GoostGold.h"
#include "minigames/Month10_EggMaker.h"
#include "minigames/Month7_Egg.h"
#include "minigames/Month7_EggMaker.h"
#include "minigames/Snowflake.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "tests/shell/HubFixture.h"

namespace seasontest {

class SeasonalTest : public shelltest::HubFixture {
protected:
    // The day's values of the five budgets in the device's record.
    static void dailyReset() {
        LocalInfo local = earth_sql::LoadLoacalInfo();
        local.Goost_Gold = true;
        local.Goost_Farm_Coin = 200;
        local.Bat_Farm_Coin = 200;
        local.Mummy_Farm_Coin = 100;
        local.Pumpkin_Time = 5;
        earth_sql::ChangeLocalInfo(local);
    }
    // The device's local date and time.
    void setDevice(const DateTime& when) {
        eng.manualDeviceClock()->set(engine::DateTime::fromParts(when.year(), when.month(), when.day(), when.hour(),
                                                                 when.minute(), when.second()));
    }
    // The farm scene started at `when`; the budget loaders have run.
    void open(DateTime when) {
        setDevice(when);
        storeCreature();
        loadScene("tpe_1");
        ASSERT_FALSE(HasFatalFailure());
        stepSeconds(5.5);
    }
    // The app closes and opens the farm again: the statics start over, the save store stays.
    void restart(DateTime when) {
        for (engine::GameObject* root : eng.rootObjects())
            if (root->name() != "PhotonManager") eng.destroyImmediate(root);
        GoostGold::reset();
        open(when);
    }
    template <class T> std::vector<T*> live(const std::string& name) {
        std::vector<T*> out;
        for (engine::GameObject* root : eng.rootObjects()) {
            if (root->name() != name || root->isBeingDestroyed() || !root->activeSelf()) continue;
            if (T* c = root->getComponent<T>()) out.push_back(c);
        }
        return out;
    }
    std::vector<Month7_Egg*> ghosts() { return live<Month7_Egg>("ghost(Clone)"); }
    std::vector<Snowflake*> flakes() { return live<Snowflake>("snowflake(Clone)"); }
    Month10_EggMaker* winter() {
        engine::GameObject* g = engine::GameObject::find("SeasonEvents");
        return g ? g->getComponent<Month10_EggMaker>() : nullptr;
    }
    // A ghost made from the scene's template at `at`, started.
    Month7_Egg* ghostAt(engine::Vector3 at) {
        engine::GameObject* maker = engine::GameObject::find("SeasonEvents");
        engine::GameObject* templ = maker ? maker->getComponent<Month7_EggMaker>()->Guest_Nuru.get() : nullptr;
        if (!templ) return nullptr;
        engine::GameObject* made = engine::instantiate(*templ, at, engine::Quaternion::identity());
        made->setActive(true);
        eng.step();
        return made->getComponent<Month7_Egg>();
    }
    static LocalInfo stored() { return earth_sql::LoadLoacalInfo(); }
    static std::int32_t beans() { return HubContext::member().mbr_farm_coin; }
    static std::int32_t gold() { return HubContext::member().mbr_gold_coin; }
};

}  // namespace seasontest
