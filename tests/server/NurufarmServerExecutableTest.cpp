#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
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

// nurufarm-server run alone with the shipped settings on free loopback ports and a data folder
// of its own; what it writes to its standard error is collected.
class RunningServer {
public:
    RunningServer()
        : dataDir_(std::filesystem::temp_directory_path() / ("nurufarm-server-exe-" + platform::SecureRandom::guid())) {
        int out[2];
        if (pipe(out) != 0) return;
        child_ = fork();
        if (child_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);  // gone with the test, also when it fails
            dup2(out[1], STDERR_FILENO);
            close(out[0]);
            const std::string settings = std::string(NURUFARM_SOURCE_DIR) + "/config/settings.json";
            const std::string assets = std::string(NURUFARM_SOURCE_DIR) + "/assets";
            execl(NURUFARM_SERVER_EXE, NURUFARM_SERVER_EXE, "--settings", settings.c_str(), "--asset-dir",
                  assets.c_str(), "--data-dir", dataDir_.c_str(), "--port", "0", "--web-port", "0",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        out_ = out[0];
        fcntl(out_, F_SETFL, O_NONBLOCK);
    }
    ~RunningServer() {
        if (child_ > 0) stop();
        if (out_ >= 0) close(out_);
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    bool waitFor(const std::string& text) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (output.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            readSome();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return output.find(text) != std::string::npos;
    }
    // The port of the web interface the start-up line names.
    std::uint16_t webPort() const {
        const std::string marker = "web interface on http://127.0.0.1:";
        const auto at = output.find(marker);
        return at == std::string::npos ? 0 : static_cast<std::uint16_t>(std::stoi(output.substr(at + marker.size())));
    }
    // Resident memory in KiB.
    long residentKb() const {
        std::ifstream status("/proc/" + std::to_string(child_) + "/status");
        std::string name;
        long kb = 0;
        while (status >> name) {
            if (name == "VmRSS:" && status >> kb) return kb;
            status.ignore(1 << 12, '\n');
        }
        return -1;
    }
    // Stops it with SIGTERM (SIGKILL after 10 s); its wait status.
    int stop() {
        kill(child_, SIGTERM);
        int status = -1;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (waitpid(child_, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!WIFEXITED(status)) kill(child_, SIGKILL), waitpid(child_, &status, 0);
        child_ = -1;
        readSome();
        return status;
    }

    std::string output;

private:
    void readSome() {
        char buffer[512];
        ssize_t n;
        while ((n = read(out_, buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<std::size_t>(n));
    }

    std::filesystem::path dataDir_;
    pid_t child_ = -1;
    int out_ = -1;
};

TEST(NurufarmServer, RunsAloneAndStopsCleanlyOnASignal) {
    RunningServer server;
    EXPECT_TRUE(server.waitFor("game server on")) << server.output;
    const int status = server.stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << server.output;
    EXPECT_NE(server.output.find("game server stopped"), std::string::npos) << server.output;
}

// Bodies over the limit are answered 413 unread (also form bodies, which the HTTP layer would
// otherwise keep whole), deep nesting the protocol's error unparsed; the server's memory stays
// where it was. Before, one such body took hundreds of megabytes and kept them.
TEST(NurufarmServer, RefusesOversizedAndDeepBodiesAndItsMemoryStaysFlat) {
    // A body cut off while it is being sent closes the connection under the sender.
    signal(SIGPIPE, SIG_IGN);
    RunningServer server;
    ASSERT_TRUE(server.waitFor("web interface on")) << server.output;
    httplib::Client http("127.0.0.1", server.webPort());
    const std::string huge(16u << 20, '[');
    const std::string form = "WorkDesc=" + std::string(16u << 20, 'a');
    const std::string deep(200000, '[');
    const auto valid = [&] {
        auto r = http.Post("/api/game", R"({"WorkCode":"2","WorkDesc":""})", "application/json");
        return r && r->status == 200 && r->body.find("Key002") != std::string::npos;
    };
    ASSERT_TRUE(valid());
    const long before = server.residentKb();
    for (int round = 0; round < 4; ++round) {
        auto r = http.Post("/api/game", huge, "application/json");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 413);
        EXPECT_NE(r->body.find("Arg002"), std::string::npos);
        r = http.Post("/api/game", form, "application/x-www-form-urlencoded");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 413);
        r = http.Post("/api/game", deep, "application/json");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 200);
        EXPECT_NE(r->body.find("Arg002"), std::string::npos);
        // Sent in chunks, without a length: cut off at the limit (the connection may close
        // before the answer is read).
        std::size_t sent = 0;
        r = http.Post(
            "/api/game",
            [&](std::size_t, httplib::DataSink& sink) {
                if (sent >= huge.size()) {
                    sink.done();
                    return true;
                }
                const std::size_t piece = std::min<std::size_t>(1u << 20, huge.size() - sent);
                sent += piece;
                return sink.write(huge.data() + sent - piece, piece);
            },
            "application/json");
        if (r) {
            EXPECT_EQ(r->status, 413);
        }
        EXPECT_TRUE(valid()) << "the server answers after round " << round;
    }
    const long after = server.residentKb();
    EXPECT_LT(after - before, 32 * 1024) << "resident memory before " << before << " KiB, after " << after << " KiB";
}

}  // namespace
