/*
 * Opens, upgrades and serves the server's SQLite database. open() checks an existing file, moves a
 * damaged one aside or refuses it, gives an older one its present key, prepares the tables and
 * hands the store two connections: one for its reads and writes, guarded by a recursive lock, and
 * one for the thread that checkpoints the log. Writes pass through writeRecords() or atomically(),
 * which open a transaction, join the batch under way or run inside an outer body. A batch holds
 * the lock from beginBatch() to endBatch(). Prepared statements are kept by their text and used
 * again.
 */
#include "server/ServerStore.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "model/SQLiteIntegrity.h"
#include "platform/FileFolder.h"
#include "server/TokenIssuer.h"

namespace server {
namespace {

// The accounts' secrets: the hash of the member's token, the salted slow hash of its password.
std::string accountsTable(const std::string& name) {
    // The name is a parameter because hashStoredTokens() fills a second table of this form before
    // it takes the name accounts. token_hash may be null: UNIQUE lets nulls repeat, so many
    // accounts can be without a token.
    return "CREATE TABLE IF NOT EXISTS " + name +
           " (gu_id TEXT PRIMARY KEY, token_hash TEXT UNIQUE, password_hash TEXT NOT NULL DEFAULT '', "
           "auth_code TEXT NOT NULL DEFAULT '')";
}

// The files hold the accounts: owner-only, also those an earlier server left readable (the
// write-ahead files the library makes later take the database file's mode).
void makeOwnerOnly(const std::filesystem::path& file) {
    // permissions() replaces the whole mode by default, so the rights of the group and of others
    // go as well.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code ec;
        const std::filesystem::path path = file.string() + suffix;
        if (std::filesystem::exists(path, ec))
            std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                         ec);
    }
}

std::vector<std::string> tableNames(SQLiteConnection& db, std::string& error) {
    std::vector<std::string> names;
    auto stmt = db.prepare("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", {}, error);
    while (stmt && stmt->step(error) == SQLiteStatement::Step::Row) {
        const SQLiteValue name = stmt->column(0);
        if (const auto* text = std::get_if<std::string>(&name)) names.push_back(*text);
    }
    return names;
}

// Gives -1 for any failure, which no count can be, so that a failure is not taken for an empty
// table.
std::int64_t rowCount(SQLiteConnection& db, const std::string& table, std::string& error) {
    auto stmt = db.prepare("SELECT count(*) FROM \"" + table + "\"", {}, error);
    if (!stmt || stmt->step(error) != SQLiteStatement::Step::Row) return -1;
    const SQLiteValue count = stmt->column(0);
    const auto* n = std::get_if<std::int64_t>(&count);
    return n ? *n : -1;
}

// A key of 64 hexadecimal digits (the data folder's database.key: 256 random bits) keys the
// cipher as it stands; deriving a key from it, as from a passphrase, would only cost time at
// each opening (tens of milliseconds on a phone).
std::string cipherKey(const std::string& key) {
    const bool random = key.size() == 64 && std::all_of(key.begin(), key.end(), [](char c) {
                            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
                        });
    // SQLCipher takes the x'...' form as the 32 key bytes themselves. A text of 63 digits, or with
    // a g among them, stays a passphrase.
    return random ? "x'" + key + "'" : key;
}

