/*
 * Checks the set of platform services reached through Services::current(), which is built from
 * Settings. The fixture installs a set whose folders lie in a temporary directory, and tests drive
 * its services directly or build a second, uninstalled set with other settings. Outcomes come from
 * a setting or a setter and reach the caller through callbacks, and many checks read back the
 * journal in which services record calls and their arguments. Entries are often addressed by
 * position, so adding or dropping a recorded call shifts the indexes used here.
 */
#include "platform/services/Services.h"
#include "platform/SignInToken.h"

#include "engine/core/Log.h"

#include "tests/support/CleanWorld.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace platform;

namespace {

std::vector<std::string> args(const Journal& journal, size_t index) { return journal.entries().at(index).arguments; }

// The returned reference points at the installed global set, so it holds only until the next
// install or reset.
Services& installFor(const TempFolder& temp) {
    Settings settings;
    settings.set("data_dir", (temp.path() / "data").string());
    settings.set("asset_dir", (temp.path() / "assets").string());
    Services::install(std::make_unique<Services>(settings));
    return Services::current();
}

class ServicesTest : public testsupport::CleanWorld {
protected:
    TempFolder temp;
    // Declared after temp, because installFor reads its path while the fixture is being
    // constructed.
    Services& services = installFor(temp);
};

}  // namespace

TEST_F(ServicesTest, InstalledSetUsesTheConfiguredFolders) {
    EXPECT_EQ(services.folders.persistentDataPath(), (temp.path() / "data").string());
    ASSERT_TRUE(services.saveStore.save("player_info?tag=info_json", "{}"));
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "data" / "player_info"));
    EXPECT_EQ(services.camera.viewFolder(), temp.path() / "data" / "camera");
    EXPECT_EQ(services.expansion.mainPath(), (temp.path() / "assets").string());
}

// No fixture here: reset drops whatever set an earlier test installed, so current() has to make
// one by itself. The folder it picked is deleted before the second reset, while the reference that
// names it is still usable.
TEST(ServicesFallback, WithoutInstallUsesATemporaryDataFolder) {
    Services::reset();
    auto& services = Services::current();
    EXPECT_EQ(services.folders.persistentData().parent_path(), std::filesystem::temp_directory_path());
    std::filesystem::remove_all(services.folders.persistentData());
    Services::reset();
}

TEST_F(ServicesTest, NotificationsKeepTheScheduleAndChannel) {
    auto& n = services.notifications;
    n.cancelAllScheduled();
    n.cancelAllDisplayed();
    n.registerChannel({"channel", "def_ch", "nubu", 3});
    auto at = engine::DateTime::fromParts(2026, 12, 26, 22, 5);
    // The leading 0 isn't the id used: schedule returns one of its own, and the journal below
    // shows 1 for this first notification.
    int first = n.schedule({0, "tpe_1有作物可收成喔", "請快快收成吧", "default", "default", "channel", at});
    int second =
        n.schedule({0, "下雨", "快用遮雨罩預防淹水喔～", "default", "default", "channel", at.addSeconds(3600)});
    EXPECT_NE(first, second);
    ASSERT_EQ(n.scheduled().size(), 2u);
    n.cancel(first);
    ASSERT_EQ(n.scheduled().size(), 1u);
    EXPECT_EQ(n.scheduled()[0].title, "下雨");
    ASSERT_EQ(n.channels().size(), 1u);
    EXPECT_EQ(n.channels()[0].description, "nubu");

    const auto& calls = n.journal().entries();
    // Positions are 0 and 1 for the two cancelAll calls, 2 for registerChannel, 3 and 4 for
    // schedule, and 5 for cancel. Reading scheduled() and channels() adds nothing.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].call, "cancelAllScheduled");
    EXPECT_EQ(calls[1].call, "cancelAllDisplayed");
    // The entry holds id, title, text, time and channel; the two default strings passed to
    // schedule are left out.
    EXPECT_EQ(args(n.journal(), 3),
              (std::vector<std::string>{"1", "tpe_1有作物可收成喔", "請快快收成吧", "2026/12/26 22:05:00", "channel"}));
    EXPECT_EQ(calls[5].call, "cancel");
}

