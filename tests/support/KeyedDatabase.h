#pragma once
// The outside services on a fresh data folder whose hub database is keyed and holds every
// table, for the worlds that write their own catalogue into it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "model/LocalDatabase.h"
#include "model/LocalSchema.h"
#include "platform/services/Services.h"
#include "state/earth_sql.h"

namespace testsupport {

inline void installKeyedDatabase(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    platform::Settings settings;
    settings.set("data_dir", dataDir.string());
    settings.set("database_key", "0123456789");
    platform::Services::install(std::make_unique<platform::Services>(settings));
    std::string error;
    LocalDatabase& db = earth_sql::database();
    EXPECT_TRUE(db.open(error)) << error;
    EXPECT_TRUE(LocalSchema::create(*db.GetSQLitecon(), error)) << error;
}

}  // namespace testsupport