// A database an earlier server wrote without a key, or with a key derived from the same text:
// exported into a copy under `key`, which takes the original's place only once every table holds
// as many rows as before. Nothing of the original is changed when a step fails.
bool rekeyFile(const std::filesystem::path& file, const std::string& earlierKey, const std::string& key,
               std::string& error, std::string& note) {
    // The copy lies beside the original, so the rename at the end stays within one file system.
    const std::filesystem::path copy = file.string() + ".keyed";
    std::error_code ec;
    // A copy left by an attempt that stopped halfway would otherwise receive the export on top of
    // its old tables.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(copy.string() + suffix, ec);
    {
        // The connections live in this block only, so they are closed before the rename. The one
        // that makes the copy goes even sooner, at the end of its condition, before the ATTACH
        // opens the same file.
        auto plain = SQLiteConnection::open(file.string(), earlierKey, SQLiteConnection::Mode::ReadWrite, error);
        if (!plain || !SQLiteConnection::open(copy.string(), key, SQLiteConnection::Mode::ReadWriteCreate, error))
            return false;
        // The page size and the iteration count are set before the export writes the first page,
        // because a file's pages are encrypted with the settings in force when they are written.
        if (!plain->execute("ATTACH DATABASE ? AS keyed KEY ?", {copy.string(), key}, error) ||
            !plain->execute("PRAGMA keyed.cipher_page_size = " + std::to_string(SQLiteConnection::kPageSize), error) ||
            !plain->execute("PRAGMA keyed.kdf_iter = " + std::to_string(SQLiteConnection::kKdfIterations), error) ||
            !plain->execute("SELECT sqlcipher_export('keyed')", error) ||
            !plain->execute("DETACH DATABASE keyed", error))
            return false;
        // The counts are taken through a fresh connection with the new key, which also shows that
        // the copy opens on its own.
        auto keyed = SQLiteConnection::open(copy.string(), key, SQLiteConnection::Mode::ReadWrite, error);
        if (!keyed) return false;
        const auto tables = tableNames(*plain, error);
        for (const std::string& table : tables) {
            const std::int64_t before = rowCount(*plain, table, error);
            // The test for a negative count matters: two failed counts are both -1 and would pass
            // as equal.
            if (before < 0 || before != rowCount(*keyed, table, error)) {
                error = "the keyed copy of table " + table + " does not hold its " + std::to_string(before) + " rows";
                return false;
            }
        }
        note = std::string(earlierKey.empty() ? "the server's database was written without a key"
                                              : "the server's database was keyed by a derivation of its key") +
               "; its " + std::to_string(tables.size()) + " tables are now in a keyed file, every row counted";
    }
    std::filesystem::rename(copy, file, ec);
    if (ec) {
        error = "the keyed copy cannot replace " + file.string() + ": " + ec.message();
        return false;
    }
    // These belong to the database that was just replaced, and a log must not stay beside a file
    // it was not written for.
    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, ec);
    return true;
}

// An accounts table of an earlier server kept the tokens themselves: rewritten with their hashes,
// and the file vacuumed so that no page keeps a token.
bool hashStoredTokens(SQLiteConnection& db, std::string& error, std::string& note) {
    bool clear = false;
    {
        // Each row describes a column, with its name at index 1. The block ends this statement
        // before the table it describes is dropped.
        auto columns = db.prepare("PRAGMA table_info(accounts)", {}, error);
        if (!columns) return false;
        while (columns->step(error) == SQLiteStatement::Step::Row)
            clear = clear || columns->column(1) == SQLiteValue(std::string("token"));
    }
    if (!clear) return true;
    std::int64_t rows = 0;
    {
        // The new table, the copied rows, the drop and the rename share one transaction, so
        // nothing of the change is kept before commit().
        SQLiteTransaction tx(db, error);
        if (!tx.active() || !db.execute(accountsTable("accounts_hashed"), error)) return false;
        auto old = db.prepare("SELECT gu_id, token, password_hash, auth_code FROM accounts", {}, error);
        if (!old) return false;
        SQLiteStatement::Step step;
        while ((step = old->step(error)) == SQLiteStatement::Step::Row) {
            const SQLiteValue token = old->column(1);
            const auto* text = std::get_if<std::string>(&token);
            // No token becomes null and not the hash of an empty text, which would be the same for
            // all such accounts and break UNIQUE at the second one.
            const SQLiteValue hash =
                text && !text->empty() ? SQLiteValue(TokenIssuer::hashOf(*text)) : SQLiteValue(nullptr);
            if (!db.execute(
                    "INSERT INTO accounts_hashed (gu_id, token_hash, password_hash, auth_code) VALUES (?, ?, ?, ?)",
                    {old->column(0), hash, old->column(2), old->column(3)}, error))
                return false;
            ++rows;
        }
        // The loop ends on an error as well as after the last row; going on then would drop
        // accounts that were not copied.
        if (step == SQLiteStatement::Step::Error) return false;
        // SQLite refuses to drop a table while a statement still reads it.
        old.reset();
        if (!db.execute("DROP TABLE accounts", error) ||
            !db.execute("ALTER TABLE accounts_hashed RENAME TO accounts", error) || !tx.commit(error))
            return false;
    }
    // VACUUM cannot run inside a transaction, hence after the block.
    if (!db.execute("VACUUM", error)) return false;
    note = "the tokens of " + std::to_string(rows) + " accounts are now kept as hashes";
    return true;
}

