/*
 * Loads and saves the app record as JSON text in the save store. Log-out goes through Es2_savelist
 * instead, on the same store.
 */
#include "model/AppRecord.h"

#include "model/Es2_savelist.h"
#include "model/JsonSettings.h"

AppRecord::AppRecord(platform::SaveStore& store) : store_(store) {}

bool AppRecord::getAppRecord(AppRecordClass& record, bool bCreate) {
    // The reset comes first because the key to load is the default AppRecordSave, not whatever the
    // caller's record held.
    record = AppRecordClass();
    if (const auto text = store_.load(record.AppRecordSave)) {
        JsonSettings settings;
        return settings.readRecord(*text, record);
    }
    if (bCreate) return setAppRecord(record);
    return false;
}

bool AppRecord::setAppRecord(const AppRecordClass& record) {
    return store_.save(record.AppRecordSave, JsonSettings().write(record));
}

void AppRecord::storeToken(std::string_view qeltoken) {
    AppRecordClass record;
    // The result is ignored on purpose: on false the record is a new one, and saving it replaces
    // an unreadable entry.
    getAppRecord(record, false);
    record.QELtoken = std::string(qeltoken);
    setAppRecord(record);
}

bool AppRecord::logOut() {
    Es2_savelist twin;
    Es2_savelist::load(store_, twin);
    twin.QELtoken.clear();
    twin.CurrentLoginState = 0;
    twin.Member_Farm_Guid.clear();
    return twin.save(store_);
}
