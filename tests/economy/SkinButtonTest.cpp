// The owned-skin buttons of the bag: a farm skin's free count (owned minus the farms wearing
// it) with its notice when no copy is free, wearing and taking off by tap and by a drop on the
// field, the in-use mark, the recount's name filter, and creature skins worn by tap.
#include <string>
#include <vector>

#include "creature/NuruSkinChange.h"
#include "economy/Skin_Prop.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/notian_change.h"
#include "model/Member_Farm.h"
#include "state/earth_sql.h"
#include "tests/economy/EconomyFixture.h"
#include "ui/Message_Pub.h"

namespace {

using economytest::EconomyTest;

// Drives owned-skin buttons built from their real prefabs and checks what they write into the farm
// and creature records. The fixture adds a second farm to the shared farm list, a field component
// and a parent for the buttons. A test sets the worn skins, picks the shown farm, makes buttons
// and steps a frame before reading their labels, because counts and in-use marks are refreshed as
// frames run. Taps go through ChangeClick(), drops through Touch_Up() with GetHit set by hand.
constexpr const char* kFarmB = "aaaaaaaa-0000-0000-0000-000000000002";

class SkinButtonTest : public EconomyTest {
protected:
    SkinButtonTest() {
        // Farm B is a full copy of the first farm with another id, so the fixture must already
        // hold a farm. A skin set on farm A later does not reach B.
        Member_Farm b = earth_sql::pubMemberFarm.front();
        b.gu_id = rulestest::guid(kFarmB);
        earth_sql::pubMemberFarm.push_back(b);
        change = object("Game_manager")->addComponent<notian_change>();
        tab = engine::GameObject::createRect("prop_club", mainCanvas->transform());
    }
    Skin_Prop* button(const char* resource, const std::string& code, int owned, UI_Modeling::LoadMode mode) {
        auto prefab = engine::Resources::load<engine::Prefab>(resource);
        engine::GameObject* g = prefab ? engine::instantiate(*prefab, tab->transform()) : nullptr;
        if (!g) return nullptr;
        // A creature button carries its skin code as object name too; a farm button keeps the name
        // it was instantiated with.
        if (mode == UI_Modeling::LoadMode::Mascot_Skin) g->setName(code);
        auto* b = g->getComponent<Skin_Prop>();
        b->Skin_Code = code;
        b->AllCount = owned;
        b->_GetMode = mode;
        return b;
    }
    // Shows farm A (index 0) or B (1) as the field switcher would.
    void showFarm(int i) {
        Member_Farm& f = earth_sql::pubMemberFarm[static_cast<std::size_t>(i)];
        // The current farm's id and the field's skin code move together, so a button never sees
        // one farm's id beside the other's skin.
        earth_sql::mf_gu_id = f.gu_id.toString();
        change->Farm_Skin_Code = f.mf_skin;
    }
    static std::string count(Skin_Prop* b) { return b->Count->text; }
    int notices() const {
        // Counts the notices present on the canvas by their text, so the figure is cumulative: the
        // test expects 1, then 2, and still 2 at its end.
        int n = 0;
        for (engine::Transform* t : mainCanvas->transform()->children())
            if (auto* pub = t->gameObject()->getComponent<Message_Pub>()) n += pub->Message == Skin_Prop::kNoCopy;
        return n;
    }

