/*
 * Keeps an open flag and open counters over the database's shared connection. Closing clears only
 * the flag; the shared connection itself stays as it is.
 */
#include "model/SQLitePlainConnection.h"

#include "platform/PlatformLog.h"

namespace {

constexpr int kReopensPerRenewal = 300;

}  // namespace

SQLitePlainConnection::SQLitePlainConnection(LocalDatabase& database) : database_(database) {}

void SQLitePlainConnection::contect_data() { open_ = false; }

void SQLitePlainConnection::colse_data() { open_ = false; }

SQLiteConnection* SQLitePlainConnection::connection() { return open_ ? database_.GetSQLitecon() : nullptr; }

bool SQLitePlainConnection::data_open_check(std::string& error) {
    if (!init) {
        open_ = false;
        init = true;
        if (platform::debugEnabled()) platform::logDebug("資料庫連接初始化完成");
    }
    // The flag alone is not enough: when the shared connection has gone, it is opened again and
    // counted. A failed open leaves both counters unchanged.
    if (open_ && database_.GetSQLitecon() != nullptr) return true;
    if (!database_.open(error)) {
        open_ = false;
        return false;
    }
    open_ = true;
    ++op_time;
    ++re_op_tiem;
    if (re_op_tiem > kReopensPerRenewal) re_op_tiem = 0;
    return true;
}
