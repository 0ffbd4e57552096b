#include "model/LocalDatabase.h"

#include <filesystem>
#include <utility>

#include "model/LocalSchema.h"
#include "model/SQLiteIntegrity.h"

LocalDatabase::LocalDatabase(std::string path, std::string key) : path_(std::move(path)), key_(std::move(key)) {}

bool LocalDatabase::open(std::string& error) {
    if (connection_) return true;
    return reopen(error);
}

bool LocalDatabase::reopen(std::string& error) {
    connection_.reset();
    connection_ = SQLiteConnection::open(path_, key_, SQLiteConnection::Mode::ReadWriteCreate, error);
    return connection_ != nullptr;
}

void LocalDatabase::close() { connection_.reset(); }

bool LocalDatabase::isUsable(std::string& why) const {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path_, ec)) {
        why = "no database file " + path_;
        return false;
    }
    // A connection of its own, read-only, so that the check never creates or changes anything.
    auto db = SQLiteConnection::open(path_, key_, SQLiteConnection::Mode::ReadOnly, why);
    if (!db || !LocalSchema::holdsTables(*db, why)) return false;
    if (SQLiteIntegrity::check(*db, why)) return true;
    why = "database " + path_ + ": " + why;
    return false;
}
