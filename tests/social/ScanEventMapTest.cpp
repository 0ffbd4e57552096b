// The stamp event's map "Work/QRStamp_01_map": its areas from "MaskClub", the reveal of the
// codes collected on this device one area a second, and the scan button's one panel.
#include <gtest/gtest.h>

#include "engine/draw/SpriteMask.h"
#include "engine/draw/SpriteRenderer.h"
#include "social/UI_ScanEvent.h"
#include "tests/shell/ShellFixture.h"
#include "tests/social/StampFixture.h"

namespace {

using namespace socialtest;

// Each test gets a fresh world from ShellFixture. The helpers read the map only through its
// GetDatas, so a check names an area by its number in the map and not by the order in which its
// code was collected.
class ScanEventMapTest : public shelltest::ShellFixture {
protected:
    UI_ScanEvent* openMap() {
        engine::GameObject* map =
            engine::instantiate(*engine::Resources::load<engine::Prefab>(std::string("Work/") + kEvent + "_map"));
        // One frame passes before the component is read, so that its start has run and the areas
        // are filled.
        eng.step();
        return map->getComponent<UI_ScanEvent>();
    }
    // Adds one for each enabled mask, because an enabled mask is what covers an area: 9 means that
    // nothing is revealed.
    static int covered(UI_ScanEvent* map) {
        int n = 0;
        for (const auto& area : map->GetDatas) n += area.GetSpriteMasks->enabled();
        return n;
    }
    // Takes the area number from 1, as the codes count, while GetDatas counts from 0: area 7 is
    // GetDatas[6].
    static bool coveredArea(UI_ScanEvent* map, int n) { return map->GetDatas[n - 1].GetSpriteMasks->enabled(); }
    static int effects(UI_ScanEvent* map) {
        int n = 0;
        for (const auto& area : map->GetDatas) n += area.GetSpriteMasks->transform()->childCount() - 1;  // its cover
        return n;
    }
};

TEST_F(ScanEventMapTest, TheAreasAreTheEventsCodes) {
    UI_ScanEvent* map = openMap();
    ASSERT_EQ(map->GetDatas.size(), 9u);
    EXPECT_EQ(UI_ScanEvent::AllCode.front(), piece(1));
    EXPECT_EQ(UI_ScanEvent::AllCode.back(), piece(9));
    for (const auto& area : map->GetDatas) {
        EXPECT_TRUE(area.GetSpriteMasks);
        EXPECT_TRUE(area.GetSpriteRenderers);
    }
    EXPECT_EQ(covered(map), 9);
}

TEST_F(ScanEventMapTest, TheRevealUncoversTheCollectedAreasOneASecond) {
    UI_ScanEvent* map = openMap();
    map->CheckImg();
    eng.step(120);
    EXPECT_EQ(covered(map), 9) << "nothing collected: nothing to reveal";
    EXPECT_EQ(effects(map), 0);

    // Collected in this order; one code of another event, one area uncovered already.
    store().save(codesKey(), piece(7) + "," + piece(2) + ",Other-1," + piece(4) + ",");
    // Index 3 is area 4. Its code is among the stored ones, so the reveal meets a collected area
    // with nothing left to uncover.
    map->GetDatas[3].GetSpriteMasks->setEnabled(false);
    map->CheckImg();
    // Three codes belong to this map: 7, 2 and 4. Area 2 opens in the first frame, area 4 is
    // passed over, and area 7 follows after 60 more frames, which leaves 9 - 3 = 6 covered.
    eng.step();
    EXPECT_FALSE(coveredArea(map, 2)) << "areas in map order: 2 first";
    EXPECT_TRUE(coveredArea(map, 7));
    EXPECT_EQ(effects(map), 1);
    eng.step(60);
    EXPECT_FALSE(coveredArea(map, 7)) << "the uncovered area 4 took no second";
    EXPECT_EQ(effects(map), 1) << "area 2's effect went after its second";
    eng.step(120);
    EXPECT_EQ(covered(map), 6);
    EXPECT_EQ(effects(map), 0) << "the effects go by themselves";
}

TEST_F(ScanEventMapTest, TheScanButtonOpensOnePanel) {
    UI_ScanEvent* map = openMap();
    map->QRcodeClick();
    eng.step();
    engine::GameObject* panel = map->InsCamera.get();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->name(), kEvent) << "named with the event code";
    EXPECT_EQ(panel->transform()->parent(), nullptr);
    EXPECT_EQ(ScanCamera::AllCode.size(), 9u) << "the panel started on its event";
    // Pressed again while the first panel is open: the same object must stay in InsCamera, and the
    // count over the root objects shows that no second panel stands beside it.
    map->QRcodeClick();
    eng.step();
    EXPECT_EQ(map->InsCamera.get(), panel);
    int panels = 0;
    for (engine::GameObject* root : eng.rootObjects()) panels += root->getComponent<ScanCamera>() != nullptr;
    EXPECT_EQ(panels, 1);
    panel->getComponent<ScanCamera>()->CloseCamera();
    eng.step();
    map->QRcodeClick();
    eng.step();
    EXPECT_TRUE(map->InsCamera) << "a closed panel can be opened again";
}

TEST_F(ScanEventMapTest, TheDeveloperPreviewCoversByACoin) {
    UI_ScanEvent* map = openMap();
    // Test works as a one-shot switch: the next frame acts on it and sets it back to false.
    map->Test = true;
    eng.step();
    EXPECT_FALSE(map->Test);
    EXPECT_GT(covered(map), 0);
    EXPECT_LT(covered(map), 9);
}

}  // namespace
