/*
 * Checks where the game server takes its host key from and when it refuses to start. The key comes
 * either from a file in the data folder, made on the first start, or from a setting. The tests
 * start a server in this process through started, or run the server program through run, and
 * compare the public key or the refusal text. File permissions matter throughout: a secret that
 * others can read must stop the start.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>

#include "platform/messaging/HostKey.h"
#include "server/GameServer.h"
#include "server/HostKeyFile.h"
#include "tests/server/GameServerFixture.h"
#include "tests/support/TempFolder.h"

namespace {

// Starts a server, notes its public key and stops it again. A failed start returns "refused: " and
// the reason, so callers can compare one string for both outcomes. The config is taken by value
// because its log is replaced, and lines is declared before the server so that it outlives the
// callback that fills it.
std::string started(server::GameServerConfig config, std::vector<std::string>* log = nullptr) {
    std::vector<std::string> lines;
    config.log = [&](const std::string& line) { lines.push_back(line); };
    server::GameServer server(config);
    std::string error;
    const std::string key = server.start(error) ? server.publicKey() : "refused: " + error;
    server.stop();
    if (log) *log = lines;
    return key;
}

// The mask drops the file type and keeps the nine permission bits. A missing file gives 0, which
// cannot pass for 0600.
unsigned modeOf(const std::filesystem::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

TEST(HostKeyFile, TheServerMakesItsKeyOnceAndKeepsItOwnerOnly) {
    TempFolder temp;
    const auto config = gamebed::testConfig(temp.path() / "data");
    const std::string first = started(config);
    // A refusal would not be 64 characters long, so this also proves that the server started.
    ASSERT_EQ(first.size(), 64u) << first;
    const auto file = temp.path() / "data" / server::HostKeyFile::kFileName;
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(started(config), first);  // the next start keeps it

    // Readable by others, it is a key that may have leaked: the server does not start on it.
    std::filesystem::permissions(file, std::filesystem::perms::group_read, std::filesystem::perm_options::add);
    EXPECT_NE(started(config).find("others may read it; make it owner-only"), std::string::npos);
    std::filesystem::permissions(file, std::filesystem::perms::group_read, std::filesystem::perm_options::remove);
    // Overwriting an existing file keeps its mode, which is owner-only again by now, so this
    // refusal is about the content.
    std::ofstream(file) << "not a key\n";
    EXPECT_NE(started(config).find("holds no host key"), std::string::npos);
}

TEST(HostKeyFile, TheSettingsKeyIsUsedAsItIsAndNeverLogged) {
    TempFolder temp;
    auto config = gamebed::testConfig(temp.path() / "data");
    const platform::HostKey key = platform::HostKey::generate();
    config.hostSecretKey = key.secretHex();
    std::vector<std::string> log;
    EXPECT_EQ(started(config, &log), key.publicHex());
    // With a key in the settings, no key file may be left behind in the data folder.
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "data" / server::HostKeyFile::kFileName));
    for (const std::string& line : log) EXPECT_EQ(line.find(key.secretHex()), std::string::npos) << line;
    // Dropping two of the 64 digits leaves 62, still hex but too short. The message names the
    // setting and not its value.
    config.hostSecretKey = key.secretHex().substr(2);
    EXPECT_EQ(started(config), "refused: setting game_server_secret_key is not a key (64 hex digits)");
}

// Returns the command's standard output, joined from pieces of up to 255 characters. status
// receives the raw value of pclose, to be read with WEXITSTATUS, and is left as it was if the pipe
// cannot be opened.
std::string run(const std::string& command, int& status) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    status = pclose(pipe);
    return out;
}

TEST(HostKeyFile, ThePrintedPublicKeyIsTheOneTheServerUses) {
    TempFolder temp;
    const std::string exe = std::string(NURUFARM_SERVER_EXE) + " --settings " + NURUFARM_SOURCE_DIR +
                            "/config/settings.json --data-dir " + temp.file("data");
    int status = -1;
    // The program runs first on an empty data folder, so the key it prints must also be the one it
    // kept for the server started next on that folder.
    const std::string printed = run(exe + " --print-public-key", status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(started(gamebed::testConfig(temp.path() / "data")) + "\n", printed);

    // A settings file that holds the secret key must be the owner's alone.
    const platform::HostKey key = platform::HostKey::generate();
    const std::string settings = temp.file("server-settings.json");
    std::ofstream(settings) << "{\"game_server_secret_key\": \"" << key.secretHex() << "\"}";
    std::filesystem::permissions(settings, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                               std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
    const std::string withKey = std::string(NURUFARM_SERVER_EXE) + " --settings " + settings + " --print-public-key";
    // The refusal goes to standard error, which popen does not capture, hence the redirection.
    const std::string refused = run(withKey + " 2>&1", status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(refused.find("make it owner-only"), std::string::npos) << refused;
    EXPECT_EQ(refused.find(key.secretHex()), std::string::npos);
    std::filesystem::permissions(settings, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Same file and same command, now with mode 0600: the output is the public key and a newline,
    // nothing else.
    EXPECT_EQ(run(withKey, status), key.publicHex() + "\n");
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
