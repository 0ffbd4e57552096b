#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/SecureRandom.h"

namespace {

std::string runForOutput(const std::string& command, int& status) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    status = pclose(pipe);
    return out;
}

TEST(NurufarmServer, HelpDocumentsTheOptions) {
    int status = -1;
    const std::string help = runForOutput(std::string(NURUFARM_SERVER_EXE) + " --help", status);
    EXPECT_EQ(status, 0);
    for (const char* option :
         {"--port", "--web-port", "--data-dir", "--settings", "--pause", "--game-version", "--print-public-key"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    runForOutput(std::string(NURUFARM_SERVER_EXE) + " --bogus 2>/dev/null", status);
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

TEST(NurufarmServer, RunsAloneAndStopsCleanlyOnASignal) {
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("nurufarm-server-exe-" + platform::SecureRandom::guid());
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(out[1], STDERR_FILENO);
        close(out[0]);
        const std::string settings = std::string(NURUFARM_SOURCE_DIR) + "/config/settings.json";
        const std::string assets = std::string(NURUFARM_SOURCE_DIR) + "/assets";
        execl(NURUFARM_SERVER_EXE, NURUFARM_SERVER_EXE, "--settings", settings.c_str(), "--asset-dir", assets.c_str(),
              "--data-dir", dataDir.c_str(), "--port", "0", "--web-port", "0", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    fcntl(out[0], F_SETFL, O_NONBLOCK);
    std::string output;
    const auto readSome = [&] {
        char buffer[512];
        ssize_t n;
        while ((n = read(out[0], buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<std::size_t>(n));
    };
    const auto waitFor = [&](const std::string& text) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (output.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            readSome();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return output.find(text) != std::string::npos;
    };
    EXPECT_TRUE(waitFor("game server on")) << output;
    kill(child, SIGTERM);
    int status = -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (waitpid(child, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!WIFEXITED(status)) kill(child, SIGKILL), waitpid(child, &status, 0);
    readSome();
    close(out[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_NE(output.find("game server stopped"), std::string::npos) << output;
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

}  // namespace
