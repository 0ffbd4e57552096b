// The outing report in the farm scene "tpe_1": a free outing that ended while the game was
// closed returns on the scene's first frame, and 2 s later the report shows a find of the
// shipped catalogue, slid in over the farm. A picture of it.
#include <gtest/gtest.h>

#include <filesystem>

#include "CreatureSceneFixture.h"
#include "creature/Out_Info_Manager.h"
#include "creature/nubu_go_out_manager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "model/Member_Mascot_Event.h"

namespace creaturetest {
namespace {

class OutingScreenshot : public CreatureScreenshotTest {
protected:
    OutingScreenshot() { earth_sql::AutoSize = 1; }
};

TEST_F(OutingScreenshot, TheReportOfAFinishedOutingSlidesInOverTheFarm) {
    storePlayer();
    resting(Nubu_Status::None, 30);
    Member_Mascot_Event trip;
    trip.gu_id = testsupport::guid("eeeeeeee-0000-0000-0000-000000000001");
    trip.mbr_gu_id = testsupport::guid(kMember);
    trip.mme_out_time = DeviceTime::addMinutes(HubContext::now(), -90);
    trip.mme_back_time = DeviceTime::addMinutes(HubContext::now(), -30);
    trip.mf_map_code = "tpe_1";
    earth_sql::pubMemberMascotEvent = {trip};
    std::string error;
    ASSERT_TRUE(LocalTables(earth_sql::database())
                    .setSQLite_MemberMascotEventList(earth_sql::pubMemberMascotEvent, true, error))
        << error;
    load();
    play(1);
    EXPECT_TRUE(earth_sql::pubMemberMascotEvent.empty()) << "back on the first frame";
    play(200);
    engine::GameObject* panel = engine::GameObject::find("OutInfo(Clone)");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform()->parent()->gameObject()->name(), "main_canvas");
    const Out_Info_Manager* report = panel->getComponent<Out_Info_Manager>();
    EXPECT_FALSE(report->OutInfo.so_desc.empty());
    EXPECT_EQ(report->Text_Up->text, report->OutInfo.so_desc);
    EXPECT_EQ(report->OutInfo.so_find, 0);
    EXPECT_LT(panel->transform()->localPosition().x, 1) << "slid in";
    EXPECT_GT(panel->getComponent<engine::Canvas>()->sortingOrder, 129) << "drawn above the screen mask";
    painter->savePng((std::filesystem::temp_directory_path() / "nurufarm-outing-report.png").string());
}

}  // namespace
}  // namespace creaturetest
