/*
 * Exercises a store that keeps named text entries as JSON objects in the files of one folder,
 * addressed as file?tag=key. The fixture gives each test its own temporary folder, and the tests
 * check the store both through its own calls and by looking at the files on disk. Several tests
 * make the trouble themselves: they fork children that stop between writing a temporary file and
 * renaming it, or write malformed text straight over a data file. The common expectation is that a
 * save replaces an entry whole or leaves the old text readable.
 */
#include "platform/SaveStore.h"

#include "platform/AtomicFile.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::SaveStore;

namespace {

std::string readWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SaveStoreTest : public ::testing::Test {
protected:
    TempFolder temp;
    std::filesystem::path data = temp.path() / "data";
    SaveStore store{data};
};

}  // namespace

TEST_F(SaveStoreTest, EntriesRoundTripAndReplaceWhole) {
    EXPECT_FALSE(store.fileExists("player_info"));
    EXPECT_FALSE(store.exists("player_info?tag=info_json"));
    EXPECT_FALSE(store.load("player_info?tag=info_json"));

    ASSERT_TRUE(store.save("player_info?tag=info_json", R"({"QELtoken":"abc","music":true})"));
    ASSERT_TRUE(store.save("player_info?tag=Qeltoken", "token 努嚕\n\"quoted\""));
    EXPECT_TRUE(store.fileExists("player_info"));
    EXPECT_TRUE(store.exists("player_info?tag=info_json"));
    EXPECT_FALSE(store.exists("player_info?tag=other"));
    EXPECT_EQ(store.load("player_info?tag=Qeltoken"), "token 努嚕\n\"quoted\"");

    ASSERT_TRUE(store.save("player_info?tag=info_json", "{}"));
    EXPECT_EQ(store.load("player_info?tag=info_json"), "{}");
    EXPECT_EQ(SaveStore(data).load("player_info?tag=info_json"), "{}");  // survives a new store
    EXPECT_EQ(store.load("player_info?tag=Qeltoken"), "token 努嚕\n\"quoted\"");

    struct stat info {};
    // Only the owner may read and write the file: masking with 0777 drops the file type bits, and
    // 0600 then leaves group and others nothing.
    ASSERT_EQ(::stat((data / "player_info").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    EXPECT_TRUE(store.remove("player_info?tag=Qeltoken"));
    EXPECT_FALSE(store.exists("player_info?tag=Qeltoken"));
    EXPECT_TRUE(store.exists("player_info?tag=info_json"));
    EXPECT_TRUE(store.remove("player_info?tag=info_json"));
    EXPECT_FALSE(store.fileExists("player_info"));
}

TEST_F(SaveStoreTest, FolderPathFormsNameTheSameFile) {
    // The temple builds its entry from the data folder's path; the event files from "/" + code.
    std::string full = data.string() + "/XinData12345?tag=info_json";
    ASSERT_TRUE(store.save(full, "[1,2,3]"));
    EXPECT_TRUE(store.fileExists(data.string() + "/XinData12345"));
    EXPECT_TRUE(store.fileExists("/XinData12345"));
    EXPECT_EQ(store.load("XinData12345?tag=info_json"), "[1,2,3]");
}

TEST_F(SaveStoreTest, RefusesNamesOutsideTheFolderAndEntriesWithoutTag) {
    // A separator, a backslash, a dot-dot name and an empty name are refused as file names. One
    // leading slash is otherwise accepted, as in /XinData12345, but /etc/passwd has a second one.
    // The last two entries fail for want of a tag, empty or absent.
    for (const char* entry : {"../escape?tag=t", "sub/file?tag=t", "a\\b?tag=t", "..?tag=t", "?tag=t",
                              "/etc/passwd?tag=t", "file?tag=", "file"}) {
        EXPECT_FALSE(store.save(entry, "x")) << entry;
        EXPECT_FALSE(store.load(entry)) << entry;
    }
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "escape"));
    EXPECT_FALSE(std::filesystem::exists(data / "sub"));
}

