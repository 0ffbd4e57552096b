/*
 * Checks that files keyed through the key cache and files keyed by the cipher's own passphrase
 * derivation are interchangeable, and counts how often the cache derives a key. runDerivedByCipher
 * talks to sqlite3 directly and so goes round the connection class, while openAt goes through
 * SQLiteConnection::open with the same passphrase. The derivation counter outlives a single test,
 * so the counting test compares against a value read at its own start.
 */
#include "model/SQLiteKeyCache.h"
#include "model/SQLiteConnection.h"
#include "tests/support/TempFolder.h"

#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kKey = "k3y!Ab_9zQ";

// The cipher's own derivation of the passphrase, as files written before the cache were keyed.
bool runDerivedByCipher(const std::string& path, const std::string& sql) {
    // sqlite3_open can hand back a handle even when it fails, so the close below runs on both
    // outcomes; closing a null handle does nothing.
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK;
    const std::string keyed = std::string("PRAGMA key = '") + kKey +
                              "'; PRAGMA cipher_page_size = " + std::to_string(SQLiteConnection::kPageSize) +
                              "; PRAGMA kdf_iter = " + std::to_string(SQLiteConnection::kKdfIterations) + "; " + sql;
    ok = ok && sqlite3_exec(db, keyed.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

std::unique_ptr<SQLiteConnection> openAt(const std::string& path, SQLiteConnection::Mode mode, std::string& error) {
    return SQLiteConnection::open(path, kKey, mode, error);
}

TEST(SQLiteKeyCache, FilesKeyedEitherWayOpenTheOtherWay) {
    TempFolder folder;
    const std::string byCipher = folder.file("by-cipher.db"), byCache = folder.file("by-cache.db");
    ASSERT_TRUE(runDerivedByCipher(byCipher, "CREATE TABLE t (a TEXT); INSERT INTO t VALUES ('柳丁');"));
    std::string error;
    {
        // The inner scope closes the connection before the next file is used, and row, declared
        // after db, is finalised before it.
        auto db = openAt(byCipher, SQLiteConnection::Mode::ReadWrite, error);
        ASSERT_TRUE(db) << error;
        auto row = db->prepare("SELECT a FROM t", {}, error);
        ASSERT_TRUE(row) << error;
        ASSERT_EQ(row->step(error), SQLiteStatement::Step::Row) << error;
        EXPECT_EQ(std::get<std::string>(row->column(0)), "柳丁");
    }
    {
        auto db = openAt(byCache, SQLiteConnection::Mode::ReadWriteCreate, error);
        ASSERT_TRUE(db) << error;
        ASSERT_TRUE(db->execute("CREATE TABLE t (a TEXT)", error)) << error;
    }
    // Setting a key does not verify it. Counting the rows makes the cipher decrypt pages, so only
    // a matching key passes.
    EXPECT_TRUE(runDerivedByCipher(byCache, "SELECT count(*) FROM t;"));
}

TEST(SQLiteKeyCache, EachFileAndPassphraseIsDerivedOnce) {
    TempFolder folder;
    const std::string first = folder.file("first.db"), second = folder.file("second.db");
    std::string error;
    const std::size_t before = SQLiteKeyCache::derivations();
    for (const std::string& file : {first, second}) {
        auto db = openAt(file, SQLiteConnection::Mode::ReadWriteCreate, error);
        ASSERT_TRUE(db && db->execute("CREATE TABLE t (a TEXT)", error)) << error;
    }
    // A new file has no salt until the cipher writes it, so the cipher derives its key.
    EXPECT_EQ(SQLiteKeyCache::derivations(), before);
    // The start's check and its connection, then a second connection as the server's store keeps.
    for (const auto mode :
         {SQLiteConnection::Mode::ReadOnly, SQLiteConnection::Mode::ReadWriteCreate, SQLiteConnection::Mode::ReadWrite})
        ASSERT_TRUE(openAt(first, mode, error)) << error;
    // The opens above already derived the key for first, so this loop adds just the one for
    // second, giving before + 2.
    for (const std::string& file : {first, second})
        ASSERT_TRUE(openAt(file, SQLiteConnection::Mode::ReadWrite, error)) << error;
    // Each file has a salt of its own, derived once.
    EXPECT_EQ(SQLiteKeyCache::derivations(), before + 2);
    // A wrong passphrase is derived for itself and still refused.
    EXPECT_FALSE(SQLiteConnection::open(first, "k3y!Ab_9zR", SQLiteConnection::Mode::ReadOnly, error));
    EXPECT_NE(error.find("key is wrong"), std::string::npos) << error;
    // The right passphrase still finds its earlier entry after the wrong one was tried: two files
    // plus one wrong passphrase make before + 3.
    ASSERT_TRUE(openAt(first, SQLiteConnection::Mode::ReadOnly, error)) << error;
    EXPECT_EQ(SQLiteKeyCache::derivations(), before + 3);
}

TEST(SQLiteKeyCache, AKeyAsItStandsIsPassedOn) {
    TempFolder folder;
    // SQLCipher takes x'...' with 64 hex digits as a 32-byte raw key, so there is nothing to
    // derive and the text must come back unchanged.
    const std::string raw = "x'" + std::string(64, 'a') + "'";
    EXPECT_EQ(SQLiteKeyCache::keySpec(folder.file("any.db"), raw), raw);
    // An in-memory database has no file to read a salt from, so the passphrase is left for the
    // cipher to handle.
    EXPECT_EQ(SQLiteKeyCache::keySpec(":memory:", kKey), kKey);
}

}  // namespace
