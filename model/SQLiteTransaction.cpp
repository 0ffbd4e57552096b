/*
 * Wraps BEGIN, COMMIT and ROLLBACK in an object's lifetime.
 */
#include "model/SQLiteTransaction.h"

#include "model/SQLiteConnection.h"

SQLiteTransaction::SQLiteTransaction(SQLiteConnection& connection, std::string& error) : connection_(connection) {
    // IMMEDIATE takes the write lock now, so a competing writer shows here and not at the first
    // write.
    active_ = connection_.execute("BEGIN IMMEDIATE;", error);
}

SQLiteTransaction::~SQLiteTransaction() {
    if (active_) {
        std::string ignored;
        connection_.execute("ROLLBACK;", ignored);
    }
}

bool SQLiteTransaction::commit(std::string& error) {
    if (!active_) return false;
    // After a failed commit active_ stays true, so the destructor still rolls back.
    if (!connection_.execute("COMMIT;", error)) return false;
    active_ = false;
    return true;
}
