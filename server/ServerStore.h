#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "model/Guid.h"
#include "model/SQLiteConnection.h"
#include "model/SQLiteTransaction.h"
#include "server/RecordTable.h"

namespace server {

// The server's own database: one owner-only file in its data folder, keyed (plain only when
// opened with an empty key, as tests do), one table per record type made from the record's
// field table, and the accounts' secrets (token hashes, password hashes) in a table of their
// own. A file an earlier server wrote is taken over: a plain one is keyed, tokens kept in the
// clear are hashed, each step logged; a file that opens neither way is refused as it is, and so
// is one that fails its integrity check (see OnDamage).
// Every statement binds its values; every write runs in a transaction. Statements are prepared
// once per text and kept (preparing was a tenth of a loaded server's time).
// The web interface and the game plug-in's worker share it: each call holds the store's lock,
// and `hold()` keeps it across a read-modify-write. The worker batches: the writes of one batch
// of requests share one transaction (a commit per upload was most of a loaded server's time and
// of its slowest answers), each request's writes still all or none within it. Checkpoints,
// which copy the write-ahead log into the file and wait for the disk, run on a thread of the
// store's own with a second connection, so that no commit syncs the disk itself; when the log
// has grown long, a last short catch-up holds the lock so that the log can start over.
class ServerStore {
public:
    // What opening does with a file that fails its integrity check: refuse it, naming the
    // reason and leaving it as it is, or move it aside (with its write-ahead files, owner-only)
    // and start a new one, which the embedded server does so that no player is locked out.
    enum class OnDamage { Refuse, SetAside };

    static std::unique_ptr<ServerStore> open(const std::filesystem::path& file, const std::string& key,
                                             std::string& error,
                                             const std::function<void(const std::string&)>& log = {},
                                             OnDamage onDamage = OnDamage::Refuse);

    std::unique_lock<std::recursive_mutex> hold() { return take(); }

    // Inserts or replaces the records as the owner's rows, all or none.
    template <class T> bool save(const std::string& owner, const std::vector<T>& records, std::string& error) {
        std::vector<const void*> rows;
        for (const T& r : records) rows.push_back(&r);
        return saveRows(table<T>(), owner, rows, error);
    }
    // Rows matching `where` (SQL over the record's column names, with `?` for the values), in key
    // or arrival order; an empty `where` takes every row. Rows that no longer read are skipped.
    template <class T> std::vector<T> select(const std::string& where, const std::vector<SQLiteValue>& params,
                                             std::string& error, const std::string& orderBy = "rowid") {
        std::vector<T> out;
        selectRows(
            table<T>(), where, params, orderBy, error, [&]() -> void* { return &out.emplace_back(); },
            [&] { out.pop_back(); });
        return out;
    }
    template <class T> std::vector<T> ofOwner(const std::string& owner, std::string& error) {
        return select<T>("owner = ?", {owner}, error);
    }
    // Deletes the owner's rows with these GUIDs, all or none.
    template <class T> bool erase(const std::string& owner, const std::vector<Guid>& ids, std::string& error) {
        return eraseRows(table<T>(), owner, ids, error);
    }

