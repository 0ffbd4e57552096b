// The stamp event against the local game server: every poster scanned from its QR picture
// through the camera's view folder, the final code registering the player, the join time shown
// from the server's record; then on another device (no save file) the registration is found. The
// server registers the member of the session, whatever member id the record names.
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

#include "tests/farm/RoundTripFixture.h"
#include "tests/social/QrPictures.h"
#include "tests/social/StampFixture.h"

namespace {

using namespace socialtest;
using farmtest::E;
using farmtest::S;

class StampRoundTripTest : public farmtest::RoundTripTest {};

TEST_F(StampRoundTripTest, ScanAllPiecesRegisterAndFindItAfterALogInElsewhere) {
    enter(Enum_ApiCode::MemberCreate);
    ASSERT_FALSE(HasFatalFailure());
    enterFarm();
    ASSERT_FALSE(HasFatalFailure());

    // A record naming someone else registers the member of the session.
    Sys_Work_Event forged;
    forged.mbr_id = "999999";
    forged.smm_work_code = "QRStamp_09";
    reports.clear();
    link->WriteSysWorkEnent(forged);
    ASSERT_TRUE(pump([&] { return reported(E::SysWorkEventWrite, S::Success); }));
    link->CheckSysWorkEvent(forged);
    ASSERT_TRUE(pump([&] { return reported(E::SysWorkEventRepteat, S::Success); }));
    EXPECT_EQ(ScanCamera::GetEvent.mbr_id, link->CurrentMemberData.mbr_id);
    EXPECT_EQ(ScanCamera::GetEvent.smm_work_code, "QRStamp_09");

    // The posters, seen by the camera in name order: a foreign code, the pieces in a scrambled
    // order with one seen twice, the final code.
    const std::filesystem::path view = platform::Services::current().camera.viewFolder();
    const std::vector<std::string> posters = {"QRStamp_02-1", piece(5), piece(1), piece(9),
                                              piece(5),       piece(2), piece(3), piece(4),
                                              piece(6),       piece(7), piece(8), std::string(kEvent) + "-end"};
    for (std::size_t i = 0; i < posters.size(); ++i) {
        std::ostringstream name;
        name << std::setw(2) << std::setfill('0') << i << ".png";
        writeQrPicture(view / name.str(), posters[i]);
        ASSERT_FALSE(HasFatalFailure());
    }

    ScanCamera* panel = openPanel();
    ASSERT_TRUE(panel);
    eng.step();
    panel->Play();
    ASSERT_TRUE(pump([&] { return shown(panel, "JoinTime"); }, 6000));
    EXPECT_EQ(ScanCamera::SaveCode, (std::vector<std::string>{piece(5), piece(1), piece(9), piece(2), piece(3),
                                                              piece(4), piece(6), piece(7), piece(8)}));
    EXPECT_EQ(storedStatus(), ScanCamera::kUploaded);
    EXPECT_EQ(ScanCamera::GetEvent.mbr_id, link->CurrentMemberData.mbr_id) << "the member of the session";
    EXPECT_EQ(ScanCamera::GetEvent.smm_work_code, kEvent);
    EXPECT_NE(ScanCamera::GetEvent.add_time, Sys_Work_Event().add_time);
    EXPECT_EQ(textOf(panel, "JoinTime"), ScanCamera::joinTimeText(ScanCamera::GetEvent.add_time));
    EXPECT_TRUE(shown(panel, "Joined"));
    EXPECT_FALSE(shown(panel, "Saving"));
    EXPECT_EQ(picturesShown(panel), 9);
    const DateTime joined = ScanCamera::GetEvent.add_time;
    panel->CloseCamera();
    eng.step();

    logInOnAnotherDevice();
    ASSERT_FALSE(HasFatalFailure());
    store().removeFile(kEvent);
    ScanCamera::GetEvent = Sys_Work_Event();
    panel = openPanel();
    eng.step();
    ASSERT_TRUE(pump([&] { return shown(panel, "JoinTime"); }));
    EXPECT_EQ(ScanCamera::GetEvent.add_time, joined);
    EXPECT_EQ(storedStatus(), ScanCamera::kUploaded);
    EXPECT_EQ(storedCodes(), pieces(1, 9));
    EXPECT_EQ(picturesShown(panel), 9);
}

}  // namespace
