#include "model/LocalCatalogueQuery.h"
#include "model/LocalSchema.h"
#include "model/LocalTables.h"
#include "model/Member_Tool.h"
#include "model/Sys_Tool.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalCatalogueQueryTest, FindsCatalogueRowsByGuid) {
    TempFolder folder;
    LocalDatabase database(folder.file("qelvarndata6.db"), "Cat4logue!");
    std::string error;
    ASSERT_TRUE(database.open(error) && LocalSchema::create(*database.GetSQLitecon(), error)) << error;
    Sys_Tool lamp;
    Guid::parse("0c0ffee0-1111-4222-8333-444455556666", lamp.gu_id);
    lamp.st_code = "prop_8_1";
    lamp.st_name = "日照燈";
    lamp.st_unit = 2;
    lamp.st_save_location = 1;
    LocalTables tables(database);
    ASSERT_TRUE(tables.setSQLite_SysToolList({lamp}, true, error)) << error;

    LocalCatalogueQuery catalogue(database);
    std::vector<Sys_Tool> rows;
    ASSERT_TRUE(catalogue.sysToolsById(lamp.gu_id, rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].st_code, "prop_8_1");
    ASSERT_TRUE(catalogue.sysToolsById(Guid(), rows));
    EXPECT_TRUE(rows.empty());

    Member_Tool stock;
    stock.st_gu_id = lamp.gu_id;
    stock.setNonData(catalogue);
    ASSERT_TRUE(stock.Non_SysTool.has_value());
    EXPECT_EQ(stock.Non_SysTool->st_name, "日照燈");
    EXPECT_TRUE(stock.Non_SysTool->IsSaveToMember);
}

}  // namespace
