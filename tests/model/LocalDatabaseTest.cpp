#include "model/LocalDatabase.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(LocalDatabaseTest, OpensOnceCreatingTheFileAndReopensInPlace) {
    TempFolder folder;
    LocalDatabase database(folder.file("qelvarndata6.db"), "0123456789");
    std::string error;
    ASSERT_TRUE(database.open(error)) << error;
    EXPECT_TRUE(std::filesystem::exists(database.path()));
    SQLiteConnection* first = database.GetSQLitecon();
    ASSERT_TRUE(first->execute("CREATE TABLE t (a TEXT)", error)) << error;
    ASSERT_TRUE(database.open(error));
    EXPECT_EQ(database.GetSQLitecon(), first);
    ASSERT_TRUE(database.reopen(error)) << error;
    ASSERT_NE(database.GetSQLitecon(), nullptr);
    EXPECT_TRUE(database.GetSQLitecon()->execute("INSERT INTO t VALUES ('x')", error)) << error;
}

TEST(LocalDatabaseTest, AWrongKeyLeavesNoConnection) {
    TempFolder folder;
    std::string error;
    {
        LocalDatabase database(folder.file("qelvarndata6.db"), "0123456789");
        ASSERT_TRUE(database.open(error));
        ASSERT_TRUE(database.GetSQLitecon()->execute("CREATE TABLE t (a TEXT)", error));
    }
    LocalDatabase wrong(folder.file("qelvarndata6.db"), "9876543210");
    EXPECT_FALSE(wrong.open(error));
    EXPECT_EQ(wrong.GetSQLitecon(), nullptr);
    EXPECT_NE(error.find("qelvarndata6.db"), std::string::npos) << error;
}

}  // namespace
