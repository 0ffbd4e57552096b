#include "server/ServerStore.h"

#include <functional>

#include "platform/FileFolder.h"

namespace server {

std::unique_ptr<ServerStore> ServerStore::open(const std::filesystem::path& file, const std::string& key,
                                               std::string& error) {
    if (file.has_parent_path() && !platform::FileFolder(file.parent_path()).ensureExists()) {
        error = "cannot create the folder of " + file.string();
        return nullptr;
    }
    auto db = SQLiteConnection::open(file.string(), key, SQLiteConnection::Mode::ReadWriteCreate, error);
    if (!db) return nullptr;
    // Many small transactions from many players: the write-ahead log keeps each commit cheap.
    if (!db->execute("PRAGMA journal_mode=WAL", error) || !db->execute("PRAGMA synchronous=NORMAL", error) ||
        !db->execute("PRAGMA busy_timeout=2000", error))
        return nullptr;
    if (!db->execute("CREATE TABLE IF NOT EXISTS accounts (gu_id TEXT PRIMARY KEY, token TEXT UNIQUE, "
                     "password_hash TEXT NOT NULL DEFAULT '', auth_code TEXT NOT NULL DEFAULT '')",
                     error) ||
        !db->execute("CREATE TABLE IF NOT EXISTS sys_mail_reads (owner TEXT NOT NULL, mail TEXT NOT NULL, "
                     "read_time TEXT NOT NULL, PRIMARY KEY (owner, mail))",
                     error) ||
        !db->execute("CREATE TABLE IF NOT EXISTS slot_records (owner TEXT NOT NULL, add_time TEXT NOT NULL, "
                     "record TEXT NOT NULL)",
                     error))
        return nullptr;
    return std::unique_ptr<ServerStore>(new ServerStore(std::move(db)));
}

bool ServerStore::ensure(const RecordTable& table, std::string& error) {
    if (created_.count(table.name())) return true;
    if (!db_->execute(table.createSql(), error)) return false;
    created_.insert(table.name());
    return true;
}

bool ServerStore::saveRows(const RecordTable& table, const std::string& owner, const std::vector<const void*>& rows,
                           std::string& error) {
    std::lock_guard lock(mutex_);
    if (!ensure(table, error)) return false;
    return atomically(
        [&](std::string& err) {
            std::optional<SQLiteStatement> stmt;
            for (const void* row : rows) {
                const auto values = table.values(owner, row);
                if (!stmt) {
                    stmt = db_->prepare(table.insertSql(), values, err);
                    if (!stmt) return false;
                } else {
                    stmt->reset();
                    for (std::size_t i = 0; i < values.size(); ++i)
                        if (!stmt->bind(static_cast<int>(i) + 1, values[i], err)) return false;
                }
                if (stmt->step(err) == SQLiteStatement::Step::Error) return false;
            }
            return true;
        },
        error);
}

void ServerStore::selectRows(const RecordTable& table, const std::string& where, const std::vector<SQLiteValue>& params,
                             const std::string& orderBy, std::string& error, const std::function<void*()>& add,
                             const std::function<void()>& dropLast) {
    std::lock_guard lock(mutex_);
    if (!ensure(table, error)) return;
    std::string sql = table.selectSql();
    if (!where.empty()) sql += " WHERE " + where;
    if (!orderBy.empty()) sql += " ORDER BY " + orderBy;
    auto stmt = db_->prepare(sql, params, error);
    if (!stmt) return;
    for (;;) {
        const auto step = stmt->step(error);
        if (step != SQLiteStatement::Step::Row) return;
        if (!table.read(*stmt, add())) dropLast();
    }
}

bool ServerStore::eraseRows(const RecordTable& table, const std::string& owner, const std::vector<Guid>& ids,
                            std::string& error) {
    std::lock_guard lock(mutex_);
    if (!table.keyed()) return false;
    if (!ensure(table, error)) return false;
    return atomically(
        [&](std::string& err) {
            for (const Guid& id : ids)
                if (!db_->execute("DELETE FROM \"" + table.name() + "\" WHERE owner = ? AND gu_id = ?",
                                  {owner, id.toString()}, err))
                    return false;
            return true;
        },
        error);
}

bool ServerStore::atomically(const std::function<bool(std::string&)>& body, std::string& error) {
    std::lock_guard lock(mutex_);
    if (depth_ > 0) return body(error);
    if (batchLock_.owns_lock()) {
        if (!batchOpen_ && !db_->execute("BEGIN IMMEDIATE", error)) return false;
        batchOpen_ = true;
        if (!db_->execute("SAVEPOINT request", error)) return false;
        ++depth_;
        const bool ok = body(error);
        --depth_;
        if (ok && db_->execute("RELEASE request", error)) return true;
        std::string ignored;
        db_->execute("ROLLBACK TO request", ignored);
        db_->execute("RELEASE request", ignored);
        return false;
    }
    SQLiteTransaction tx(*db_, error);
    if (!tx.active()) return false;
    ++depth_;
    const bool ok = body(error);
    --depth_;
    return ok && tx.commit(error);
}

void ServerStore::beginBatch() {
    if (!batchLock_.owns_lock()) batchLock_ = std::unique_lock(mutex_);
}

bool ServerStore::endBatch(std::string& error) {
    if (!batchLock_.owns_lock()) return true;
    bool ok = true;
    if (batchOpen_ && !db_->execute("COMMIT", error)) {
        std::string ignored;
        db_->execute("ROLLBACK", ignored);
        ok = false;
    }
    batchOpen_ = false;
    batchLock_.unlock();
    return ok;
}

bool ServerStore::execute(const std::string& sql, const std::vector<SQLiteValue>& params, std::string& error) {
    return atomically([&](std::string& err) { return db_->execute(sql, params, err); }, error);
}

SQLiteValue ServerStore::scalar(const std::string& sql, const std::vector<SQLiteValue>& params, std::string& error) {
    std::lock_guard lock(mutex_);
    auto stmt = db_->prepare(sql, params, error);
    if (!stmt || stmt->step(error) != SQLiteStatement::Step::Row) return nullptr;
    return stmt->column(0);
}

}  // namespace server
