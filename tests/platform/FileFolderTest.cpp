/*
 * Checks that a FileFolder reads, writes, appends and removes files directly under its root,
 * refuses names that lead elsewhere, and gives access to the owner alone.
 */
#include "platform/FileFolder.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using platform::FileFolder;

TEST(FileFolder, WholeFilesAndLines) {
    TempFolder temp;
    FileFolder folder(temp.path() / "data");
    EXPECT_FALSE(folder.exists("M0001"));
    EXPECT_FALSE(folder.read("M0001"));
    ASSERT_TRUE(folder.appendLine("M0001", R"({"a":1})"));
    // The bare name, the name with one leading slash and the full path under the root all mean the
    // same file.
    ASSERT_TRUE(folder.appendLine("/M0001", R"({"b":2})"));
    EXPECT_EQ(folder.read(folder.root().string() + "/M0001"), "{\"a\":1}\n{\"b\":2}\n");
    ASSERT_TRUE(folder.write("M0001", "rewritten\n"));
    EXPECT_EQ(folder.read("M0001"), "rewritten\n");
    EXPECT_TRUE(folder.exists("M0001"));
    EXPECT_TRUE(folder.remove("M0001"));
    EXPECT_FALSE(folder.exists("M0001"));
    EXPECT_TRUE(folder.remove("M0001"));  // nothing left to remove is not a failure
}

TEST(FileFolder, RefusesNamesThatLeaveTheFolder) {
    TempFolder temp;
    FileFolder folder(temp.path() / "data");
    // "x..y" is refused although it names no other folder: two dots in a row are enough.
    for (const char* name : {"", ".", "..", "../x", "a/b", "a\\b", "x..y", "//x", "/etc/passwd"}) {
        EXPECT_FALSE(folder.resolve(name)) << name;
        EXPECT_FALSE(folder.write(name, "x")) << name;
        EXPECT_FALSE(folder.appendLine(name, "x")) << name;
        EXPECT_FALSE(folder.read(name)) << name;
        EXPECT_FALSE(folder.remove(name)) << name;
    }
    EXPECT_EQ(*folder.resolve("TextFilter.txt"), temp.path() / "data" / "TextFilter.txt");
}

TEST(FileFolder, EveryMissingLevelAndFileIsOwnerOnly) {
    TempFolder temp;
    // With this mask, default modes would let others read, so a pass shows that the folder
    // restricts them itself. The mask belongs to the whole process and is put back before any
    // ASSERT can leave the test.
    const mode_t previous = ::umask(022);
    FileFolder folder(temp.path() / "data" / "server");
    const bool written = folder.write("f", "x");
    ::umask(previous);
    ASSERT_TRUE(written);
    for (const auto& path :
         {temp.path() / "data", temp.path() / "data" / "server", temp.path() / "data" / "server" / "f"}) {
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0) << path;
        // 077 covers all group and other permission bits.
        EXPECT_EQ(info.st_mode & 077, 0u) << path;
    }
}
