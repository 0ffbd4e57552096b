#include "model/SQLiteConnection.h"
#include "model/SQLiteTransaction.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace {

constexpr const char* kKey = "k3y!Ab_9zQ";

std::unique_ptr<SQLiteConnection> openAt(const std::string& path, const std::string& key, std::string& error) {
    return SQLiteConnection::open(path, key, SQLiteConnection::Mode::ReadWriteCreate, error);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::int64_t countRows(SQLiteConnection& db, const std::string& table) {
    std::string error;
    auto st = db.prepare("SELECT count(*) FROM " + table, {}, error);
    EXPECT_TRUE(st) << error;
    EXPECT_EQ(st->step(error), SQLiteStatement::Step::Row);
    return std::get<std::int64_t>(st->column(0));
}

class SQLiteConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto db = openAt(path, kKey, error);
        ASSERT_TRUE(db) << error;
        ASSERT_TRUE(
            db->execute("CREATE TABLE Sys_Seed (gu_id TEXT, ss_name TEXT, ss_price INTEGER, ss_odds REAL)", error))
            << error;
        ASSERT_TRUE(db->execute(
            "INSERT INTO Sys_Seed VALUES (?, ?, ?, ?)",
            {std::string("0f1e2d3c-0000-4000-8000-000000000001"), std::string("柳丁"), std::int64_t{120}, 1.25}, error))
            << error;
    }

    TempFolder folder;
    std::string path = folder.file("qelvarndata6.db");
};

TEST_F(SQLiteConnectionTest, ReopensWithTheRightKeyAndReadsTheRows) {
    std::string error;
    auto db = openAt(path, kKey, error);
    ASSERT_TRUE(db) << error;
    auto st = db->prepare("SELECT * FROM Sys_Seed WHERE ss_name = ?", {std::string("柳丁")}, error);
    ASSERT_TRUE(st) << error;
    ASSERT_EQ(st->step(error), SQLiteStatement::Step::Row);
    EXPECT_EQ(std::get<std::string>(st->column("gu_id")), "0f1e2d3c-0000-4000-8000-000000000001");
    EXPECT_EQ(std::get<std::int64_t>(st->column("ss_price")), 120);
    EXPECT_DOUBLE_EQ(std::get<double>(st->column("ss_odds")), 1.25);
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(st->column("no_such_column")));
    EXPECT_EQ(st->step(error), SQLiteStatement::Step::Done);
}

TEST_F(SQLiteConnectionTest, TheFileHoldsNoClearText) {
    const std::string bytes = readFile(path);
    EXPECT_EQ(bytes.find("SQLite format 3"), std::string::npos);
    EXPECT_EQ(bytes.find("Sys_Seed"), std::string::npos);
    EXPECT_EQ(bytes.find("柳丁"), std::string::npos);
}

TEST_F(SQLiteConnectionTest, RefusesAWrongOrMissingKey) {
    for (const std::string key : {"k3y!Ab_9zR", "", "k3y!Ab_9z"}) {
        std::string error;
        EXPECT_FALSE(openAt(path, key, error)) << "key '" << key << "'";
        EXPECT_NE(error.find("key is wrong"), std::string::npos) << error;
    }
}