    notian_change* change = nullptr;
    engine::GameObject* tab = nullptr;
};

TEST_F(SkinButtonTest, AFarmSkinWornElsewhereHasNoFreeCopyUntilItIsTakenOff) {
    earth_sql::pubMemberFarm[0].mf_skin = "Skin_1";
    showFarm(1);
    Skin_Prop* one = button("Notian/Skin_Prop", "Skin_1", 1, UI_Modeling::LoadMode::Farm_Skin);
    Skin_Prop* two = button("Notian/Skin_Prop", "Skin_2", 2, UI_Modeling::LoadMode::Farm_Skin);
    ASSERT_TRUE(one && two);
    // Siblings the recount skips: a name shorter than the prefix, and a button without Skin_Prop.
    engine::GameObject::createRect("Sk", tab->transform());
    engine::GameObject::createRect("Skin_Molding_shop(Clone)", tab->transform());
    frames(1);
    one->CountJudge();
    // One copy owned minus one worn by farm A leaves 0, although farm B is shown; Skin_2 has two
    // copies and no wearer, hence 2.
    EXPECT_EQ(count(one), "0");
    EXPECT_EQ(count(two), "2");
    EXPECT_FALSE(one->InUse);

    one->ChangeClick();
    EXPECT_EQ(notices(), 1) << "no free copy on farm B";
    EXPECT_EQ(earth_sql::pubMemberFarm[1].mf_skin, "");
    engine::GameObject* field = object("notian_dry");
    field->setTag("notian");
    one->Touch_Down();
    ASSERT_TRUE(one->Colon);
    EXPECT_EQ(one->Colon->transform()->parent(), tab->transform());
    one->GetHit = field;
    one->Touch_Up();
    EXPECT_EQ(notices(), 2) << "nor by a drop on the field";
    EXPECT_FALSE(one->Colon);

    // No Touch_Down() came before this, so the drop has to work without a dragged Colon.
    two->GetHit = field;
    two->Touch_Up();
    EXPECT_EQ(earth_sql::pubMemberFarm[1].mf_skin, "Skin_2") << "a drop on the field wears a free copy";
    frames(1);
    EXPECT_TRUE(two->InUse);
    EXPECT_TRUE(two->InUse_Text->gameObject()->activeSelf());
    EXPECT_EQ(two->Img->color, two->InUse_Color);
    EXPECT_EQ(count(two), "1") << "two owned, one worn";

    showFarm(0);
    frames(1);
    // In use concerns the shown farm alone: Skin_2 is still worn by farm B but loses its mark
    // here, while the free count takes in both farms.
    EXPECT_TRUE(one->InUse);
    EXPECT_FALSE(two->InUse);
    EXPECT_EQ(two->Img->color, engine::Color::white());
    // Tapping the worn skin takes it off and recounts within the call: no frame passes before the
    // count reads 1 - 0 = 1.
    one->ChangeClick();
    EXPECT_EQ(earth_sql::pubMemberFarm[0].mf_skin, "") << "the plain field back";
    EXPECT_FALSE(one->InUse);
    EXPECT_EQ(count(one), "1");
    EXPECT_EQ(notices(), 2);
}

TEST_F(SkinButtonTest, ACreatureSkinIsWornAndTakenOffByTapAndADropChangesNothing) {
    creature().mm_skin = "";
    auto* puppet = object("puppet")->addComponent<NuruSkinChange>();
    NuruSkinChange::nuruSkinChange = puppet;
    Skin_Prop* straw = button("Nuru_Skin/Shop/Skin_Mascot", "m_skin_1", 1, UI_Modeling::LoadMode::Mascot_Skin);
    Skin_Prop* coat = button("Nuru_Skin/Shop/Skin_Mascot", "m_skin_2", 1, UI_Modeling::LoadMode::Mascot_Skin);
    ASSERT_TRUE(straw && coat);
    frames(1);
    EXPECT_EQ(count(straw), "") << "no count for creature skins";
    straw->ChangeClick();
    EXPECT_EQ(creature().mm_skin, "m_skin_1");
    frames(1);
    EXPECT_TRUE(straw->InUse);
    // Putting on the second skin replaces the first directly; the first need not be taken off.
    coat->ChangeClick();
    frames(1);
    EXPECT_EQ(creature().mm_skin, "m_skin_2");
    EXPECT_FALSE(straw->InUse);
    coat->ChangeClick();
    frames(1);
    // Taking a creature skin off writes "m_skin_0", not the empty code the test began with.
    EXPECT_EQ(creature().mm_skin, "m_skin_0");
    EXPECT_FALSE(straw->InUse || coat->InUse);

    engine::GameObject* field = object("notian_dry");
    field->setTag("notian");
    straw->Touch_Down();
    straw->GetHit = field;
    straw->Touch_Up();
    EXPECT_EQ(creature().mm_skin, "m_skin_0") << "a dropped creature skin changes nothing";
    EXPECT_FALSE(straw->Colon);
    EXPECT_EQ(notices(), 0);
}

}  // namespace
