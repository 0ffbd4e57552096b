/*
 * Checks the on-demand connection that SQLitePlainConnection lays over a LocalDatabase.
 * data_open_check attaches it, opening the shared keyed connection if needed, and colse_data
 * detaches it while the LocalDatabase keeps its own connection open. The tests also follow the two
 * counters, op_time and re_op_tiem, through repeated opens and the periodic renewal.
 */
#include "model/SQLitePlainConnection.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kKey = "p1ain-Key!";

class SQLitePlainConnectionTest : public ::testing::Test {
protected:
    // Creates the keyed file with one row. The connection closes when SetUp returns, so each test
    // begins with a file on disk and a database object that has not opened it yet.
    void SetUp() override {
        std::string error;
        auto typed = SQLiteConnection::open(path, kKey, SQLiteConnection::Mode::ReadWriteCreate, error);
        ASSERT_TRUE(typed) << error;
        ASSERT_TRUE(typed->execute("CREATE TABLE Member_Data (gu_id TEXT, mbr_farm_coin INTEGER)", error));
        ASSERT_TRUE(typed->execute("INSERT INTO Member_Data VALUES ('a', 10)", error));
    }

    // The order matters: path is built from folder, and database from path. Destruction runs the
    // other way, so the connection is gone before the folder is deleted.
    TempFolder folder;
    std::string path = folder.file("qelvarndata6.db");
    LocalDatabase database{path, kKey};
};

TEST_F(SQLitePlainConnectionTest, FirstStatementRenewsThenCountsOneOpen) {
    SQLitePlainConnection data(database);
    std::string error;
    ASSERT_TRUE(data.data_open_check(error)) << error;
    EXPECT_TRUE(data.init);
    EXPECT_EQ(data.op_time, 1);
    // The first open renews and is then counted, so the count stands at 1 and not at 0.
    EXPECT_EQ(data.re_op_tiem, 1);
    // Already open: no reopen.
    ASSERT_TRUE(data.data_open_check(error));
    EXPECT_EQ(data.op_time, 1);
}

TEST_F(SQLitePlainConnectionTest, RunsOnTheSharedKeyedConnection) {
    SQLitePlainConnection data(database);
    std::string error;
    EXPECT_EQ(database.GetSQLitecon(), nullptr);
    ASSERT_TRUE(data.data_open_check(error)) << error;
    EXPECT_NE(database.GetSQLitecon(), nullptr);
    // Both return the same pointer, so no second connection to the file is made.
    EXPECT_EQ(data.connection(), database.GetSQLitecon());
    data.colse_data();
    EXPECT_EQ(data.connection(), nullptr);
    // Closing drops only this object's hold; the shared connection stays open for its other users.
    EXPECT_NE(database.GetSQLitecon(), nullptr);
}

TEST_F(SQLitePlainConnectionTest, ReadsAndWritesTheKeyedFile) {
    SQLitePlainConnection data(database);
    std::string error;
    ASSERT_TRUE(data.data_open_check(error)) << error;
    ASSERT_TRUE(data.connection()->execute("UPDATE Member_Data SET mbr_farm_coin = mbr_farm_coin + ? WHERE gu_id = ?",
                                           {std::int64_t{5}, std::string("a")}, error))
        << error;
    // The update stands outside a transaction and is committed by itself, so detaching loses
    // nothing: 10 + 5 reads back as 15.
    data.colse_data();
    EXPECT_FALSE(data.isOpen());
    ASSERT_TRUE(data.data_open_check(error));
    auto st = data.connection()->prepare("SELECT mbr_farm_coin FROM Member_Data", {}, error);
    ASSERT_TRUE(st);
    ASSERT_EQ(st->step(error), SQLiteStatement::Step::Row);
    EXPECT_EQ(std::get<std::int64_t>(st->column(0)), 15);
}

TEST_F(SQLitePlainConnectionTest, The301stReopenRenewsAndResetsTheCount) {
    SQLitePlainConnection data(database);
    std::string error;
    // Each round is one counted open, which brings re_op_tiem to 300. The next open reaches the
    // limit, renews and leaves the count at 0, while op_time goes on to 301.
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(data.data_open_check(error)) << error;
        data.colse_data();
    }
    EXPECT_EQ(data.re_op_tiem, 300);
    ASSERT_TRUE(data.data_open_check(error));
    EXPECT_TRUE(data.isOpen());
    EXPECT_EQ(data.re_op_tiem, 0);
    EXPECT_EQ(data.op_time, 301);
}

TEST_F(SQLitePlainConnectionTest, AWrongKeyFailsTheOpen) {
    // A second LocalDatabase on the same file; the fixture's own one stays unopened, so no
    // connection with the right key can hide the failure.
    LocalDatabase wrong(path, "wrong-key!");
    SQLitePlainConnection data(wrong);
    std::string error;
    EXPECT_FALSE(data.data_open_check(error));
    EXPECT_FALSE(data.isOpen());
    EXPECT_NE(error.find("key is wrong"), std::string::npos) << error;
}

}  // namespace