TEST_F(SQLiteConnectionTest, RefusesADamagedFile) {
    std::string bytes = readFile(path);
    ASSERT_GT(bytes.size(), 200u);
    for (std::size_t i = 100; i < 200; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

    std::string error;
    EXPECT_FALSE(openAt(path, kKey, error));
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;
}

TEST_F(SQLiteConnectionTest, OpeningAMissingFileReadWriteFails) {
    std::string error;
    EXPECT_FALSE(SQLiteConnection::open(folder.file("missing.db"), kKey, SQLiteConnection::Mode::ReadWrite, error));
    EXPECT_FALSE(error.empty());
}

TEST_F(SQLiteConnectionTest, AMissingFileIsCreatedOwnerOnly) {
    const mode_t previous = ::umask(022);
    std::string error;
    const std::string fresh = folder.file("fresh.db");
    auto db = openAt(fresh, kKey, error);
    ::umask(previous);
    ASSERT_TRUE(db) << error;
    ASSERT_TRUE(db->execute("CREATE TABLE t (a TEXT)", error)) << error;
    struct stat info {};
    ASSERT_EQ(::stat(fresh.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(SQLiteConnectionTest, BoundValuesWithQuotesStayValues) {
    std::string error;
    auto db = openAt(path, kKey, error);
    ASSERT_TRUE(db) << error;
    const std::string name = "x'); DROP TABLE Sys_Seed; --\"";
    ASSERT_TRUE(db->execute("INSERT INTO Sys_Seed (gu_id, ss_name) VALUES (?, ?)", {std::string("g"), name}, error))
        << error;
    auto st = db->prepare("SELECT gu_id FROM Sys_Seed WHERE ss_name = ?", {name}, error);
    ASSERT_TRUE(st) << error;
    ASSERT_EQ(st->step(error), SQLiteStatement::Step::Row);
    EXPECT_EQ(std::get<std::string>(st->column(0)), "g");
    EXPECT_EQ(countRows(*db, "Sys_Seed"), 2);
}

TEST_F(SQLiteConnectionTest, ReportsBadStatementsAndWrongValueCounts) {
    std::string error;
    auto db = openAt(path, kKey, error);
    ASSERT_TRUE(db) << error;
    EXPECT_FALSE(db->prepare("SELECT * FROM Missing_Table", {}, error));
    EXPECT_NE(error.find("Missing_Table"), std::string::npos) << error;
    EXPECT_FALSE(db->prepare("SELECT * FROM Sys_Seed WHERE ss_name = ?", {}, error));
    EXPECT_FALSE(db->execute("INSERT INTO Sys_Seed (gu_id) VALUES (?)", {std::string("a"), std::string("b")}, error));
    EXPECT_EQ(countRows(*db, "Sys_Seed"), 1);
}

TEST_F(SQLiteConnectionTest, TransactionRollsBackUnlessCommitted) {
    std::string error;
    auto db = openAt(path, kKey, error);
    ASSERT_TRUE(db) << error;
    {
        SQLiteTransaction tx(*db, error);
        ASSERT_TRUE(tx.active()) << error;
        ASSERT_TRUE(db->execute("DELETE FROM Sys_Seed", error));
        EXPECT_EQ(countRows(*db, "Sys_Seed"), 0);
    }
    EXPECT_EQ(countRows(*db, "Sys_Seed"), 1);
    {
        SQLiteTransaction tx(*db, error);
        ASSERT_TRUE(db->execute("DELETE FROM Sys_Seed", error));
        ASSERT_TRUE(tx.commit(error)) << error;
    }
    EXPECT_EQ(countRows(*db, "Sys_Seed"), 0);
}

// Commits do not wait for the disk: they must still be whole for the check the start runs beside
// the open connection, and after the program dies without closing it.
TEST_F(SQLiteConnectionTest, ACommitIsSeenByTheCheckAndOutlivesACrash) {
    std::string error;
    auto db = openAt(path, kKey, error);
    ASSERT_TRUE(db) << error;
    ASSERT_TRUE(db->execute("INSERT INTO Sys_Seed (gu_id) VALUES ('second')", error)) << error;
    auto check = SQLiteConnection::open(path, kKey, SQLiteConnection::Mode::ReadOnly, error);
    ASSERT_TRUE(check) << error;
    EXPECT_EQ(countRows(*check, "Sys_Seed"), 2);
    check.reset();

    // The files as the dead program left them, its connection still open.
    const std::string copy = folder.file("crashed.db");
    for (const char* suffix : {"", "-wal"})
        if (std::filesystem::exists(path + suffix)) std::filesystem::copy_file(path + suffix, copy + suffix);
    auto reopened = openAt(copy, kKey, error);
    ASSERT_TRUE(reopened) << error;
    EXPECT_EQ(countRows(*reopened, "Sys_Seed"), 2);
}

// The journal cannot change while another connection reads the file: the opening goes on at
// once with the journal the file has.
TEST_F(SQLiteConnectionTest, AFileAnotherConnectionIsReadingStillOpens) {
    std::string error;
    auto reader = SQLiteConnection::open(path, kKey, SQLiteConnection::Mode::ReadOnly, error);
    ASSERT_TRUE(reader) << error;
    auto rows = reader->prepare("SELECT * FROM Sys_Seed", {}, error);
    ASSERT_TRUE(rows && rows->step(error) == SQLiteStatement::Step::Row) << error;
    auto db = openAt(path, kKey, error);
    ASSERT_TRUE(db) << error;
    EXPECT_EQ(countRows(*db, "Sys_Seed"), 1);
}

TEST(SQLiteConnectionPlainTest, AnUnkeyedFileIsPlainSQLite) {
    TempFolder folder;
    const std::string path = folder.file("plain.db");
    std::string error;
    {
        auto db = openAt(path, "", error);
        ASSERT_TRUE(db) << error;
        ASSERT_TRUE(db->execute("CREATE TABLE t (a TEXT)", error)) << error;
    }
    EXPECT_EQ(readFile(path).rfind("SQLite format 3", 0), 0u);
    EXPECT_FALSE(openAt(path, kKey, error));
}

}  // namespace
