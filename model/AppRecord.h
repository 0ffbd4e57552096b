#pragma once

#include <string_view>

#include "model/AppRecordClass.h"
#include "model/AppRecordTokenStore.h"
#include "platform/SaveStore.h"

// The app record's entry in the save store, as the server link reads and writes it.
class AppRecord : public AppRecordTokenStore {
public:
    explicit AppRecord(platform::SaveStore& store);

    // Reads the stored record strictly. A missing entry is saved as a new record when `bCreate`
    // is set (true), else gives a new record and false; an unreadable text gives a new record
    // and false and stays as it is.
    bool getAppRecord(AppRecordClass& record, bool bCreate);
    // Saves the record as the whole entry named by its AppRecordSave. False when the store
    // could not be written.
    bool setAppRecord(const AppRecordClass& record);

    // Keeps a fetched token: the stored record (a new one when missing or unreadable) with
    // this token.
    void storeToken(std::string_view qeltoken) override;

    // Logging out: the token goes and the log-in state becomes 0, so that the next start asks
    // the player to log in; the sound switches and the data version stay.
    bool logOut();

private:
    platform::SaveStore& store_;
};