TEST_F(ServicesTest, PushStartUpTagsAndPermission) {
    auto& push = services.push;
    std::string opened;
    // The callback captures opened by reference and is used later, when openNotification hands it
    // the payload, so the string has to stay alive until then.
    push.beginInitialisation(services.settings.pushAppId(), [&](const std::string& p) { opened = p; });
    push.setAutoPrompt(false);
    push.setInAppLaunchUrls(false);
    push.finishInitialisation();
    push.pauseInAppMessages(true);
    std::vector<bool> answers;
    // Permission is granted unless setPermissionAnswer says otherwise, so the two prompts give
    // true, then false. The setter itself isn't recorded: the expected list has the two prompts
    // side by side.
    push.promptForPermission([&](bool granted) { answers.push_back(granted); });
    push.setPermissionAnswer(false);
    push.promptForPermission([&](bool granted) { answers.push_back(granted); });
    push.pauseInAppMessages(false);
    push.sendTag("user_name", "小明");
    push.sendTag("user_account", "0f8fad5b-d9cb-469f-a165-70867728950e");
    push.openNotification("{}");

    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_TRUE(push.initialised());
    EXPECT_FALSE(push.inAppMessagesPaused());
    EXPECT_EQ(push.tags().at("user_name"), "小明");
    EXPECT_EQ(opened, "{}");
    std::vector<std::string> calls;
    for (const auto& e : push.journal().entries()) calls.push_back(e.call);
    EXPECT_EQ(calls, (std::vector<std::string>{"beginInitialisation", "setAutoPrompt", "setInAppLaunchUrls",
                                               "finishInitialisation", "pauseInAppMessages", "promptForPermission",
                                               "promptForPermission", "pauseInAppMessages", "sendTag", "sendTag",
                                               "openNotification"}));
    EXPECT_EQ(args(push.journal(), 0), std::vector<std::string>{services.settings.pushAppId()});
}

TEST_F(ServicesTest, AnalyticsEventsKeepTheirParameters) {
    bool ready = false;
    services.analytics.checkDependencies([&](bool ok) { ready = ok; });
    services.analytics.logEvent("今日首次登入", {{"玩家ID", "小明"}});
    services.analytics.logEvent("點擊廣告");
    EXPECT_TRUE(ready);
    ASSERT_EQ(services.analytics.events().size(), 2u);
    EXPECT_EQ(services.analytics.events()[0].parameters[0].second, "小明");
    // checkDependencies took position 0, so 1 is the first event; each parameter is written as
    // name=value after the event's name.
    EXPECT_EQ(args(services.analytics.journal(), 1), (std::vector<std::string>{"今日首次登入", "玩家ID=小明"}));
}

TEST_F(ServicesTest, RewardedVideoOutcomeFromSettingAndTests) {
    std::vector<VideoOutcome> outcomes;
    auto record = [&](VideoOutcome o) { outcomes.push_back(o); };
    services.rewardedVideo.initialise(services.settings.adsGameId(), false);
    services.rewardedVideo.show("rewardedVideo", record);
    services.rewardedVideo.setOutcome(VideoOutcome::Skipped);
    services.rewardedVideo.show("rewardedVideo", record);
    EXPECT_EQ(outcomes, (std::vector<VideoOutcome>{VideoOutcome::Finished, VideoOutcome::Skipped}));
    // initialise is at position 0 and the two shows at 1 and 2; setOutcome leaves no entry. The
    // outcome is recorded beside the name passed to show.
    EXPECT_EQ(args(services.rewardedVideo.journal(), 2), (std::vector<std::string>{"rewardedVideo", "skipped"}));

    Settings failing;
    failing.set("rewarded_video_outcome", "failed");
    failing.set("data_dir", temp.path().string());
    // A second set, never installed, takes its outcome from the setting alone; the set installed
    // by the fixture stays as it was.
    Services other(failing);
    other.rewardedVideo.show("rewardedVideo", record);
    EXPECT_EQ(outcomes.back(), VideoOutcome::Failed);
}

TEST_F(ServicesTest, ShareSheetReportsItsOutcome) {
    std::vector<ShareOutcome> outcomes;
    services.share.share("Subject goes here", "我的推薦人ID是：A123", [&](ShareOutcome o) { outcomes.push_back(o); });
    services.share.setOutcome(ShareOutcome::Cancelled);
    services.share.share("Subject goes here", "again", [&](ShareOutcome o) { outcomes.push_back(o); });
    EXPECT_EQ(outcomes, (std::vector<ShareOutcome>{ShareOutcome::Shared, ShareOutcome::Cancelled}));
    // The recorded outcome is the one in force at the time of the call, so the later switch to
    // Cancelled doesn't change entry 0.
    EXPECT_EQ(args(services.share.journal(), 0),
              (std::vector<std::string>{"Subject goes here", "我的推薦人ID是：A123", "shared"}));
}

