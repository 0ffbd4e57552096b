/*
 * Checks how the database paths are put together and how the packaged copy is read in steps. The
 * fixture serves a temporary folder through a web client, and run() steps a read until it reports
 * that it is done. The callbacks record into calls and received, from which the tests tell a
 * delivery, an empty delivery and no delivery apart.
 */
#include "model/SQLiteFile.h"
#include "model/SQLitePackagedRead.h"
#include "tests/model/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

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

class SQLitePackagedReadTest : public ::testing::Test {
 protected:
  // Steps the routine the way the engine does, once per frame, up to a frame limit.
  int run(SQLitePackagedRead& read) {
    // Counts the steps that returned false. The limit ends the loop for a read that never
    // completes, so the test fails on its expectations instead of hanging.
    int frames = 0;
    while (!read.step() && frames < 10000) ++frames;
    return frames;
  }

  // Must stay above client, whose initialiser takes the folder's path.
  TempFolder assets;
  platform::WebClient client{2000ms, assets.path()};
  int calls = 0;
  // Starts with one byte so that an empty delivery differs from a callback that never ran.
  std::vector<std::uint8_t> received{1};
};

TEST_F(SQLitePackagedReadTest, HandsOverTheWholeFileOnce) {
  // The explicit length carries the string past its embedded zero byte; built from a plain C
  // string it would end after "SQLite".
  const std::string bytes("SQLite\0\x01\xff packaged", 17);
  std::ofstream(assets.file(SQLiteFile::kFileName), std::ios::binary) << bytes;
  SQLitePackagedRead read(client, SQLiteFile::getSQLitePackagedPath(assets.path().string(), platform::PlatformKind::Desktop),
                          [&](const std::vector<std::uint8_t>& b) {
                            ++calls;
                            received = b;
                          });
  EXPECT_FALSE(read.step());  // the first step only starts the request
  EXPECT_EQ(calls, 0);
  run(read);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(std::string(received.begin(), received.end()), bytes);
  // A finished read keeps answering true and does not deliver a second time.
  EXPECT_TRUE(read.step());
  EXPECT_EQ(calls, 1);
}

TEST_F(SQLitePackagedReadTest, AMissingCopyGivesOneEmptyArray) {
  // Nothing was written into the folder, so the request fails, and the failure reaches the
  // callback as an empty array.
  SQLitePackagedRead read(client, assets.file(SQLiteFile::kFileName), [&](const std::vector<std::uint8_t>& b) {
    ++calls;
    received = b;
  });
  run(read);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(received.empty());
}

TEST_F(SQLitePackagedReadTest, AbandonedWhileWaitingNeverCallsBack) {
  {
    // An unreachable server keeps the request in flight for a while.
    SQLitePackagedRead read(client, "http://127.0.0.1:9/qelvarndata6.db",
                            [&](const std::vector<std::uint8_t>&) { ++calls; });
    // One step starts the request, then the scope ends and destroys the read before another step
    // could deliver anything.
    read.step();
  }
  EXPECT_EQ(calls, 0);
}

}  // namespace
