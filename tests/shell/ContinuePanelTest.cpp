// The loading scene's continue panel: shown on an iPhone and the desktop, at once on Android
// with a token; it starts the loader's connection only when a token is stored.
#include "engine/core/GameObject.h"
#include "model/Es2_savelist.h"
#include "model/Guid.h"
#include "shell/NeedCheckUpdate.h"
#include "shell/ui_opening_loading.h"
#include "tests/shell/StartupFixture.h"
#include "ui/button_ani_public.h"

namespace {

class ContinuePanelTest : public startuptest::StartupFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(eng.scenes().loadNow("Opening"));
        loader = engine::GameObject::find("load")->getComponent<ui_opening_loading>();
        // With the loader switched off, subscribed() can turn true only through the panel, so the
        // tests can tell who started the connection.
        loader->setEnabled(false);  // only the panel starts the connection here
    }
    void storeToken(const std::string& token) {
        Es2_savelist record;
        record.QELtoken = token;
        ASSERT_TRUE(record.save(services().saveStore));
    }
    // The panel, hidden at scale 0 until it is brought into view.
    NeedCheckUpdate* addPanel() {
        engine::GameObject* g = engine::GameObject::create("continue_panel");
        g->transform()->setLocalScale({0, 0, 0});
        button = g->addComponent<button_ani_public>();
        // touch true with size 0 is the hidden state. The tests read touch turning false as the
        // panel coming into view.
        button->touch = true;
        button->size = 0;
        // Added after the button component, so that the button is complete before the panel's own
        // code first runs.
        return g->addComponent<NeedCheckUpdate>();
    }

    ui_opening_loading* loader = nullptr;
    button_ani_public* button = nullptr;
};

TEST_F(ContinuePanelTest, TheCheckStoresAMissingRecordAndNeedsAToken) {
    auto* panel = addPanel();
    // The first check finds no record, writes one with an empty token and says no. The second
    // finds that record and still says no: the token decides, not the record.
    EXPECT_FALSE(panel->es2_check());
    Es2_savelist record;
    ASSERT_TRUE(Es2_savelist::load(services().saveStore, record));
    EXPECT_EQ(record.QELtoken, "");
    EXPECT_EQ(record.Member_Farm_Guid, Guid::Empty().toString());
    EXPECT_FALSE(panel->es2_check());
    storeToken("token-gu");
    EXPECT_TRUE(panel->es2_check());
    EXPECT_EQ(scene(), "Opening") << "the check itself loads no scene";
}

TEST_F(ContinuePanelTest, OnTheDesktopThePanelComesUpAndContinuingStartsTheConnection) {
    storeToken("token-gu");
    addPanel();
    eng.step();
    EXPECT_TRUE(button->touch) << "not before the second frame";
    // Sixty frames let the panel grow from scale 0 to about 1; after continuing, the same time
    // brings it back to 0.
    frames(60);
    EXPECT_FALSE(button->touch);
    EXPECT_NEAR(button->transform()->localScale().x, 1, 0.01);
    EXPECT_FALSE(loader->subscribed()) << "the player decides";

    button->gameObject()->getComponent<NeedCheckUpdate>()->ButtonPress();
    EXPECT_TRUE(loader->subscribed());
    frames(60);
    EXPECT_NEAR(button->transform()->localScale().x, 0, 0.01);
}

TEST_F(ContinuePanelTest, WithoutATokenContinuingLeavesTheStartToTheLoader) {
    addPanel();
    frames(2);
    button->gameObject()->getComponent<NeedCheckUpdate>()->ButtonPress();
    EXPECT_FALSE(loader->subscribed());
    // Two more frames give a wrongly started scene change time to show itself.
    frames(2);
    EXPECT_EQ(scene(), "Opening");
}

TEST_F(ContinuePanelTest, OnAndroidATokenStartsTheConnectionAtOnceWithoutThePanel) {
    // Set before the panel is added, because the panel acts on the platform in its first frame.
    services().device.setPlatformKind(platform::PlatformKind::Android);
    storeToken("token-gu");
    addPanel();
    eng.step();
    EXPECT_TRUE(loader->subscribed());
    frames(30);
    EXPECT_TRUE(button->touch) << "the panel stays out of view";
}

TEST_F(ContinuePanelTest, QuittingEndsTheGame) {
    addPanel()->ButtonPressNo();
    // Only the request is checked; the engine need not step for it.
    EXPECT_TRUE(eng.quitRequested());
}

}  // namespace
