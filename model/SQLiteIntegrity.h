#pragma once

#include <string>

#include "model/SQLiteConnection.h"

// The integrity check of a database file: every page of every table and index is read and
// checked, so that a damaged page (for a keyed file, one whose seal no longer matches) shows
// here rather than at a later write. Opening a connection reads the schema only, so a byte
// flipped further in passes it.
class SQLiteIntegrity {
public:
    // False with the check's first report in `why`.
    static bool check(SQLiteConnection& db, std::string& why);
};