    // Makes the record type's table when it is missing.
    template <class T> bool declare(std::string& error) {
        const auto lock = take();
        return ensure(table<T>(), error);
    }
    // Runs the writes of `body` as one transaction (inside an outer one, as part of it): all
    // are kept when it returns true, none otherwise.
    bool atomically(const std::function<bool(std::string&)>& body, std::string& error);
    // From here until endBatch() on this thread, every top-level write joins one transaction
    // (the first opens it); the store's lock is held throughout. A write of records (save,
    // erase) is all or none by itself: its statements replace or delete rows by their key,
    // which fails only when the database does, and such a failure fails the batch. Any other
    // write is a savepoint of its own. (Each savepoint keeps a sealed copy of every page it
    // changes: for the record writes, that sealing was most of a loaded server's time.)
    void beginBatch();
    // Commits the batch and lets the lock go; false with the reason when the commit or a
    // record write failed, and then none of the batch's writes are kept.
    bool endBatch(std::string& error);
    // Whether the batch has written anything that its commit is still to keep.
    bool batchWritten() const { return batchWritten_; }
    bool execute(const std::string& sql, const std::vector<SQLiteValue>& params, std::string& error);
    // The first column of the first row; NULL when there is none.
    SQLiteValue scalar(const std::string& sql, const std::vector<SQLiteValue>& params, std::string& error);
    // Every row, each with its columns in order; none when the query fails (and `error`).
    std::vector<std::vector<SQLiteValue>> rows(const std::string& sql, const std::vector<SQLiteValue>& params,
                                               std::string& error);

private:
    ServerStore(std::unique_ptr<SQLiteConnection> db, std::unique_ptr<SQLiteConnection> checkpoints);

public:
    ~ServerStore();
    ServerStore(const ServerStore&) = delete;
    ServerStore& operator=(const ServerStore&) = delete;
    // Write-ahead log frames past which the checkpoint thread catches up under the lock.
    static constexpr std::int64_t kLogFramesBeforeCatchUp = 4096;
    // How often the checkpoint thread copies the log into the file. A commit that writes to the
    // log while a checkpoint syncs it can wait for the sync; once a second, a loaded server's
    // sync took about 100 ms and some commits waited 15-38 ms for it.
    static constexpr std::chrono::milliseconds kCheckpointEvery{100};

private:
    void checkpointLoop();

    template <class T> static const RecordTable& table() {
        static const RecordTable t(T::descriptor());
        return t;
    }
    bool ensure(const RecordTable& table, std::string& error);
    bool saveRows(const RecordTable& table, const std::string& owner, const std::vector<const void*>& rows,
                  std::string& error);
    void selectRows(const RecordTable& table, const std::string& where, const std::vector<SQLiteValue>& params,
                    const std::string& orderBy, std::string& error, const std::function<void*()>& add,
                    const std::function<void()>& dropLast);
    bool eraseRows(const RecordTable& table, const std::string& owner, const std::vector<Guid>& ids,
                   std::string& error);
    // Runs `body`, whose writes are all or none unless the database fails, as a top-level write.
    bool writeRecords(const std::function<bool(std::string&)>& body, std::string& error);
    // The kept statement of `sql`, reset, with `params` bound; null (and `error`) when it does not
    // prepare or bind. Reset it after use (see Used), so that it holds no read of the database.
    SQLiteStatement* statement(const std::string& sql, const std::vector<SQLiteValue>& params, std::string& error);
    struct Used {
        SQLiteStatement* stmt;
        ~Used() {
            if (stmt) stmt->reset();
        }
    };
    bool run(const std::string& sql, const std::vector<SQLiteValue>& params, std::string& error);

    // The store's lock, counted while it is waited for (see beginBatch()).
    std::unique_lock<std::recursive_mutex> take();

    std::recursive_mutex mutex_;
    std::mutex contendersMutex_;
    std::condition_variable contendersGone_;
    int contenders_ = 0;
    std::unique_ptr<SQLiteConnection> db_;
    std::set<std::string> created_;
    std::set<std::string> createdInBatch_;
    int depth_ = 0;
    std::unique_lock<std::recursive_mutex> batchLock_;
    // The thread of the batch, set and cleared while it holds the lock, so that another thread
    // that has just taken the lock never takes the batch for its own (the lock's own flag is
    // cleared only after it lets go).
    std::thread::id batchOwner_;
    bool inBatch() const { return batchOwner_ == std::this_thread::get_id(); }
    // Makes the batch's transaction a write transaction, beginning one when there is none.
    bool joinBatch(std::string& error);
    bool batchBegun_ = false;    // the batch's transaction is open
    bool batchWritten_ = false;  // and has written
    std::string batchFailure_;
    std::map<std::string, SQLiteStatement> statements_;
    std::unique_ptr<SQLiteConnection> checkpoints_;
    std::mutex stopMutex_;
    std::condition_variable stopSignal_;
    bool stopping_ = false;
    std::thread checkpointer_;
};

}  // namespace server
