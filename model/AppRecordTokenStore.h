#pragma once

#include <string_view>

// Keeps the fetched account token in the app record: reads the record without creating it
// (a missing or unreadable record counts as a default one), sets its QELtoken and saves it.
class AppRecordTokenStore {
public:
    virtual ~AppRecordTokenStore() = default;
    virtual void storeToken(std::string_view qeltoken) = 0;
};
