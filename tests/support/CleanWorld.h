#pragma once
// The base of every fixture that needs a clean world: all static state is reset before the
// fixture's own set-up and again after its members are gone, so no case sees what another
// left, whether the cases run in one process or one a process. The reset runs in the
// constructor and destructor, not SetUp/TearDown, because fixtures build their world in
// their constructors.
#include <gtest/gtest.h>

#include "tests/support/Statics.h"

namespace testsupport {

class CleanWorld : public ::testing::Test {
protected:
    CleanWorld() { resetAllStatics(); }
    ~CleanWorld() override { resetAllStatics(); }
};

}  // namespace testsupport