// A name beside the damaged file that nothing holds yet, so that no earlier one is replaced.
std::filesystem::path asideName(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path candidate = file.string() + ".damaged";
    // With x.damaged taken, the next names tried are x.damaged-2 and x.damaged-3.
    for (int n = 2; std::filesystem::exists(candidate, ec); ++n)
        candidate = file.string() + ".damaged-" + std::to_string(n);
    return candidate;
}

// The file with its write-ahead companions moves aside whole, owner-only as it was kept.
bool setAside(const std::filesystem::path& file, std::filesystem::path& aside, std::string& error) {
    aside = asideName(file);
    std::error_code ec;
    // The log can hold commits that the main file does not have yet, and SQLite finds it by name
    // alone, so each companion gets the new name plus its own suffix.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path from = file.string() + suffix;
        if (!std::filesystem::exists(from, ec)) continue;
        const std::filesystem::path to = aside.string() + suffix;
        std::filesystem::rename(from, to, ec);
        if (ec) {
            error = "the damaged database cannot be set aside: " + ec.message();
            return false;
        }
        makeOwnerOnly(to);
    }
    return true;
}

}  // namespace

// Gives null with the reason in error when any step fails. The order counts: the damage check
// comes before anything writes to the file, the key is settled before the tables are touched, and
// the checkpoint connection is opened once the tables stand.
std::unique_ptr<ServerStore> ServerStore::open(const std::filesystem::path& file, const std::string& keyText,
                                               std::string& error, const std::function<void(const std::string&)>& log,
                                               OnDamage onDamage) {
    const std::string key = cipherKey(keyText);
    if (file.has_parent_path() && !platform::FileFolder(file.parent_path()).ensureExists()) {
        error = "cannot create the folder of " + file.string();
        return nullptr;
    }
    std::error_code ec;
    bool existed = std::filesystem::exists(file, ec);
    if (existed) {
        // Checked on a read-only connection of its own, so that a damaged file is not written to;
        // the empty write-ahead files such a connection makes go again with it.
        std::vector<std::filesystem::path> made;
        // Only companions that are absent now are noted for removal. A log that was already there
        // may hold commits and must survive the check.
        for (const char* suffix : {"-wal", "-shm"})
            if (const std::filesystem::path companion = file.string() + suffix; !std::filesystem::exists(companion, ec))
                made.push_back(companion);
        std::string why;
        auto check = SQLiteConnection::open(file.string(), key, SQLiteConnection::Mode::ReadOnly, why);
        // A file that does not open with this key is not called damaged; it goes on to the search
        // for an earlier key below.
        const bool damaged = check && !SQLiteIntegrity::check(*check, why);
        check.reset();
        for (const auto& companion : made) std::filesystem::remove(companion, ec);
        if (damaged) {
            if (onDamage == OnDamage::Refuse) {
                error = "the server's database " + file.string() + " is damaged, so it is left as it was: " + why;
                return nullptr;
            }
            std::filesystem::path aside;
            if (!setAside(file, aside, error)) return nullptr;
            if (log)
                log("the server's database is damaged (" + why + "); it is kept as " + aside.string() +
                    " and the server starts with a new one");
            // From here the file counts as new, so a failure to open it does not start the search
            // for an earlier key.
            existed = false;
        }
    }
    auto db = SQLiteConnection::open(file.string(), key, SQLiteConnection::Mode::ReadWriteCreate, error);
    if (!db && existed && !key.empty()) {
        std::string why, note;
        // Written without a key, or (before the key was taken as it stands) keyed by derivation.
        std::optional<std::string> earlier;
        // The text as given is tried only when cipherKey() changed it; otherwise it is the very
        // key that has just failed.
        for (const std::string& candidate : {std::string(), keyText})
            if (!earlier && (candidate.empty() || candidate != key) &&
                SQLiteConnection::open(file.string(), candidate, SQLiteConnection::Mode::ReadOnly, why))
                earlier = candidate;
        if (earlier) {
            if (!rekeyFile(file, *earlier, key, why, note)) {
                error = "the server's database cannot be keyed anew, so it is left as it was: " + why;
                return nullptr;
            }
            if (log) log(note);
            // The path now names another file, so the database is opened afresh with the present
            // key.
            db = SQLiteConnection::open(file.string(), key, SQLiteConnection::Mode::ReadWriteCreate, error);
        } else {
            error +=
                " (the key is the setting server_database_key, or the data folder's database.key when that "
                "is empty)";
        }
    }
    if (!db) return nullptr;
    makeOwnerOnly(file);
    // Many small transactions from many players: the write-ahead log keeps each commit cheap.
    if (!db->execute("PRAGMA journal_mode=WAL", error) || !db->execute("PRAGMA synchronous=NORMAL", error) ||
        !db->execute("PRAGMA busy_timeout=2000", error) || !db->execute("PRAGMA wal_autocheckpoint=0", error))
        return nullptr;
    std::string note;
    // IF NOT EXISTS leaves an accounts table of the older form as it is, so hashStoredTokens() has
    // to follow to find its token column and rewrite it.
    if (!db->execute(accountsTable("accounts"), error) || !hashStoredTokens(*db, error, note) ||
        !db->execute("CREATE TABLE IF NOT EXISTS sys_mail_reads (owner TEXT NOT NULL, mail TEXT NOT NULL, "
                     "read_time TEXT NOT NULL, PRIMARY KEY (owner, mail))",
                     error) ||
        !db->execute("CREATE TABLE IF NOT EXISTS slot_records (owner TEXT NOT NULL, add_time TEXT NOT NULL, "
                     "record TEXT NOT NULL)",
                     error) ||
        !db->execute("CREATE TABLE IF NOT EXISTS pickup_budgets (owner TEXT PRIMARY KEY, day TEXT NOT NULL, "
                     "gold INTEGER NOT NULL, beans INTEGER NOT NULL, tens INTEGER NOT NULL, props INTEGER NOT NULL)",
                     error) ||
        !db->execute("CREATE TABLE IF NOT EXISTS raise_allowances (owner TEXT PRIMARY KEY, gold INTEGER NOT NULL, "
                     "farm INTEGER NOT NULL, exp INTEGER NOT NULL)",
                     error) ||
        !db->execute("CREATE TABLE IF NOT EXISTS item_allowances (owner TEXT NOT NULL, stock INTEGER NOT NULL, "
                     "item TEXT NOT NULL, count INTEGER NOT NULL, PRIMARY KEY (owner, stock, item))",
                     error))
        return nullptr;
    if (!note.empty() && log) log(note);
    auto checkpoints = SQLiteConnection::open(file.string(), key, SQLiteConnection::Mode::ReadWrite, error);
    if (!checkpoints) return nullptr;
    // Repeated because the write-ahead files may have come into being since the first call.
    makeOwnerOnly(file);
    return std::unique_ptr<ServerStore>(new ServerStore(std::move(db), std::move(checkpoints)));
}

