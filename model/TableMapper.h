#pragma once

#include "model/RecordDescriptor.h"
#include "model/SQLiteConnection.h"
#include "model/SQLiteStatement.h"
#include "model/SQLiteValue.h"

#include <optional>
#include <string>
#include <vector>

// Maps records to the rows of their local table through the records' field tables: the table
// is named after the record type and has one column per stored field, named as the field.
// Values always travel as bound parameters; table and column names come only from the field
// tables. Stored forms: GUIDs as lower-case text, dates as "yyyy-MM-dd HH:mm:ss", booleans as
// 1 and 0, integers and enumerations as integers, decimals and floating-point numbers as reals.
class TableMapper {
public:
    // The stored fields of a record type, in declaration order.
    static std::vector<const FieldDescriptor*> columns(const RecordDescriptor& d);
    // "CREATE TABLE" of the record type's table (for building a database file).
    static std::string createTableSql(const RecordDescriptor& d);
    // The same for a table of some columns of a record type, under another name.
    static std::string createTableSql(std::string_view table, const RecordDescriptor& d,
                                      const std::vector<std::string_view>& columnNames, std::string& error);

    static bool deleteAll(SQLiteConnection& db, const RecordDescriptor& d, std::string& error);

    // The stored form of one field of a record; nullopt when the field cannot be a column.
    static std::optional<SQLiteValue> columnValue(const FieldDescriptor& f, const void* record);
    // Sets a field from a column value; false when the value does not fit the field.
    static bool setField(const FieldDescriptor& f, void* record, const SQLiteValue& value);
    // Fills the fields of `record` (which holds its defaults) from the current row by column
    // name; columns without a field are passed over, fields without a column keep their value.
    static bool readRow(const SQLiteStatement& row, const RecordDescriptor& d, void* record, std::string& error);

    // Runs a query and reads every row into a new record.
    template <class T> static bool query(SQLiteConnection& db, const std::string& sql,
                                         const std::vector<SQLiteValue>& params, std::vector<T>& out,
                                         std::string& error) {
        auto statement = db.prepare(sql, params, error);
        if (!statement) return false;
        std::vector<T> rows;
        SQLiteStatement::Step step;
        while ((step = statement->step(error)) == SQLiteStatement::Step::Row) {
            T record;
            if (!readRow(*statement, T::descriptor(), &record, error)) return false;
            rows.push_back(std::move(record));
        }
        if (step == SQLiteStatement::Step::Error) return false;
        out = std::move(rows);
        return true;
    }

    // Inserts records of one type as new rows with one prepared statement.
    class Inserter {
    public:
        Inserter(SQLiteConnection& db, const RecordDescriptor& d);
        // False when the statement could not be prepared (a missing table, a column mismatch).
        bool ready(std::string& error) const;
        bool insert(const void* record, std::string& error);

    private:
        const RecordDescriptor& descriptor_;
        std::vector<const FieldDescriptor*> columns_;
        std::optional<SQLiteStatement> statement_;
        std::string prepareError_;
    };
};
