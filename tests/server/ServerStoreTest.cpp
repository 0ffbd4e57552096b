/*
 * Runs the server's record store against real database files. Each store test gets its own
 * temporary folder and writes through a ServerStore, then reads back through that store, a
 * reopened one or a raw SQLiteConnection on the same file. The raw connection shows what the file
 * itself holds, apart from what the store reports. The tests move from single saves to batches and
 * checkpoints, then to opening keyed, damaged and older files. Where a file is reopened or
 * rewritten as bytes, its store is closed first. The password hashing test at the end uses no
 * file.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "model/Member_DataInfo.h"
#include "model/Member_Mascot.h"
#include "model/Member_Seed.h"
#include "model/Web_Rank.h"
#include "platform/SecureRandom.h"
#include "server/PasswordHasher.h"
#include "server/RecordTable.h"
#include "server/ServerStore.h"
#include "server/TokenIssuer.h"

namespace {

// gtest builds a new fixture for each test, so no rows carry over. store_ is the unkeyed store; a
// keyed one is opened beside it in the same folder by the tests that need it.
class ServerStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random part of the name keeps test processes that run at the same time out of each
        // other's files.
        dir_ = std::filesystem::temp_directory_path() / ("nurufarm-store-" + platform::SecureRandom::guid());
        store_ = open("");
        // A fatal failure here makes gtest skip the test body, so the tests may use store_ without
        // a null check.
        ASSERT_TRUE(store_);
    }
    void TearDown() override {
        // The store goes first so that its files are no longer open when the folder is removed.
        // The error_code overload keeps a failed removal from throwing out of the teardown.
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // The key also picks the file: an empty one means plain.db, any other keyed.db, so the same
    // argument reaches the same file again. The caller owns the result and closes the store by
    // letting it go. A failure comes back as null and its error text is dropped; tests that check
    // the text call ServerStore::open themselves.
    std::unique_ptr<server::ServerStore> open(const std::string& key) {
        std::string error;
        return server::ServerStore::open(dir_ / (key.empty() ? "plain.db" : "keyed.db"), key, error);
    }
    static Guid newGuid() {
        Guid g;
        Guid::parse(platform::SecureRandom::guid(), g);
        return g;
    }

    std::filesystem::path dir_;
    std::unique_ptr<server::ServerStore> store_;
};

TEST_F(ServerStoreTest, RecordsRoundTripThroughTheirFieldTables) {
    // Between them the three records cover an enum, a date, a nested list, non-ASCII text, a
    // decimal, optionals and a negative number.
    Web_Rank rank;
    rank.Rank_Item = Enum_RankItem::Rank_MemberHarvest;
    rank.Rank_Date = DateTime(2026, 12, 24, 18, 30, 5);
    RankInfo row;
    row.Member_Name = "小明";
    row.Seed_Count = 12;
    rank.Rank_List = {row, row};
    Member_Mascot mascot;
    mascot.gu_id = newGuid();
    Decimal::parse("37.50", mascot.mm_intimate);
    Member_DataInfo member;
    member.gu_id = newGuid();
    member.google_id = "g-1";
    member.mbr_gold_coin = -5;
    std::string error;
    ASSERT_TRUE(store_->save("me", std::vector<Web_Rank>{rank}, error)) << error;
    ASSERT_TRUE(store_->save("me", std::vector<Member_Mascot>{mascot}, error)) << error;
    // The second member is all defaults. Its gu_id differs from the random one of the first, so
    // the two make two rows, and they are read back in the order saved.
    ASSERT_TRUE(store_->save("me", std::vector<Member_DataInfo>{member, Member_DataInfo()}, error)) << error;
    EXPECT_EQ(store_->ofOwner<Web_Rank>("me", error), std::vector<Web_Rank>{rank});
    EXPECT_EQ(store_->ofOwner<Member_Mascot>("me", error), std::vector<Member_Mascot>{mascot});
    const auto members = store_->ofOwner<Member_DataInfo>("me", error);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0], member);
    EXPECT_FALSE(members[1].google_id.has_value()) << "an absent optional stays absent";
}

TEST_F(ServerStoreTest, RowsAreKeyedByOwnerAndWritesAreAllOrNothing) {
    Member_Mascot m;
    m.gu_id = newGuid();
    std::string error;
    ASSERT_TRUE(store_->save("a", std::vector<Member_Mascot>{m}, error));
    // Same owner and same gu_id: the second save must replace the row, which is why the count
    // below is 1 and not 2. Owner "b" then saves the same gu_id and gets a row of its own.
    m.mm_skin = "改名";
    ASSERT_TRUE(store_->save("a", std::vector<Member_Mascot>{m}, error));
    ASSERT_TRUE(store_->save("b", std::vector<Member_Mascot>{m}, error));
    EXPECT_EQ(store_->ofOwner<Member_Mascot>("a", error).size(), 1u);
    ASSERT_TRUE(store_->erase<Member_Mascot>("b", {m.gu_id}, error));
    EXPECT_EQ(store_->ofOwner<Member_Mascot>("a", error).size(), 1u) << "another owner's row is not touched";
    EXPECT_TRUE(store_->ofOwner<Member_Mascot>("b", error).empty());

    Member_Mascot other;
    other.gu_id = newGuid();
    // The callback does its write and then returns false whatever the save said. So atomically has
    // a real write to take back, not just a refusal to pass on.
    EXPECT_FALSE(store_->atomically(
        [&](std::string& err) { return store_->save("a", std::vector<Member_Mascot>{other}, err) && false; }, error));
    EXPECT_EQ(store_->ofOwner<Member_Mascot>("a", error).size(), 1u) << "the failed write was rolled back";

    // A value from outside is a bound value, never SQL.
    EXPECT_TRUE(store_->select<Member_Mascot>("owner = ?", {"a' OR '1'='1"}, error).empty());
}

TEST_F(ServerStoreTest, ABatchCommitsOnceAndKeepsEachRequestAllOrNothing) {
    Member_Mascot kept, dropped;
    kept.gu_id = newGuid();
    dropped.gu_id = newGuid();
    std::string error;
    // Reading first creates the table before the batch begins. Were it created inside, the second
    // connection below would find no table to count instead of a table with no rows.
    EXPECT_TRUE(store_->ofOwner<Member_Mascot>("a", error).empty()) << "the table is made outside the batch";
    store_->beginBatch();
    ASSERT_TRUE(store_->save("a", std::vector<Member_Mascot>{kept}, error));
    // Fails inside the open batch. Only its own write may go; the row saved just before must
    // survive to the commit.
    EXPECT_FALSE(store_->atomically(
        [&](std::string& err) { return store_->save("a", std::vector<Member_Mascot>{dropped}, err) && false; }, error));
    EXPECT_EQ(store_->ofOwner<Member_Mascot>("a", error).size(), 1u) << "the batch reads its own writes";
    {
        // Another connection sees nothing before the commit.
        std::string why;
        // SQLite shows a connection only what others have committed, so a second one tells whether
        // the batch has been written yet. It is read-only and closes with this block, before the
        // commit.
        auto other = SQLiteConnection::open((dir_ / "plain.db").string(), "", SQLiteConnection::Mode::ReadOnly, why);
        ASSERT_TRUE(other) << why;
        auto count = other->prepare("SELECT count(*) FROM \"Member_Mascot\"", {}, why);
        ASSERT_TRUE(count && count->step(why) == SQLiteStatement::Step::Row);
        EXPECT_EQ(count->column(0), SQLiteValue(std::int64_t{0}));
    }
    ASSERT_TRUE(store_->endBatch(error)) << error;
    // Closed in a statement of its own: assigning the result of open directly would open the
    // second store while the first still held the file. The rows read next can then only come from
    // what was committed.
    store_.reset();
    store_ = open("");
    const auto rows = store_->ofOwner<Member_Mascot>("a", error);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].gu_id, kept.gu_id);
}

// Record writes in a batch take no savepoint of their own: one the database refuses fails the
// batch, so that no part of any of its requests is kept.
TEST_F(ServerStoreTest, ARecordWriteTheDatabaseRefusesFailsItsWholeBatch) {
    // m[0] and m[1] are stored up front for "a", m[2] is new for "b" in the batch, and m[3] is the
    // one the trigger will refuse.
    std::vector<Member_Mascot> m(4);
    for (auto& r : m) r.gu_id = newGuid();
    std::string error;
    ASSERT_TRUE(store_->save("a", std::vector<Member_Mascot>{m[0], m[1]}, error)) << error;
    ASSERT_TRUE(store_->save("a", std::vector<Member_Mascot>{m[0]}, error)) << error;
    // Lists the ids in the order the store returns them, so one comparison checks both which rows
    // exist and where they stand.
    const auto order = [&] {
        std::vector<Guid> ids;
        for (const auto& r : store_->ofOwner<Member_Mascot>("a", error)) ids.push_back(r.gu_id);
        return ids;
    };
    EXPECT_EQ(order(), (std::vector<Guid>{m[1].gu_id, m[0].gu_id})) << "a row written again comes last";

    // The trigger fires for m[3] alone and fails the insert with a text that can be looked for
    // later. The id is part of the SQL because SQLite allows no bound parameters inside a trigger.
    ASSERT_TRUE(store_->execute("CREATE TRIGGER refuse BEFORE INSERT ON \"Member_Mascot\" WHEN NEW.gu_id = '" +
                                    m[3].gu_id.toString() + "' BEGIN SELECT RAISE(ABORT, 'refused'); END",
                                {}, error))
        << error;
    Member_Seed seed;
    seed.gu_id = newGuid();
    store_->beginBatch();
    EXPECT_TRUE(store_->save("b", std::vector<Member_Mascot>{m[2]}, error));
    EXPECT_TRUE(store_->save("b", std::vector<Member_Seed>{seed}, error)) << "a table the batch is the first to use";
    // m[1] comes first, so its old row has already been replaced when m[3] is refused. With no
    // savepoint for this save, only undoing the whole batch can bring the old row back to its old
    // place.
    EXPECT_FALSE(store_->save("a", std::vector<Member_Mascot>{m[1], m[3]}, error));
    // The trigger has nothing against m[1]; the save is turned down only because the batch has
    // already failed.
    EXPECT_FALSE(store_->save("b", std::vector<Member_Mascot>{m[1]}, error)) << "nothing joins a failed batch";
    EXPECT_FALSE(store_->endBatch(error));
    // The batch must report the cause of the first failure, although another save was refused
    // after it.
    EXPECT_NE(error.find("refused"), std::string::npos) << error;
    EXPECT_EQ(order(), (std::vector<Guid>{m[1].gu_id, m[0].gu_id})) << "the deleted row of the failed write is back";
    EXPECT_TRUE(store_->ofOwner<Member_Mascot>("b", error).empty());
    // The rollback also removed the Member_Seed table, which was created in the batch. The store
    // must not go on believing that the table exists, or this save would fail.
    EXPECT_TRUE(store_->save("b", std::vector<Member_Seed>{seed}, error)) << "its table is made again: " << error;
    EXPECT_EQ(store_->ofOwner<Member_Seed>("b", error).size(), 1u);

    // A failed batch must leave nothing behind: the next one starts afresh and takes the same m[2]
    // that was rolled back.
    store_->beginBatch();
    EXPECT_TRUE(store_->save("b", std::vector<Member_Mascot>{m[2]}, error)) << error;
    EXPECT_TRUE(store_->endBatch(error)) << error;
    EXPECT_EQ(store_->ofOwner<Member_Mascot>("b", error).size(), 1u);
}

TEST_F(ServerStoreTest, CheckpointsCopyTheLogIntoTheFileOnTheirOwnThread) {
    std::vector<Member_Mascot> rows(50);
    for (auto& r : rows) r.gu_id = newGuid();
    std::string error;
    ASSERT_TRUE(store_->save("a", rows, error)) << error;
    // A copy of the database file alone, without its log, holds the rows once a checkpoint ran.
    const auto copy = dir_ / "copy.db";
    std::int64_t inFile = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The checkpoint comes at a time the test does not control, so it looks about every 100 ms and
    // gives up after 5 seconds. A round that finds nothing usable just leads to the next.
    while (inFile != 50 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::error_code ec;
        // A failed copy is ignored through ec: the round then reads an older copy or none, and the
        // loop goes on.
        std::filesystem::copy_file(dir_ / "plain.db", copy, std::filesystem::copy_options::overwrite_existing, ec);
        auto c = SQLiteConnection::open(copy.string(), "", SQLiteConnection::Mode::ReadWrite, error);
        // Until a checkpoint has put the table into the file, preparing the count fails and gives
        // an empty optional. inFile then keeps its value.
        auto count = c ? c->prepare("SELECT count(*) FROM \"Member_Mascot\"", {}, error) : std::nullopt;
        if (count && count->step(error) == SQLiteStatement::Step::Row)
            inFile = std::get<std::int64_t>(count->column(0));
    }
    EXPECT_EQ(inFile, 50);
}

TEST_F(ServerStoreTest, AKeyedFileOpensOnlyWithItsKey) {
    std::string error;
    {
        auto keyed = open("k3y-for-test");
        ASSERT_TRUE(keyed);
        // Something is written so that the file holds encrypted content for the wrong key to fail
        // on.
        ASSERT_TRUE(keyed->save("a", std::vector<Member_Mascot>{Member_Mascot()}, error));
    }
    EXPECT_FALSE(server::ServerStore::open(dir_ / "keyed.db", "wrong", error));
    // Opening again with the right key also shows that the refused attempt did the file no harm.
    EXPECT_TRUE(open("k3y-for-test"));
}

// One byte flipped in a table's page, past the schema that opening reads: the standalone server
// refuses the file as it is, the embedded one keeps it aside and starts with a new one.
TEST_F(ServerStoreTest, ADamagedFileIsRefusedUntouchedOrSetAside) {
    const auto file = dir_ / "keyed.db";
    std::string error;
    {
        auto store = open("k3y-for-test");
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->execute("CREATE TABLE filler (t TEXT)", {}, error)) << error;
        // 200 rows of 1000 characters make at least 200,000 bytes of content. The middle of the
        // file therefore lies among these rows, far from the schema at its start.
        for (int i = 0; i < 200; ++i)
            ASSERT_TRUE(store->execute("INSERT INTO filler VALUES (?)", {std::string(1000, 'x')}, error)) << error;
    }
    const auto bytes = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    };
    std::string damaged = bytes(file);
    ASSERT_GT(damaged.size(), 200000u);
    // XOR with a nonzero mask is sure to change the byte, whatever its value was.
    damaged[damaged.size() / 2] ^= 0x10;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
    const auto names = [&] {
        std::set<std::string> all;
        for (const auto& entry : std::filesystem::directory_iterator(dir_)) all.insert(entry.path().filename());
        return all;
    };
    // Taken once the keyed store is closed. Comparing the names after the refusal shows that
    // nothing was renamed, added or removed.
    const auto before = names();

    // Without an OnDamage argument the open refuses. The bytes and the folder must then be just as
    // before, so that whoever runs the server can still decide about the file.
    EXPECT_FALSE(server::ServerStore::open(file, "k3y-for-test", error));
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;
    EXPECT_NE(error.find("integrity check"), std::string::npos) << error;
    EXPECT_EQ(bytes(file), damaged);
    EXPECT_EQ(names(), before);

    std::vector<std::string> lines;
    auto fresh = server::ServerStore::open(
        file, "k3y-for-test", error, [&](const std::string& line) { lines.push_back(line); },
        server::ServerStore::OnDamage::SetAside);
    ASSERT_TRUE(fresh) << error;
    // No filler table means that this really is a new database and not the damaged one opened
    // after all.
    EXPECT_TRUE(fresh->rows("SELECT name FROM sqlite_master WHERE name = 'filler'", {}, error).empty());
    const auto aside = dir_ / "keyed.db.damaged";
    EXPECT_EQ(bytes(aside), damaged);
    // The mask keeps the bits of group and others: 0644 would leave 044 and fail, 0600 leaves 0.
    // The file set aside still holds the data, so it must stay private to its owner.
    EXPECT_EQ(static_cast<int>(std::filesystem::status(aside).permissions() & std::filesystem::perms(077)), 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(aside.string()), std::string::npos) << lines[0];
}

// A database of the server before: plain, readable by all, the accounts' tokens in the clear.
TEST_F(ServerStoreTest, ADatabaseOfTheEarlierServerIsKeyedAndItsTokensHashed) {
    const auto file = dir_ / "earlier.db";
    Member_DataInfo member;
    member.gu_id = newGuid();
    member.mbr_alias = "舊玩家";
    const std::string token = "31415926535897932384626433832795gu";
    std::string error;
    {
        // The old layout is written through a raw connection, since a ServerStore would bring the
        // file to its own form. The record table's SQL comes from RecordTable.
        auto plain = SQLiteConnection::open(file.string(), "", SQLiteConnection::Mode::ReadWriteCreate, error);
        ASSERT_TRUE(plain) << error;
        const server::RecordTable table(Member_DataInfo::descriptor());
        ASSERT_TRUE(plain->execute("PRAGMA journal_mode=WAL", error) &&
                    plain->execute("CREATE TABLE accounts (gu_id TEXT PRIMARY KEY, token TEXT UNIQUE, password_hash "
                                   "TEXT NOT NULL DEFAULT '', auth_code TEXT NOT NULL DEFAULT '')",
                                   error) &&
                    plain->execute("INSERT INTO accounts (gu_id, token, password_hash) VALUES (?, ?, 'slow hash')",
                                   {member.gu_id.toString(), token}, error) &&
                    plain->execute(table.createSql(), error) &&
                    plain->execute(table.insertSql(), table.values(member.gu_id.toString(), &member), error))
            << error;
    }
    // Sets the starting point for the permission check below: 0644 is open to others, so the check
    // can pass only if opening the store narrows it.
    std::filesystem::permissions(file, std::filesystem::perms(0644));
    std::vector<std::string> lines;
    {
        auto store =
            server::ServerStore::open(file, "the key", error, [&](const std::string& line) { lines.push_back(line); });
        ASSERT_TRUE(store) << error;
        EXPECT_EQ(store->ofOwner<Member_DataInfo>(member.gu_id.toString(), error),
                  std::vector<Member_DataInfo>{member});
        // The account is found by the hash of its token, so a player who still holds the old token
        // can go on using it.
        EXPECT_EQ(store->scalar("SELECT gu_id FROM accounts WHERE token_hash = ?", {server::TokenIssuer::hashOf(token)},
                                error),
                  SQLiteValue(member.gu_id.toString()));
        EXPECT_EQ(store->scalar("SELECT password_hash FROM accounts", {}, error),
                  SQLiteValue(std::string("slow hash")));
    }
    EXPECT_EQ(lines.size(), 2u) << "the keying and the hashing are told";
    EXPECT_FALSE(SQLiteConnection::open(file.string(), "", SQLiteConnection::Mode::ReadOnly, error)) << "keyed now";
    // Goes through all files in the folder, so a leftover copy or log of the plain database would
    // be caught too.
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
        EXPECT_EQ(static_cast<int>(entry.status().permissions() & std::filesystem::perms(077)), 0) << entry.path();
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // Half of the token is enough to search for, which also finds a remnant that was partly
        // overwritten.
        EXPECT_EQ(bytes.str().find(token.substr(0, 16)), std::string::npos) << entry.path();
    }
    EXPECT_TRUE(server::ServerStore::open(file, "the key", error)) << error;
    EXPECT_FALSE(server::ServerStore::open(file, "another key", error));
    EXPECT_NE(error.find("server_database_key"), std::string::npos) << error;
}

// The data folder's key is 256 random bits in hexadecimal: it keys the cipher without a
// derivation, and a file an earlier server keyed by deriving from it is taken over.
TEST_F(ServerStoreTest, ARandomKeyKeysTheFileAsItStandsAndAFileDerivedFromItIsTakenOver) {
    // 64 digits of 4 bits each give the 256 bits. The letters come in both cases, and both have to
    // be accepted as hexadecimal.
    const std::string key = "0f1e2d3c4b5a69788796a5b4c3d2e1f00123456789abcdefFEDCBA9876543210";
    // In this form the cipher takes the digits as the key itself; the bare text goes through the
    // derivation. The two open different files, which the checks below rely on.
    const std::string raw = "x'" + key + "'";
    const auto file = dir_ / "derived.db";
    std::string error;
    {
        auto derived = SQLiteConnection::open(file.string(), key, SQLiteConnection::Mode::ReadWriteCreate, error);
        ASSERT_TRUE(derived) << error;
        ASSERT_TRUE(derived->execute("PRAGMA journal_mode=WAL", error) &&
                    derived->execute("CREATE TABLE filler (t TEXT)", error) &&
                    derived->execute("INSERT INTO filler VALUES ('kept')", error))
            << error;
    }
    std::vector<std::string> lines;
    {
        auto store =
            server::ServerStore::open(file, key, error, [&](const std::string& line) { lines.push_back(line); });
        ASSERT_TRUE(store) << error;
        EXPECT_EQ(store->scalar("SELECT t FROM filler", {}, error), SQLiteValue(std::string("kept")));
    }
    EXPECT_EQ(lines.size(), 1u);
    // After the takeover the raw form opens the file and the derived one no longer does, so the
    // file was really keyed anew.
    EXPECT_TRUE(SQLiteConnection::open(file.string(), raw, SQLiteConnection::Mode::ReadOnly, error)) << error;
    EXPECT_FALSE(SQLiteConnection::open(file.string(), key, SQLiteConnection::Mode::ReadOnly, error));
    lines.clear();
    // A second open finds nothing left to convert and so reports nothing.
    EXPECT_TRUE(server::ServerStore::open(file, key, error, [&](const std::string& line) { lines.push_back(line); }));
    EXPECT_TRUE(lines.empty());

    // A new file under such a key takes it as it stands too.
    EXPECT_TRUE(server::ServerStore::open(dir_ / "new.db", key, error)) << error;
    EXPECT_TRUE(SQLiteConnection::open((dir_ / "new.db").string(), raw, SQLiteConnection::Mode::ReadOnly, error))
        << error;
}

TEST(PasswordHasher, SaltedHashesVerifyOnlyTheirPassword) {
    const server::PasswordHasher hasher(server::PasswordHasher::Strength::Minimum);
    const std::string a = hasher.hash("hunter22");
    const std::string b = hasher.hash("hunter22");
    // Equal passwords give different strings because each hash has its own salt. verify gets no
    // salt separately, so it has to find it in the stored string.
    EXPECT_NE(a, b);
    EXPECT_EQ(a.find("hunter22"), std::string::npos);
    EXPECT_TRUE(hasher.verify("hunter22", a));
    EXPECT_FALSE(hasher.verify("hunter23", a));
    // An empty stored hash, the column default in the accounts table above, must match no
    // password.
    EXPECT_FALSE(hasher.verify("hunter22", ""));
}

}  // namespace