// The thread starts inside the initializer list and uses the mutex, the signal, the flag and the
// second connection at once. Members are made in the order of their declaration, so checkpointer_
// has to be declared after all of these.
ServerStore::ServerStore(std::unique_ptr<SQLiteConnection> db, std::unique_ptr<SQLiteConnection> checkpoints)
    : db_(std::move(db)), checkpoints_(std::move(checkpoints)), checkpointer_([this] { checkpointLoop(); }) {}

ServerStore::~ServerStore() {
    {
        std::lock_guard lock(stopMutex_);
        // Set under the mutex that the loop waits with, so the change cannot fall between its test
        // of the flag and its going to sleep.
        stopping_ = true;
    }
    stopSignal_.notify_all();
    // The loop may be in the middle of a checkpoint, so its connection is freed only after the
    // join.
    checkpointer_.join();
    // The store's own connection closes last and checkpoints what is left.
    checkpoints_.reset();
}

// open() turns automatic checkpoints off, so commits do not pay for them and this thread keeps the
// log from growing without end. It works on its own connection and takes the store's lock only
// when the log has become long.
void ServerStore::checkpointLoop() {
    // The length of the log in frames, checkpointed or not.
    const auto checkpoint = [this] {
        std::string error;
        // PASSIVE copies what it can without waiting for readers or writers. Column 1 of the
        // answer is the length of the log; a failure counts as 0, which ends this round and leaves
        // the work to the next.
        auto stmt = checkpoints_->prepare("PRAGMA wal_checkpoint(PASSIVE)", {}, error);
        if (!stmt || stmt->step(error) != SQLiteStatement::Step::Row) return std::int64_t{0};
        const SQLiteValue log = stmt->column(1);
        const auto* frames = std::get_if<std::int64_t>(&log);
        return frames ? *frames : 0;
    };
    std::unique_lock wait(stopMutex_);
    // wait_for() gives the flag's value, so a timeout runs a round and a stop ends the loop. The
    // mutex is let go during the round, or the destructor could not set the flag until the work
    // was done.
    while (!stopSignal_.wait_for(wait, kCheckpointEvery, [this] { return stopping_; })) {
        wait.unlock();
        // SQLite starts its log over only when every frame is copied and no reader needs it. The
        // second pass copies most of the rest while requests go on; the third holds the store's
        // lock, so that little is left to copy and none of the store's statements runs beside it.
        if (checkpoint() > kLogFramesBeforeCatchUp) {
            checkpoint();
            const auto lock = take();
            checkpoint();
        }
        wait.lock();
    }
}

