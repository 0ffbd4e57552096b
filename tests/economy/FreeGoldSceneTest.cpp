// The farm scenes carry the first log-in of the day: on every map it opens the free-gold panel,
// once per run, with its watch and close buttons bound.
#include <gtest/gtest.h>

#include "economy/GetGold_forFree.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "net/QelPhoton_Manager.h"
#include "shell/GetGoldCoinCheck.h"
#include "shell/LoginGetGoldCoin.h"
#include "tests/farm/FarmSceneFixture.h"

namespace {

class FreeGoldSceneTest : public farmtest::FarmSceneTest {
protected:
    void firstLogInOfTheDay() {
        QelPhoton_Manager* link = QelPhoton_Manager::instance();
        if (!link) link = engine::GameObject::create("PhotonManager")->addComponent<QelPhoton_Manager>();
        link->CurrentMemberData.IsFirstTime = true;
    }
};

TEST_F(FreeGoldSceneTest, TheFirstLogInOfTheDayOpensTheFreeGoldPanelOnEveryFarmOncePerRun) {
    for (const char* map :
         {"tpe_1", "tph_1", "txg_1", "khh_1", "iuh_1", "cwh_1", "tnn_1", "chy_1", "tyc_1", "cwh_2", "mal_1"}) {
        SCOPED_TRACE(map);
        GetGoldCoinCheck::AlreadyGetGoldCoin = false;
        ASSERT_TRUE(eng.scenes().loadNow(map));
        firstLogInOfTheDay();
        eng.step(2);
        engine::GameObject* login = engine::GameObject::find("LoginGetGoldCoin");
        ASSERT_TRUE(login && login->getComponent<LoginGetGoldCoin>());
        engine::GameObject* panel = GetGold_forFree::UI_GetGoldforFree.get();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->transform()->parent()->gameObject(), engine::GameObject::find("main_canvas"));
        for (const char* button : {"watch", "close"}) {
            engine::Transform* b = panel->transform()->find(button);
            ASSERT_TRUE(b && b->gameObject()->getComponent<engine::Button>()) << button;
            EXPECT_EQ(b->gameObject()->getComponent<engine::Button>()->onClick.listenerCount(), 1) << button;
        }
        EXPECT_EQ(earth_sql::LoadLoacalInfo().Goost_Farm_Coin, 200);
        eng.destroyImmediate(panel);
    }
    // The next farm of the same run opens no second panel.
    ASSERT_TRUE(eng.scenes().loadNow("tpe_1"));
    firstLogInOfTheDay();
    eng.step(2);
    EXPECT_FALSE(GetGold_forFree::UI_GetGoldforFree);
}

}  // namespace