TEST_F(ServicesTest, SignInsAnswerWithTheTestIdentity) {
    std::ofstream(temp.path() / "face.png", std::ios::binary) << "PNGDATA";
    Settings settings = services.settings;
    settings.set("test_identity_picture", (temp.path() / "face.png").string());
    // Tokens need a key: SignInToken::sign returns an empty string without one, and the checks
    // below must use this same text.
    settings.set("sign_in_key", "a key for the test");
    Services local(settings);
    auto& social = local.socialSignIn;

    EXPECT_FALSE(social.initialised());
    bool initialised = false;
    social.initialise([&] { initialised = true; });
    social.activateApp();
    SocialSignIn::Result result;
    social.logIn({"public_profile", "email"}, [&](const SocialSignIn::Result& r) { result = r; });
    EXPECT_TRUE(initialised);
    EXPECT_EQ(result.status, SignInStatus::SignedIn);
    EXPECT_EQ(result.userId, settings.testIdentityId());
    EXPECT_TRUE(SignInToken::check("a key for the test", SignInToken::kSocial, result.userId, result.accessToken));
    SocialSignIn::Profile profile;
    social.requestProfile([&](const SocialSignIn::Profile& p) { profile = p; });
    EXPECT_TRUE(profile.ok);
    EXPECT_EQ(profile.name, settings.testIdentityName());
    EXPECT_EQ(profile.email, settings.testIdentityEmail());
    EXPECT_EQ(social.profilePicture(result.userId), "PNGDATA");
    // The access token must not appear in the journal. This has to run before the cancelled log-in
    // replaces result, since searching for an empty token would match at position 0.
    for (const auto& entry : social.journal().entries())
        for (const auto& a : entry.arguments) EXPECT_EQ(a.find(result.accessToken), std::string::npos);

    social.setOutcome(SignInStatus::Cancelled);
    social.logIn({"public_profile", "email"}, [&](const SocialSignIn::Result& r) { result = r; });
    EXPECT_EQ(result.status, SignInStatus::Cancelled);
    EXPECT_TRUE(result.userId.empty());
    // The profile depends on the log-in: after a cancelled one, requestProfile still calls back
    // but reports ok as false.
    social.requestProfile([&](const SocialSignIn::Profile& p) { profile = p; });
    EXPECT_FALSE(profile.ok);

    std::string iphoneId, iphoneToken, androidId, androidEmail, androidToken;
    local.platformSignIn.signInIphone([&](const std::string& id, const std::string& t) {
        iphoneId = id;
        iphoneToken = t;
    });
    local.platformSignIn.signInAndroid([&](const std::string& id, const std::string& e, const std::string& t) {
        androidId = id;
        androidEmail = e;
        androidToken = t;
    });
    EXPECT_EQ(iphoneId, settings.testIdentityId());
    EXPECT_TRUE(SignInToken::check("a key for the test", SignInToken::kApple, iphoneId, iphoneToken));
    EXPECT_EQ(androidEmail, settings.testIdentityEmail());
    EXPECT_TRUE(SignInToken::check("a key for the test", SignInToken::kGoogle, androidId, androidToken));
    local.platformSignIn.setOutcome(SignInStatus::Cancelled);
    local.platformSignIn.signInIphone([&](const std::string& id, const std::string& t) {
        iphoneId = id;
        iphoneToken = t;
    });
    // Both strings held values from the first sign-in, so finding them empty shows the callback
    // does run on cancellation, with empty arguments.
    EXPECT_TRUE(iphoneId.empty());
    EXPECT_TRUE(iphoneToken.empty());
    // Three sign-ins were made, the cancelled one included; setOutcome adds no entry.
    EXPECT_EQ(local.platformSignIn.journal().entries().size(), 3u);
}

TEST_F(ServicesTest, LinksOpenOnlyHttpsAndTheStorePageOfThePlatform) {
    auto& links = services.links;
    EXPECT_TRUE(links.openLink("https://www.nurufarm.invalid/news"));
    // Each entry breaks one condition: a scheme other than https, no host after it, a space in the
    // host, or no text. None of them reaches the journal, which is why openLink is counted once
    // below.
    for (const char* bad :
         {"http://www.nurufarm.invalid/", "javascript:alert(1)", "file:///etc/passwd", "https://", "https://a b", ""})
        EXPECT_FALSE(links.openLink(bad)) << bad;
    links.openStorePage(PlatformKind::Android);
    links.openStorePage(PlatformKind::IPhone);
    // Desktop has no page of its own here and gets the Android one.
    links.openStorePage(PlatformKind::Desktop);
    auto opened = links.journal().calls("openStorePage");
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].arguments[0], services.settings.storePageAndroid());
    EXPECT_EQ(opened[1].arguments[0], services.settings.storePageIphone());
    EXPECT_EQ(opened[2].arguments[0], services.settings.storePageAndroid());
    EXPECT_EQ(links.journal().calls("openLink").size(), 1u);
}

TEST_F(ServicesTest, ClipboardKeyboardAndExpansionFile) {
    services.clipboard.setText("A12345");
    EXPECT_EQ(services.clipboard.text(), "A12345");
    EXPECT_EQ(args(services.clipboard.journal(), 0), std::vector<std::string>{"A12345"});
    EXPECT_EQ(services.keyboard.height(), 0.0f);
    services.keyboard.setHeight(320);
    EXPECT_EQ(services.keyboard.height(), 320.0f);
    EXPECT_EQ(services.keyboard.journal().entries().size(), 2u);
    EXPECT_FALSE(services.expansion.mainPath().empty());
}

TEST_F(ServicesTest, JournalWritesOneDebugLinePerCallOnlyWhenSwitchedOn) {
    std::vector<std::string> lines;
    // The sink holds lines by reference and is global, so it's removed before the test returns;
    // it's set ahead of the quiet event so that a line written with debug off would be caught.
    engine::Log::setSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    services.analytics.logEvent("quiet");
    engine::Log::setDebugEnabled(true);
    services.analytics.logEvent("點擊雜貨店");
    services.push.sendTag("user_name", "小明");
    engine::Log::setDebugEnabled(false);
    engine::Log::setSink(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"analytics.logEvent(點擊雜貨店)", "push.sendTag(user_name, 小明)"}));
}