// Creates a table at its first use and remembers its name. Names made in a batch are kept apart
// until endBatch() knows the outcome: after a commit they join created_, after a rollback they are
// forgotten and the next use creates the table again.
bool ServerStore::ensure(const RecordTable& table, std::string& error) {
    if (created_.count(table.name()) || createdInBatch_.count(table.name())) return true;
    if (!db_->execute(table.createSql(), error)) return false;
    // Made in a batch's transaction, the table is there only once the batch is kept.
    (inBatch() && batchBegun_ ? createdInBatch_ : created_).insert(table.name());
    return true;
}

// The store owns the statement it returns, one for each text. The same text must not be asked for
// again while its rows are still being read, because the reset would start it over with other
// values.
SQLiteStatement* ServerStore::statement(const std::string& sql, const std::vector<SQLiteValue>& params,
                                        std::string& error) {
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        auto prepared = db_->prepare(sql, params, error);
        if (!prepared) return nullptr;
        // Since the text is the key, values belong in the parameters: a text with values written
        // into it would add an entry for each of them.
        return &statements_.emplace(sql, std::move(*prepared)).first->second;
    }
    SQLiteStatement& stmt = found->second;
    // SQLite accepts new values only on a statement that has been reset.
    stmt.reset();
    for (std::size_t i = 0; i < params.size(); ++i) {
        // SQL parameters count from 1, so params[0] is bound at 1.
        if (!stmt.bind(static_cast<int>(i) + 1, params[i], error)) {
            stmt.reset();
            return nullptr;
        }
    }
    return &stmt;
}

// One step carries out a statement that returns no rows; an answer of one row counts as success
// too.
bool ServerStore::run(const std::string& sql, const std::vector<SQLiteValue>& params, std::string& error) {
    Used used{statement(sql, params, error)};
    return used.stmt && used.stmt->step(error) != SQLiteStatement::Step::Error;
}

// The cheaper way to write in a batch: it sets no savepoint, so a failure here cannot be undone
// alone and costs the whole batch, while atomically() loses only its own request.
bool ServerStore::writeRecords(const std::function<bool(std::string&)>& body, std::string& error) {
    // Inside a body of atomically() the savepoint or transaction around it undoes a failure, so
    // the batch need not be marked.
    if (depth_ > 0 || !inBatch()) return atomically(body, error);
    // The database may have dropped the transaction with the failure: nothing more joins it.
    if (!batchFailure_.empty()) {
        error = "an earlier write of the batch failed";
        return false;
    }
    if (!joinBatch(error)) return false;
    if (body(error)) return true;
    // Rows written before the failure are still in the transaction. The mark makes later writes
    // refuse and endBatch() roll everything back.
    if (batchFailure_.empty()) batchFailure_ = error;
    return false;
}

