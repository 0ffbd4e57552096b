/*
 * Pins down how settings are merged: a run-time set beats the environment, which beats the JSON
 * file, which beats the built-in default. Each load gets an explicit file and an environment made
 * from a map, so the machine's real variables play no part. Problems don't stop a load; they're
 * collected in errors(), and the next source down supplies the value.
 */
#include "platform/Settings.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

using platform::Settings;

namespace {

// The returned function owns the map, so it stays valid after this call. A missing name gives
// nullopt, while a name set to an empty string gives that empty string.
Settings::Environment fakeEnvironment(std::map<std::string, std::string> values) {
    return [values = std::move(values)](const std::string& name) -> std::optional<std::string> {
        auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}

std::filesystem::path writeFile(const TempFolder& folder, const std::string& text) {
    auto path = folder.path() / "settings.json";
    std::ofstream(path) << text;
    return path;
}

}  // namespace

TEST(Settings, EnvironmentOverridesFileWhichOverridesDefault) {
    TempFolder folder;
    auto file = writeFile(folder, R"({"app_version": "2.1.0", "web_timeout_seconds": 30,
                                      "ip_echo_address": "http://127.0.0.1:9/ip"})");
    // The variable name is NURUFARM_ plus the setting's name in capitals, so app_version is read
    // from NURUFARM_APP_VERSION. The ten-character key is there so that no error about it is
    // added.
    auto settings = Settings::load(file, fakeEnvironment({{"NURUFARM_APP_VERSION", "3.0.0"},
                                                          {"NURUFARM_NETWORK_REACHABLE", "false"},
                                                          {"NURUFARM_DATABASE_KEY", "0123456789"}}));
    EXPECT_TRUE(settings.errors().empty());
    EXPECT_EQ(settings.appVersion(), "3.0.0");    // environment beats file
    EXPECT_EQ(settings.webTimeoutSeconds(), 30);  // file beats default
    EXPECT_EQ(settings.ipEchoAddress(), "http://127.0.0.1:9/ip");
    EXPECT_FALSE(settings.networkReachable());              // environment beats default
    EXPECT_EQ(settings.fontPath(), Settings().fontPath());  // untouched: default
    EXPECT_TRUE(settings.set("app_version", "4.0.0"));      // run-time override beats all
    EXPECT_EQ(settings.appVersion(), "4.0.0");
}

TEST(Settings, BadValuesAreReportedAndKeepTheNextSource) {
    TempFolder folder;
    auto file = writeFile(folder, R"({"web_timeout_seconds": "soon", "no_such_setting": 1,
                                      "app_version": "2.0"})");
    auto settings = Settings::load(
        file, fakeEnvironment({{"NURUFARM_WEB_TIMEOUT_SECONDS", "12x"}, {"NURUFARM_DATABASE_KEY", "abcdefghij"}}));
    // The three errors are the text "soon" for a number, the unknown name, and 12x from the
    // environment. With both timeouts refused the default 15 remains, yet app_version from the
    // same file still counts.
    ASSERT_EQ(settings.errors().size(), 3u);
    EXPECT_EQ(settings.webTimeoutSeconds(), 15);
    EXPECT_EQ(settings.appVersion(), "2.0");
    EXPECT_EQ(settings.databaseKey(), "abcdefghij");
    for (const auto& error : settings.errors()) EXPECT_EQ(error.find("12x"), std::string::npos) << error;
    EXPECT_FALSE(settings.set("web_timeout_seconds", "x"));
    EXPECT_FALSE(settings.set("unknown", "x"));
}

TEST(Settings, MissingOrBrokenFileIsAnErrorWithDefaults) {
    TempFolder folder;
    // Whatever follows the document, a NUL byte included, makes the file malformed.
    for (const auto& file : {folder.path() / "absent.json", writeFile(folder, "{ not json"),
                             writeFile(folder, std::string("{\"app_version\": \"9.9.9\"}\0anything", 33))}) {
        // The valid key keeps the count at one, the error of the file itself.
        auto settings = Settings::load(file, fakeEnvironment({{"NURUFARM_DATABASE_KEY", "0123456789"}}));
        EXPECT_EQ(settings.errors().size(), 1u) << file;
        EXPECT_EQ(settings.appVersion(), Settings().appVersion());
    }
}

TEST(Settings, DatabaseKeyMustBeTenPrintableCharacters) {
    TempFolder folder;
    auto file = writeFile(folder, "{}");
    // Nothing, 5 characters and 11 characters fail on length; the last is 4 digits, a tab and 5
    // digits, exactly ten, and fails on the tab alone.
    for (const char* key : {"", "short", "01234567890", "0123\t56789"}) {
        auto settings = Settings::load(file, fakeEnvironment({{"NURUFARM_DATABASE_KEY", key}}));
        ASSERT_EQ(settings.errors().size(), 1u) << key;
        // Searching for an empty key would succeed at position 0, so that case is skipped.
        if (*key) {
            EXPECT_EQ(settings.errors()[0].find(key), std::string::npos);  // the key stays out of it
        }
    }
}

TEST(Settings, ShippedFileIsCompleteAndHoldsTheSecrets) {
    auto settings =
        Settings::load(std::filesystem::path(NURUFARM_SOURCE_DIR) / "config/settings.json", fakeEnvironment({}));
    EXPECT_TRUE(settings.errors().empty());
    // Secrets come from the file only: built in, they are empty.
    EXPECT_EQ(Settings().webApiSecretKey(), "");
    EXPECT_EQ(Settings().databaseKey(), "");
    EXPECT_EQ(Settings().hiddenSwitchCode(), "");
    EXPECT_EQ(settings.webApiSecretKey().size(), 36u);
    ASSERT_EQ(settings.databaseKey().size(), 10u);
    for (char c : settings.databaseKey()) EXPECT_TRUE(c > ' ' && c < 127);
    EXPECT_EQ(settings.hiddenSwitchCode().size(), 4u);
    EXPECT_TRUE(Settings::isSecret("database_key"));
    EXPECT_FALSE(Settings::isSecret("app_version"));
    // Every address points at loopback by default.
    for (const auto& address : {settings.webApiProduction(), settings.pictureHostReview(), settings.ipEchoAddress()})
        EXPECT_EQ(address.rfind("http://127.0.0.1:", 0), 0u) << address;
}
