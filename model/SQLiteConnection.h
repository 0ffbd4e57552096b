#pragma once

#include "model/SQLiteStatement.h"
#include "model/SQLiteValue.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

// One connection to the local database file. Files are encrypted with the key they are
// opened with (an empty key opens a plain file). Every file this program writes uses the
// same page size and key derivation, so the packaged copy and the device file agree.
class SQLiteConnection {
public:
    enum class Mode { ReadWriteCreate, ReadWrite, ReadOnly };

    // Page size of every file, keyed or not: larger pages spread the per-page cipher work.
    static constexpr int kPageSize = 8192;
    // Key-derivation rounds: opening and keying has to stay well under a frame budget
    // on a phone, and the key itself is a setting of the app, not a user password.
    static constexpr int kKdfIterations = 16000;
    // Page cache of a connection, in KiB: large enough to hold a whole plot table, so that
    // replacing it does not read and decrypt its pages again.
    static constexpr int kCacheKiB = 8192;

    // Opens and keys the file and reads it at once: a wrong key or a damaged file only
    // shows at the first read, so they fail here with a clear text instead of looking
    // like an empty database. Returns null and fills `error` on failure.
    static std::unique_ptr<SQLiteConnection> open(const std::string& path, const std::string& key, Mode mode,
                                                  std::string& error);

    ~SQLiteConnection();
    SQLiteConnection(const SQLiteConnection&) = delete;
    SQLiteConnection& operator=(const SQLiteConnection&) = delete;

    const std::string& path() const { return path_; }

    // A statement with its values bound to the `?` parameters in order. Values never
    // become part of the SQL text.
    std::optional<SQLiteStatement> prepare(const std::string& sql, const std::vector<SQLiteValue>& params,
                                           std::string& error);
    // Runs a statement that returns no rows (or whose rows are not wanted).
    bool execute(const std::string& sql, const std::vector<SQLiteValue>& params, std::string& error);
    bool execute(const std::string& sql, std::string& error) { return execute(sql, {}, error); }

    // Rows changed by the last insert, update or delete.
    int changes() const;

private:
    SQLiteConnection(sqlite3* db, std::string path);
    sqlite3* db_;
    std::string path_;
};
