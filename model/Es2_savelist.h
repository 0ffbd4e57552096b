#pragma once

#include <cstdint>
#include <string>

#include "model/RecordDescriptor.h"
#include "platform/SaveStore.h"

// The app record as the scenes, the settings panel and the state hub read and write it: the
// same stored text, read leniently and written with six members.
struct Es2_savelist {
    std::string QELtoken;
    std::int32_t CurrentLoginState = 0;
    std::string Member_Farm_Guid;
    bool sound_effect = true;
    bool music = true;
    std::string SQLiteVersion;

    static constexpr const char* kEntry = "player_info?tag=info_json";

    // Reads the stored record; false and a new record when the entry is missing or unreadable.
    static bool load(const platform::SaveStore& store, Es2_savelist& out);
    // Saves this record as the whole entry. A farm GUID left empty is written as the empty
    // GUID's text, so that the strict reader still accepts the entry. False when the store
    // could not be written.
    bool save(platform::SaveStore& store) const;

    friend bool operator==(const Es2_savelist&, const Es2_savelist&) = default;
    static const RecordDescriptor& descriptor();
};
