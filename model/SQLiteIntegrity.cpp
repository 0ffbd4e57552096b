/*
 * Runs SQLite's quick_check on an open connection and turns its report into true or false, with
 * the reason in `why`.
 */
#include "model/SQLiteIntegrity.h"

#include <variant>

bool SQLiteIntegrity::check(SQLiteConnection& db, std::string& why) {
    std::string error;
    // The argument 1 ends the check at the first problem, so a single step fetches the report.
    auto stmt = db.prepare("PRAGMA quick_check(1)", {}, error);
    if (!stmt) {
        why = "the integrity check cannot run: " + error;
        return false;
    }
    if (stmt->step(error) != SQLiteStatement::Step::Row) {
        why = "the integrity check failed: " + error;
        return false;
    }
    const SQLiteValue report = stmt->column(0);
    const auto* text = std::get_if<std::string>(&report);
    if (text && *text == "ok") return true;
    why = "the integrity check failed: " + (text ? *text : std::string("no report"));
    return false;
}
