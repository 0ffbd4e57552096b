#include "model/LocalDatabase.h"

#include <utility>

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
