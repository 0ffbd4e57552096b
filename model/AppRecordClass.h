#pragma once

#include <cstdint>
#include <string>

#include "model/Guid.h"
#include "model/RecordDescriptor.h"

// The per-installation record that survives between runs, as the server link reads it
// strictly: the account token, the log-in state, the data version of the local database and
// the two sound switches. Stored as one JSON text under AppRecordSave.
struct AppRecordClass {
    std::string QELtoken;
    std::int32_t CurrentLoginState = 0;
    Guid Member_Farm_Guid;
    std::string SQLiteVersion = "1.0";
    bool sound_effect = true;
    bool music = true;
    std::string AppRecordFile = "player_info";
    std::string AppRecordSave = "player_info?tag=info_json";

    friend bool operator==(const AppRecordClass&, const AppRecordClass&) = default;
    static const RecordDescriptor& descriptor();
};
