#pragma once

#include "model/RecordDescriptor.h"
#include "model/SQLiteConnection.h"

#include <string>
#include <vector>

// The tables of the local database: one per stored record type, with the columns of its
// stored fields, and the account table Member_Data that the rules read with SQL text. The
// program never creates a table at run time; this builds the packaged copy.
class LocalSchema {
public:
    // The record types with a local table, member tables first.
    static const std::vector<const RecordDescriptor*>& tables();
    // The columns of Member_Data, taken from the member record.
    static const std::vector<std::string_view>& memberDataColumns();
    // Creates every table in an empty database.
    static bool create(SQLiteConnection& db, std::string& error);
    // Whether the database holds every table above; `error` names the first one missing.
    static bool holdsTables(SQLiteConnection& db, std::string& error);
};
