#pragma once

#include "model/SQLiteValue.h"

#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

// A prepared statement of a SQLiteConnection. Rows are stepped one by one; columns are
// read by index or by name. The statement must not outlive its connection.
class SQLiteStatement {
public:
    enum class Step { Row, Done, Error };

    SQLiteStatement(sqlite3* db, sqlite3_stmt* stmt);
    ~SQLiteStatement();
    SQLiteStatement(SQLiteStatement&& other) noexcept;
    SQLiteStatement& operator=(SQLiteStatement&& other) noexcept;
    SQLiteStatement(const SQLiteStatement&) = delete;
    SQLiteStatement& operator=(const SQLiteStatement&) = delete;

    // Binds a value to the 1-based parameter `index`.
    bool bind(int index, const SQLiteValue& value, std::string& error);
    // Runs the statement up to its next row. On Error, `error` holds the reason.
    Step step(std::string& error);
    // Makes the statement ready to run again; bound values are cleared.
    void reset();

    int columnCount() const;
    std::string columnName(int index) const;
    // Index of the column with this name, or -1.
    int columnIndex(const std::string& name) const;
    SQLiteValue column(int index) const;
    // The column with this name; NULL when the row has no such column.
    SQLiteValue column(const std::string& name) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_;
};
