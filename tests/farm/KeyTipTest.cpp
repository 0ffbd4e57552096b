// The key tip over a locked farm: the keys left and the unlock request.
#include "engine/ui/Text.h"
#include "farm/KeyTip.h"
#include "tests/farm/HudFixture.h"

namespace {

using hudtest::HudTest;

// Shares no base or port with the real lock, so a press can only arrive through the method
// registered under the name pressLock.
struct LockStandIn : engine::Component {
    int presses = 0;
    void pressLock() { ++presses; }
};

class KeyTipTest : public HudTest {
protected:
    KeyTipTest() { engine.registry().add<LockStandIn>("LockStandIn").method("pressLock", &LockStandIn::pressLock); }
    std::string shownKeys() {
        engine::GameObject* tip = earth_sql::InsUI("ui/KeyTip");
        EXPECT_TRUE(tip);
        frames(1);
        return tip->getComponent<KeyTip>()->KeyCount->text;
    }
};

// The first tip is built while no record is set; the second computes 3 earned less 1 used, which
// is 2.
TEST_F(KeyTipTest, ShowsTheKeysLeftAndZeroWithoutAKeyRecord) {
    EXPECT_EQ(shownKeys(), "0");
    Member_Success keys;
    keys.ms_key = 3;
    keys.ms_use_key = 1;
    earth_sql::pubMemberSuccess = {keys};
    EXPECT_EQ(shownKeys(), "2");
}

TEST_F(KeyTipTest, TheKeyButtonAsksTheFieldLock) {
    engine::GameObject* tip = earth_sql::InsUI("ui/KeyTip");
    frames(1);
    // With no lock object in the scene this press must pass quietly. It isn't kept for later
    // either, so the count after the second press is 1.
    tip->getComponent<KeyTip>()->PressKey();
    auto* lock = engine::GameObject::create("LockNotian(Clone)")->addComponent<LockStandIn>();
    tip->getComponent<KeyTip>()->PressKey();
    EXPECT_EQ(lock->presses, 1);
}

}  // namespace
