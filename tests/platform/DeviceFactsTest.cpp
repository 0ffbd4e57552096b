/*
 * Checks the facts the game learns about its device, the random values it draws and the choice of
 * its data folder. Facts and folders are built from a Settings object, and the folder choice also
 * takes a lookup function for environment variables, so the tests can supply both without touching
 * the real environment. Only the network interface test first looks at the machine it runs on.
 */
#include "platform/DeviceFacts.h"
#include "platform/DeviceFolders.h"
#include "platform/SecureRandom.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

using platform::DeviceFacts;
using platform::PlatformKind;

// Changed settings are read by building a new DeviceFacts. A platform kind set directly on the
// object then takes the place of the one from the settings.
TEST(DeviceFacts, ComesFromTheSettings) {
    platform::Settings settings;
    DeviceFacts desktop(settings);
    EXPECT_EQ(desktop.platformKind(), PlatformKind::Desktop);
    EXPECT_EQ(desktop.appVersion(), settings.appVersion());
    EXPECT_TRUE(desktop.networkReachable());

    settings.set("platform_kind", "android");
    settings.set("network_reachable", "false");
    DeviceFacts android(settings);
    EXPECT_EQ(android.platformKind(), PlatformKind::Android);
    EXPECT_FALSE(android.networkReachable());
    android.setPlatformKind(PlatformKind::IPhone);
    EXPECT_EQ(android.platformKind(), PlatformKind::IPhone);
}

// Days count from 0 for Sunday to 6 for Saturday; a number outside that range gives an empty name.
TEST(DeviceFacts, DayNames) {
    EXPECT_EQ(DeviceFacts::dayName(0), "星期日");
    EXPECT_EQ(DeviceFacts::dayName(3), "星期三");
    EXPECT_EQ(DeviceFacts::dayName(6), "星期六");
    EXPECT_EQ(DeviceFacts::dayName(7), "");
    EXPECT_EQ(DeviceFacts::dayName(-1), "");
}

TEST(DeviceFacts, NetworkInterfacesGiveTwelveHexDigitsOrNothing) {
    DeviceFacts facts{platform::Settings()};
    auto interfaces = facts.networkInterfaces();
    // Six bytes as upper-case hex without separators. The machine may list any interfaces, so an
    // empty address is accepted too, and the loopback must have one.
    const std::regex form("[0-9A-F]{12}");
    for (const auto& i : interfaces) {
        if (i.name == "lo") {
            EXPECT_EQ(i.hardwareAddress, "");
        } else if (!i.hardwareAddress.empty()) {
            EXPECT_TRUE(std::regex_match(i.hardwareAddress, form)) << i.hardwareAddress;
        }
    }
    // The given list replaces the machine's own, which is why the size is exactly 2.
    facts.setNetworkInterfaces({{"en0", ""}, {"eth1", "A1B2C3D4E5F6"}});
    ASSERT_EQ(facts.networkInterfaces().size(), 2u);
    EXPECT_EQ(facts.networkInterfaces()[1].hardwareAddress, "A1B2C3D4E5F6");
}

TEST(DeviceFacts, GuidsAreRandomVersionFour) {
    // The third group starts with the version, 4, and the fourth with 8, 9, a or b, the standard
    // variant.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        auto guid = platform::SecureRandom::guid();
        EXPECT_TRUE(std::regex_match(guid, form)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 100u);
    std::set<std::uint32_t> values;
    // Draws must lie in 0 to 2 and reach all three values. The chance that 200 fair draws miss one
    // is about 2 in 10^35.
    for (int i = 0; i < 200; ++i) {
        auto v = platform::SecureRandom::uniform(3);
        EXPECT_LT(v, 3u);
        values.insert(v);
    }
    EXPECT_EQ(values.size(), 3u);
    // A bound of zero has no valid draw and gives 0.
    EXPECT_EQ(platform::SecureRandom::uniform(0), 0u);
}

TEST(DeviceFolders, DataFolderFromSettingThenXdgThenHome) {
    auto env = [](std::map<std::string, std::string> values) {
        // The map is captured by value because the outer lambda's parameter is gone by the time
        // the lookup is called.
        return [values](const std::string& name) -> std::optional<std::string> {
            auto it = values.find(name);
            if (it == values.end()) return std::nullopt;
            return it->second;
        };
    };
    platform::Settings settings;
    EXPECT_EQ(platform::DeviceFolders::fromSettings(settings, env({{"XDG_DATA_HOME", "/x/share"}, {"HOME", "/h"}}))
                  .persistentDataPath(),
              "/x/share/nurufarm");
    EXPECT_EQ(platform::DeviceFolders::fromSettings(settings, env({{"HOME", "/h"}})).persistentDataPath(),
              "/h/.local/share/nurufarm");
    // An explicit folder wins over the environment and is used as given, without the added
    // "nurufarm", apart from the dropped trailing slash.
    settings.set("data_dir", "/tmp/game/");
    auto folders = platform::DeviceFolders::fromSettings(settings, env({{"XDG_DATA_HOME", "/x/share"}}));
    EXPECT_EQ(folders.persistentDataPath(), "/tmp/game");
    EXPECT_EQ(folders.assetPath(), "assets");
}
