#include "model/SQLiteFile.h"
#include "tests/support/TempFolder.h"

#include "engine/Engine.h"
#include "engine/core/Component.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(SQLiteFileTest, PathsJoinFolderAndFileName) {
    EXPECT_EQ(SQLiteFile::getSQLitePath("/data/user/0/farm/files"), "/data/user/0/farm/files/qelvarndata6.db");
    EXPECT_EQ(SQLiteFile::getSQLitePackagedPath("jar:file:///base.apk!/assets", platform::PlatformKind::Android),
              "jar:file:///base.apk!/assets/qelvarndata6.db");
    EXPECT_EQ(SQLiteFile::getSQLitePackagedPath("/var/app/Data/Raw", platform::PlatformKind::IPhone),
              "file:///var/app/Data/Raw/qelvarndata6.db");
    EXPECT_EQ(SQLiteFile::getSQLitePackagedPath("assets", platform::PlatformKind::Desktop), "assets/qelvarndata6.db");
}

class SQLiteFilePackagedTest : public ::testing::Test {
protected:
    SQLiteFile::BytesCallback record() {
        return [this](const std::vector<std::uint8_t>& b) {
            ++calls;
            received = b;
        };
    }
    // Runs frames until the callback came or the frame limit.
    void run(int frames = 2000) {
        for (int i = 0; i < frames && calls == 0; ++i) {
            world.step();
            std::this_thread::sleep_for(1ms);
        }
    }

    TempFolder assets;
    platform::WebClient client{2000ms, assets.path()};
    engine::Engine world;
    engine::Component* owner = world.createObject("PhotonManager")->addComponent<engine::Component>();
    int calls = 0;
    std::vector<std::uint8_t> received{1};
};

TEST_F(SQLiteFilePackagedTest, HandsOverTheWholeFileOnceInALaterFrame) {
    const std::string bytes("SQLite\0\x01\xff packaged", 17);
    std::ofstream(assets.file(SQLiteFile::kFileName), std::ios::binary) << bytes;
    owner->startRoutine(SQLiteFile::getSQLitePackaged(
        client, SQLiteFile::getSQLitePackagedPath(assets.path().string(), platform::PlatformKind::Desktop), record()));
    EXPECT_EQ(calls, 0);
    run();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(std::string(received.begin(), received.end()), bytes);
    world.step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(SQLiteFilePackagedTest, AMissingCopyGivesOneEmptyArray) {
    owner->startRoutine(SQLiteFile::getSQLitePackaged(client, assets.file(SQLiteFile::kFileName), record()));
    run();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(received.empty());
}

TEST_F(SQLiteFilePackagedTest, AStoppedRoutineNeverCallsBack) {
    auto routine =
        owner->startRoutine(SQLiteFile::getSQLitePackaged(client, "http://127.0.0.1:9/qelvarndata6.db", record()));
    world.stopRoutine(routine);
    run(20);
    EXPECT_EQ(calls, 0);
}

}  // namespace