TEST_F(SaveStoreTest, CrashBetweenWriteAndRenameKeepsTheOldText) {
    ASSERT_TRUE(store.save("LocalplayerInfo?tag=info_json", "old"));
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // _exit ends the child without running destructors, so pending has no chance to tidy up its
    // temporary file, and the fixture copied by fork can't delete the folder the parent still
    // uses.
    if (child == 0) {
        // The new file is written and flushed, then the process dies before the rename.
        auto pending = platform::AtomicFile::prepare(data / "LocalplayerInfo", R"({"info_json":"new"})");
        ::_exit(pending ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    SaveStore after(data);
    EXPECT_EQ(after.load("LocalplayerInfo?tag=info_json"), "old");
    ASSERT_TRUE(after.save("LocalplayerInfo?tag=info_json", "newer"));
    EXPECT_EQ(after.load("LocalplayerInfo?tag=info_json"), "newer");
}

TEST_F(SaveStoreTest, TemporaryFilesOfKilledSavesGoAtTheNextStart) {
    const auto temporaries = [&] {
        std::set<std::string> names;
        for (const auto& item : std::filesystem::recursive_directory_iterator(data))
            if (platform::AtomicFile::isTemporaryName(item.path().filename().string()))
                names.insert(std::filesystem::relative(item.path(), data).string());
        return names;
    };
    ASSERT_TRUE(store.save("player_info?tag=info_json", "kept"));
    // The embedded server's key files are written the same way, in a folder of their own.
    std::filesystem::create_directories(data / "server");
    // Children are killed in the middle of saving a 200 KB entry: each has written and flushed
    // its temporary file and not yet renamed it when the kill comes. (A kill at a random moment
    // rarely lands there in a sanitizer build, where reading the old file dominates a save.)
    const std::string big(200 * 1024, 'x');
    for (int i = 0; i < 3; ++i) {
        // The pipe tells the parent when the child has finished prepare, so the kill lands after
        // the write and before a rename that the child never asks for.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            auto pending = platform::AtomicFile::prepare(
                i == 0 ? data / "server" / "database.key" : data / "LocalplayerInfo", big);
            if (!pending || ::write(ready[1], "s", 1) != 1) ::_exit(1);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char signal = 0;
        // The parent has closed its own write end, so a child that exits early gives end of file
        // here and fails the assertion instead of leaving the read blocked.
        ASSERT_EQ(::read(ready[0], &signal, 1), 1);
        ::close(ready[0]);
        ::kill(child, SIGKILL);
        ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    }
    const std::set<std::string> left = temporaries();
    // One temporary lies in server and two belong to LocalplayerInfo, so repeated writes of one
    // target must pick different names for the set to reach three.
    ASSERT_EQ(left.size(), 3u);
    std::ofstream(data / "notes.tmp-1") << "not the writer's naming";
    std::ofstream(data / "player_info.tmp-ab") << "not the writer's naming";

    // This process is older than those files, which could be its own saves under way.
    EXPECT_EQ(store.removeStaleTemporaries(), 0u);
    EXPECT_EQ(temporaries(), left);

    // The next start, a process younger than them, removes them and nothing else.
    ::usleep(50000);
    // A child forked now counts as the next start because it began after the files were written;
    // the pause above makes that age difference measurable. Its exit code reports whether exactly
    // three files were removed.
    pid_t next = ::fork();
    ASSERT_GE(next, 0);
    if (next == 0) ::_exit(SaveStore(data).removeStaleTemporaries() == left.size() ? 0 : 1);
    int status = 0;
    ASSERT_EQ(::waitpid(next, &status, 0), next);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(temporaries().empty());
    EXPECT_TRUE(std::filesystem::exists(data / "notes.tmp-1"));
    EXPECT_TRUE(std::filesystem::exists(data / "player_info.tmp-ab"));
    EXPECT_EQ(store.load("player_info?tag=info_json"), "kept");
    const auto whole = store.load("LocalplayerInfo?tag=info_json");
    EXPECT_TRUE(!whole || *whole == big);
}

TEST_F(SaveStoreTest, DamagedFileReadsAsAbsentAndIsKeptAside) {
    std::filesystem::create_directories(data);
    // The text has 18 characters of valid JSON, one NUL and 8 more characters, 27 in all; the
    // explicit length keeps the string from ending at the NUL.
    const std::string afterNul("{\"info_json\": \"x\"}\0anything", 27);
    for (std::string damaged : {std::string("{\"info_json\": \"cut off"), std::string("[1,2]"),
                                std::string(R"({"info_json": 5})"), afterNul}) {
        // Each later round overwrites the sound file left by the previous save, so the store meets
        // four kinds of damage in turn: cut off text, an array, a value that isn't a string, and
        // bytes after the document.
        std::ofstream(data / "player_info", std::ios::binary) << damaged;
        EXPECT_FALSE(store.exists("player_info?tag=info_json")) << damaged;
        EXPECT_FALSE(store.fileExists("player_info"));
        ASSERT_TRUE(store.save("player_info?tag=info_json", "fresh"));
        EXPECT_EQ(store.load("player_info?tag=info_json"), "fresh");
    }
    // Each damaged text was kept under its own name, none overwritten.
    EXPECT_EQ(readWhole(data / "player_info.damaged"), "{\"info_json\": \"cut off");
    EXPECT_EQ(readWhole(data / "player_info.damaged-2"), "[1,2]");
    EXPECT_EQ(readWhole(data / "player_info.damaged-3"), R"({"info_json": 5})");
    EXPECT_EQ(readWhole(data / "player_info.damaged-4"), afterNul);
}

TEST_F(SaveStoreTest, TextThatIsNotUtf8IsRefusedWithoutTouchingTheFile) {
    ASSERT_TRUE(store.save("player_info?tag=info_json", "kept"));
    // Neither 0xff nor 0xfe can occur in UTF-8, and the earlier entry must survive the refused
    // save.
    EXPECT_FALSE(store.save("player_info?tag=info_json", "\xff\xfe"));
    EXPECT_EQ(store.load("player_info?tag=info_json"), "kept");
}
