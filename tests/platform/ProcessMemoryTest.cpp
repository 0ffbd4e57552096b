// The process's memory figures from the kernel's page counts.
#include <gtest/gtest.h>

#include "platform/ProcessMemory.h"
#include "tests/support/CleanWorld.h"

namespace {

class ProcessMemoryTest : public testsupport::CleanWorld {};

TEST_F(ProcessMemoryTest, PageCountsBecomeBytes) {
    // The first, second and sixth fields are used, each multiplied by the page size: 2560 * 4096
    // is 10485760 bytes, or 10 MiB.
    const auto m = platform::ProcessMemory::parse("2560 512 100 10 0 300 0\n", 4096);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->virtualBytes, 2560u * 4096u);
    EXPECT_EQ(m->residentBytes, 512u * 4096u);
    EXPECT_EQ(m->dataBytes, 300u * 4096u);
    EXPECT_DOUBLE_EQ(platform::ProcessMemory::mebibytes(m->virtualBytes), 10.0);
    // Too few fields or fields that are not numbers give no result, not zeros.
    for (const char* bad : {"", "2560 512 100", "a b c d e f g"})
        EXPECT_FALSE(platform::ProcessMemory::parse(bad, 4096)) << bad;
}

TEST_F(ProcessMemoryTest, TheRunningProcessReportsItsOwnFigures) {
    const auto m = platform::ProcessMemory::current();
    ASSERT_TRUE(m) << "this system reports its processes' memory";
    EXPECT_GT(m->residentBytes, 0u);
    // Resident pages are part of the virtual size, so they cannot exceed it.
    EXPECT_GE(m->virtualBytes, m->residentBytes);
}

}  // namespace