bool ServerStore::saveRows(const RecordTable& table, const std::string& owner, const std::vector<const void*>& rows,
                           std::string& error) {
    const auto lock = take();
    if (!ensure(table, error)) return false;
    return writeRecords(
        [&](std::string& err) {
            for (const void* row : rows) {
                const auto values = table.values(owner, row);
                // The delete makes the insert a replacement: the same gu_id twice in one call
                // leaves the later row. Rows of a table without a key are only added.
                if (table.keyed() && !run(table.deleteSql(), {owner, values[table.keyIndex()]}, err)) return false;
                if (!run(table.insertSql(), values, err)) return false;
            }
            return true;
        },
        error);
}

// add() makes a record and returns it to be filled; dropLast() takes it back when the row does not
// fit, and reading goes on with the next. After an error the records read so far remain. where and
// orderBy become part of the SQL, so changing values go into params.
void ServerStore::selectRows(const RecordTable& table, const std::string& where, const std::vector<SQLiteValue>& params,
                             const std::string& orderBy, std::string& error, const std::function<void*()>& add,
                             const std::function<void()>& dropLast) {
    const auto lock = take();
    // A table that was never written may not exist yet, and the SELECT would then fail instead of
    // finding nothing.
    if (!ensure(table, error)) return;
    std::string sql = table.selectSql();
    if (!where.empty()) sql += " WHERE " + where;
    if (!orderBy.empty()) sql += " ORDER BY " + orderBy;
    Used used{statement(sql, params, error)};
    if (!used.stmt) return;
    for (;;) {
        const auto step = used.stmt->step(error);
        if (step != SQLiteStatement::Step::Row) return;
        if (!table.read(*used.stmt, add())) dropLast();
    }
}

// An id without a row is no failure, since the DELETE then simply matches nothing.
bool ServerStore::eraseRows(const RecordTable& table, const std::string& owner, const std::vector<Guid>& ids,
                            std::string& error) {
    const auto lock = take();
    if (!table.keyed()) return false;
    if (!ensure(table, error)) return false;
    return writeRecords(
        [&](std::string& err) {
            for (const Guid& id : ids)
                if (!run(table.deleteSql(), {owner, id.toString()}, err)) return false;
            return true;
        },
        error);
}

// Runs body so that its writes are kept or undone together. Outside a batch that is a transaction
// of its own; in a batch it is a savepoint, so a failed request is undone while the batch's other
// writes stay.
bool ServerStore::atomically(const std::function<bool(std::string&)>& body, std::string& error) {
    const auto lock = take();
    // A nested call adds no transaction. Its writes stand or fall with the outermost body, which
    // must pass the failure on for them to be undone.
    if (depth_ > 0) return body(error);
    if (inBatch()) {
        if (!batchFailure_.empty()) {
            error = "an earlier write of the batch failed";
            return false;
        }
        if (!joinBatch(error)) return false;
        if (!run("SAVEPOINT request", {}, error)) return false;
        ++depth_;
        const bool ok = body(error);
        --depth_;
        if (ok && run("RELEASE request", {}, error)) return true;
        // A text of its own, so that the clean-up does not overwrite the reason body gave.
        std::string ignored;
        // ROLLBACK TO undoes the writes but leaves the savepoint open, so the RELEASE after it is
        // needed to end it.
        run("ROLLBACK TO request", {}, ignored);
        run("RELEASE request", {}, ignored);
        return false;
    }
    SQLiteTransaction tx(*db_, error);
    if (!tx.active()) return false;
    ++depth_;
    const bool ok = body(error);
    --depth_;
    return ok && tx.commit(error);
}

