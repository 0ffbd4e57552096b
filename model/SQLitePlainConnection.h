#pragma once

#include "model/LocalDatabase.h"

#include <string>

// The state hub's connection for rules that run SQL text of their own. There is one file
// and one key, so its statements run on the shared keyed connection; opening and closing
// it only keep the books that the hub's renewal policy reads (a renewal after every 300
// reopens, and one before the first statement of a run).
class SQLitePlainConnection {
public:
    explicit SQLitePlainConnection(LocalDatabase& database);

    // Starts over with a closed connection.
    void contect_data();
    // Makes sure the connection is open, opening the shared one when it is absent. False
    // with `error` when the file cannot be opened (wrong key, damaged file).
    bool data_open_check(std::string& error);
    void colse_data();

    bool isOpen() const { return open_; }
    // The connection for the next statement; null while closed.
    SQLiteConnection* connection();

    // False until the first renewal.
    bool init = false;
    // Opens so far.
    int op_time = 0;
    // Opens since the last renewal.
    int re_op_tiem = 0;

private:
    LocalDatabase& database_;
    bool open_ = false;
};
