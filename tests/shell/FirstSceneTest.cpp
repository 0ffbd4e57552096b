/*
 * Loads the "Boot" scene and checks when it gives way to "Opening": within three frames on a
 * desktop, and on Android only once the expansion file is there.
 */
#include "engine/core/GameObject.h"
#include "shell/ForObbSplit.h"
#include "tests/shell/StartupFixture.h"
#include "ui/button_ani_public.h"

namespace {

using startuptest::StartupFixture;
using FirstSceneTest = StartupFixture;

TEST_F(FirstSceneTest, DesktopGoesStraightToOpening) {
    ASSERT_TRUE(eng.scenes().loadNow("Boot"));
    frames(3);
    EXPECT_EQ(scene(), "Opening");
}

TEST_F(FirstSceneTest, AndroidWaitsForTheExpansionFileThenLoadsOpeningOnce) {
    services().device.setPlatformKind(platform::PlatformKind::Android);
    services().expansion = platform::ExpansionFile("");
    ASSERT_TRUE(eng.scenes().loadNow("Boot"));
    frames(5);
    EXPECT_EQ(scene(), "Boot");
    auto* message = engine::GameObject::find("Message")->getComponent<button_ani_public>();
    EXPECT_FALSE(message->touch) << "the message is brought up";
    auto* split = engine::GameObject::find("ObbSplit")->getComponent<ForObbSplit>();
    EXPECT_FALSE(split->ObbOk);

    // The button only asks for the file, and the journal must show one request. The file itself
    // arrives with the assignment below, after which one frame is enough.
    split->Frichobb();
    EXPECT_EQ(services().expansion.journal().calls("fetch").size(), 1u);

    services().expansion = platform::ExpansionFile(NURUFARM_SOURCE_DIR "/assets");
    frames(1);
    EXPECT_EQ(scene(), "Opening");
}

}  // namespace