// A caller counts as a contender from before it waits until it holds the lock, which is what
// beginBatch() watches. The lock is recursive, so a method that holds it can call another that
// takes it, and a batch's thread can go on using the store.
std::unique_lock<std::recursive_mutex> ServerStore::take() {
    {
        std::lock_guard count(contendersMutex_);
        ++contenders_;
    }
    std::unique_lock lock(mutex_);
    {
        std::lock_guard count(contendersMutex_);
        --contenders_;
    }
    contendersGone_.notify_all();
    return lock;
}

void ServerStore::beginBatch() {
    if (inBatch()) return;
    // The others go first: the lock is not fair, and a busy worker that took it again at once
    // kept sign-ups waiting for seconds.
    std::unique_lock count(contendersMutex_);
    contendersGone_.wait(count, [this] { return contenders_ == 0; });
    // Let go before waiting for mutex_: take() needs the counter's mutex while it holds mutex_, so
    // keeping it here would leave both threads waiting for each other.
    count.unlock();
    batchLock_ = std::unique_lock(mutex_);
    batchOwner_ = std::this_thread::get_id();
    // The batch's reads share one read transaction: on their own, every statement took and let go
    // of the file's locks, a sixth of a busy worker's time. Failing that, each reads on its own.
    std::string error;
    batchBegun_ = run("BEGIN", {}, error);
}

bool ServerStore::joinBatch(std::string& error) {
    // Only this connection writes, so the read transaction's first write makes it the writer.
    if (!batchBegun_ && !run("BEGIN IMMEDIATE", {}, error)) return false;
    batchBegun_ = true;
    batchWritten_ = true;
    return true;
}

// Commits the batch, or rolls all of it back when a write failed or the commit does not succeed. A
// thread without a batch gets true and nothing happens.
bool ServerStore::endBatch(std::string& error) {
    if (!inBatch()) return true;
    bool ok = true;
    if (!batchFailure_.empty()) {
        error = "a write of the batch failed: " + batchFailure_;
        ok = false;
    } else if (batchBegun_ && !run("COMMIT", {}, error)) {
        ok = false;
    }
    // A COMMIT that fails can leave the transaction open, and the next BEGIN on this connection
    // would then fail.
    if (!ok && batchBegun_) {
        std::string ignored;
        run("ROLLBACK", {}, ignored);
    }
    if (ok) created_.merge(createdInBatch_);
    createdInBatch_.clear();
    batchBegun_ = false;
    batchWritten_ = false;
    batchFailure_.clear();
    batchOwner_ = {};
    // Last of all, because the thread that begins the next batch takes over the fields cleared
    // above.
    batchLock_.unlock();
    return ok;
}

// Through atomically(), so in a batch a failing statement is undone alone and does not spoil the
// rest.
bool ServerStore::execute(const std::string& sql, const std::vector<SQLiteValue>& params, std::string& error) {
    return atomically([&](std::string& err) { return run(sql, params, err); }, error);
}

// Null stands for a failure, for no row and for a stored null alike; error is what tells the first
// from the others.
SQLiteValue ServerStore::scalar(const std::string& sql, const std::vector<SQLiteValue>& params, std::string& error) {
    const auto lock = take();
    Used used{statement(sql, params, error)};
    if (!used.stmt || used.stmt->step(error) != SQLiteStatement::Step::Row) return nullptr;
    return used.stmt->column(0);
}

// A failure on the way gives an empty list and not the rows read so far, unlike selectRows(), so
// no caller takes a part for the whole.
std::vector<std::vector<SQLiteValue>> ServerStore::rows(const std::string& sql, const std::vector<SQLiteValue>& params,
                                                        std::string& error) {
    const auto lock = take();
    std::vector<std::vector<SQLiteValue>> out;
    Used used{statement(sql, params, error)};
    if (!used.stmt) return out;
    for (;;) {
        const auto step = used.stmt->step(error);
        if (step == SQLiteStatement::Step::Done) return out;
        if (step != SQLiteStatement::Step::Row) return {};
        auto& row = out.emplace_back();
        for (int c = 0; c < used.stmt->columnCount(); ++c) row.push_back(used.stmt->column(c));
    }
}

}  // namespace server
