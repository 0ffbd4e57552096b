#include "model/SQLiteConnection.h"

#include "model/SQLiteKeyCache.h"

#include <sqlcipher/sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

// Time a statement waits for the other connection on the same file to finish.
constexpr int kBusyTimeoutMs = 2000;

std::string describe(sqlite3* db, int rc) {
    if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) {
        return "the file is not a readable database: it is damaged or its key is wrong (" +
               std::string(sqlite3_errstr(rc)) + ")";
    }
    return db != nullptr ? std::string(sqlite3_errmsg(db)) : std::string(sqlite3_errstr(rc));
}

bool run(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        error = describe(db, rc);
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool holdsPages(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    bool pages = false;
    if (sqlite3_prepare_v2(db, "PRAGMA page_count;", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        pages = sqlite3_column_int64(stmt, 0) > 0;
    sqlite3_finalize(stmt);
    return pages;
}

}  // namespace

std::unique_ptr<SQLiteConnection> SQLiteConnection::open(const std::string& path, const std::string& key, Mode mode,
                                                         std::string& error) {
    // No page cache made ahead for each connection (a hundred pages, written through at once):
    // pages are taken as they are read. Set before the library's first use; later it changes nothing.
    [[maybe_unused]] static const bool pagesOnDemand =
        sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0) == SQLITE_OK;
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
        case Mode::ReadWriteCreate:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            break;
        case Mode::ReadWrite:
            flags |= SQLITE_OPEN_READWRITE;
            break;
        case Mode::ReadOnly:
            flags |= SQLITE_OPEN_READONLY;
            break;
    }
    // A missing file is made here, owner-only, rather than by the library with the process's
    // default mode; its journal and write-ahead files take the mode of the database file.
    if (mode == Mode::ReadWriteCreate && !path.empty() && path != ":memory:") {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
        } else if (errno != EEXIST) {
            error = "database " + path + ": cannot create the file: " + std::strerror(errno);
            return nullptr;
        }
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    const auto fail = [&](const std::string& what) {
        error = "database " + path + ": " + what;
        sqlite3_close(db);
        return nullptr;
    };
    if (rc != SQLITE_OK) return fail(describe(db, rc));
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    std::string why;
    if (!key.empty()) {
        const std::string spec = SQLiteKeyCache::keySpec(path, key);
        rc = sqlite3_key(db, spec.data(), static_cast<int>(spec.size()));
        if (rc != SQLITE_OK) return fail(describe(db, rc));
        const std::string cipher = "PRAGMA cipher_page_size = " + std::to_string(kPageSize) +
                                   "; PRAGMA kdf_iter = " + std::to_string(kKdfIterations) + ";";
        if (!run(db, cipher.c_str(), why)) return fail(why);
    } else {
        const std::string plain = "PRAGMA page_size = " + std::to_string(kPageSize) + ";";
        if (!run(db, plain.c_str(), why)) return fail(why);
    }
    if (!run(db, ("PRAGMA cache_size = " + std::to_string(-kCacheKiB) + ";").c_str(), why)) return fail(why);
    // The first read is where a wrong key or a damaged file shows.
    if (!run(db, "SELECT count(*) FROM sqlite_master;", why)) return fail(why);
    // A commit appends its pages to the write-ahead file without waiting for the disk: the
    // start-up chain replaces a table per answer, and three syncs per commit were most of its
    // time. A crash of the program loses nothing; a power cut can lose the last commits,
    // never the file's consistency, and the tables are downloaded again at the next start.
    // A file without pages is left as it is: opening never writes a new file (it may yet be
    // keyed otherwise, or filled by export), and the packaged copy is built in rollback mode.
    // Where the switch cannot be made at once (another connection reading, no room for the
    // file), the connection keeps the rollback journal: slower commits, the same rows.
    if (mode != Mode::ReadOnly && holdsPages(db)) {
        sqlite3_busy_timeout(db, 0);
        run(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;", why);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
    }
    return std::unique_ptr<SQLiteConnection>(new SQLiteConnection(db, path));
}

SQLiteConnection::SQLiteConnection(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

SQLiteConnection::~SQLiteConnection() { sqlite3_close_v2(db_); }

std::optional<SQLiteStatement> SQLiteConnection::prepare(const std::string& sql, const std::vector<SQLiteValue>& params,
                                                         std::string& error) {
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        error = describe(db_, rc);
        sqlite3_finalize(stmt);
        return std::nullopt;
    }
    SQLiteStatement statement(db_, stmt);
    if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(stmt)) {
        error = "statement expects " + std::to_string(sqlite3_bind_parameter_count(stmt)) + " values, got " +
                std::to_string(params.size());
        return std::nullopt;
    }
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (!statement.bind(static_cast<int>(i) + 1, params[i], error)) return std::nullopt;
    }
    return statement;
}

bool SQLiteConnection::execute(const std::string& sql, const std::vector<SQLiteValue>& params, std::string& error) {
    auto statement = prepare(sql, params, error);
    if (!statement) return false;
    SQLiteStatement::Step step;
    while ((step = statement->step(error)) == SQLiteStatement::Step::Row) {}
    return step == SQLiteStatement::Step::Done;
}

int SQLiteConnection::changes() const { return sqlite3_changes(db_); }
