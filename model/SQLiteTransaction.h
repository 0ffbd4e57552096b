#pragma once

#include <string>

class SQLiteConnection;

// An explicit transaction: rolls back on destruction unless commit() succeeded.
class SQLiteTransaction {
public:
    SQLiteTransaction(SQLiteConnection& connection, std::string& error);
    ~SQLiteTransaction();
    SQLiteTransaction(const SQLiteTransaction&) = delete;
    SQLiteTransaction& operator=(const SQLiteTransaction&) = delete;

    // False when the transaction could not be started.
    bool active() const { return active_; }
    bool commit(std::string& error);

private:
    SQLiteConnection& connection_;
    bool active_ = false;
};
