#pragma once

#include "model/SQLiteConnection.h"

#include <memory>
#include <string>

// The local database file and the one keyed connection that the whole program shares for
// typed queries and SQL text alike. Whoever finds the connection absent opens it; it stays
// open for the rest of the run unless the file is replaced and a new one is opened.
class LocalDatabase {
public:
    LocalDatabase(std::string path, std::string key);

    const std::string& path() const { return path_; }

    // The shared connection, or null while none is open.
    SQLiteConnection* GetSQLitecon() { return connection_.get(); }
    // Opens the shared connection when it is absent (read-write, creating the file when
    // missing). False with `error` on a wrong key or a damaged file; nothing stays open then.
    bool open(std::string& error);
    // Opens a new connection and makes it the shared one, in place of the current one.
    bool reopen(std::string& error);
    void close();

    // Whether the file is a usable local database: it opens with the key and holds every
    // table of the schema. A missing, empty, damaged or foreign file is not; `why` says why.
    bool isUsable(std::string& why) const;

private:
    std::string path_;
    std::string key_;
    std::unique_ptr<SQLiteConnection> connection_;
};
