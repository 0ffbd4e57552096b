#pragma once

#include <string>
#include <vector>

#include "model/RecordDescriptor.h"
#include "model/SQLiteStatement.h"
#include "model/SQLiteValue.h"

namespace server {

// A table of the server's store made from a record type's field table: an owner column (the
// member the row belongs to) and one column per field that travels in JSON, nested records and
// lists as their JSON text. A record type with a `gu_id` is keyed by owner and `gu_id`, so one
// member's rows never replace another's; other types keep their rows in arrival order.
class RecordTable {
public:
    explicit RecordTable(const RecordDescriptor& descriptor);

    const RecordDescriptor& descriptor() const { return descriptor_; }
    const std::string& name() const { return name_; }
    bool keyed() const { return keyed_; }

    // The statements' texts are made once: a busy server read a member's row thousands of times a
    // second, and making its SELECT each time was a third of the read.
    const std::string& createSql() const { return createSql_; }
    // INSERT of one row; its values come from values(). A keyed row replaces the owner's row
    // of its key by deleteSql() first, bound to the owner and the key.
    const std::string& insertSql() const { return insertSql_; }
    const std::string& deleteSql() const { return deleteSql_; }
    // "SELECT <columns> FROM <table>" (the caller adds its WHERE and ORDER BY).
    const std::string& selectSql() const { return selectSql_; }
    std::vector<SQLiteValue> values(const std::string& owner, const void* record) const;
    // Where values() puts the gu_id of a keyed record.
    std::size_t keyIndex() const { return keyIndex_; }
    // Fills a record that holds its defaults from a row of selectSql(); false when a stored value
    // does not fit its field (the record is then partly filled and must be dropped).
    bool read(const SQLiteStatement& row, void* record) const;

private:
    const RecordDescriptor& descriptor_;
    std::string name_;
    std::vector<const FieldDescriptor*> columns_;
    bool keyed_ = false;
    std::size_t keyIndex_ = 0;
    std::string createSql_;
    std::string insertSql_;
    std::string deleteSql_;
    std::string selectSql_;
};

}  // namespace server
