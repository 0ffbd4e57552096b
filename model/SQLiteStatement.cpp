/*
 * Owns one prepared statement and converts between SQLiteValue and SQLite's own types. Values are
 * bound first, then step() moves from row to row, and the column methods read the current row.
 * Ownership passes on by move, and the last holder finalizes the statement.
 */
#include "model/SQLiteStatement.h"

#include <sqlcipher/sqlite3.h>

#include <utility>

SQLiteStatement::SQLiteStatement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}

SQLiteStatement::~SQLiteStatement() { sqlite3_finalize(stmt_); }

// The source is left with a null statement, which its destructor can finalize without effect.
SQLiteStatement::SQLiteStatement(SQLiteStatement&& other) noexcept
    : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)) {}

SQLiteStatement& SQLiteStatement::operator=(SQLiteStatement&& other) noexcept {
    if (this != &other) {
        // The statement held so far is released first, or it would leak when its pointer is
        // overwritten.
        sqlite3_finalize(stmt_);
        db_ = other.db_;
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

bool SQLiteStatement::bind(int index, const SQLiteValue& value, std::string& error) {
    int rc = SQLITE_OK;
    if (std::holds_alternative<std::nullptr_t>(value)) {
        rc = sqlite3_bind_null(stmt_, index);
    } else if (const auto* i = std::get_if<std::int64_t>(&value)) {
        rc = sqlite3_bind_int64(stmt_, index, *i);
    } else if (const auto* d = std::get_if<double>(&value)) {
        rc = sqlite3_bind_double(stmt_, index, *d);
    } else {
        const auto& text = std::get<std::string>(value);
        // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's value may be gone before
        // the first step. The length is passed, so zero bytes inside the text are kept.
        rc = sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

SQLiteStatement::Step SQLiteStatement::step(std::string& error) {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return Step::Row;
    if (rc == SQLITE_DONE) return Step::Done;
    error = sqlite3_errmsg(db_);
    return Step::Error;
}

void SQLiteStatement::reset() {
    sqlite3_reset(stmt_);
    // sqlite3_reset keeps the bound values; without this call the next run would reuse them.
    // Cleared parameters read as NULL.
    sqlite3_clear_bindings(stmt_);
}

int SQLiteStatement::columnCount() const { return sqlite3_column_count(stmt_); }

std::string SQLiteStatement::columnName(int index) const {
    const char* name = sqlite3_column_name(stmt_, index);
    return name != nullptr ? name : "";
}

// The comparison is case-sensitive, and of several columns with the same name the first one wins.
int SQLiteStatement::columnIndex(const std::string& name) const {
    const int count = columnCount();
    for (int i = 0; i < count; ++i) {
        if (columnName(i) == name) return i;
    }
    return -1;
}

// The type stored in the current row picks the alternative, so one column can give an integer in
// one row and text in the next. Blobs come back as strings, byte for byte.
SQLiteValue SQLiteStatement::column(int index) const {
    switch (sqlite3_column_type(stmt_, index)) {
        case SQLITE_INTEGER:
            return static_cast<std::int64_t>(sqlite3_column_int64(stmt_, index));
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt_, index);
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt_, index));
            const int size = sqlite3_column_bytes(stmt_, index);
            // SQLite returns a null pointer for a blob of length zero; that becomes an empty
            // string, distinct from NULL.
            return data != nullptr ? std::string(data, static_cast<std::size_t>(size)) : std::string();
        }
        default:
            return nullptr;
    }
}

SQLiteValue SQLiteStatement::column(const std::string& name) const {
    const int index = columnIndex(name);
    if (index < 0) return nullptr;
    return column(index);
}
