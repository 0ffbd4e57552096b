// The field object: skins, the dry and wet swap with the rain, and the small field
// components (crop draw order, mirroring, the backdrop image).
#include <gtest/gtest.h>

#include "SoilFixture.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "farm/KM3.h"
#include "farm/SetOrder_Crop.h"
#include "farm/move.h"
#include "farm/notian_change.h"
#include "farm/pipi_1.h"
#include "farm/ports/background_judgePort.h"
#include "farm/ports/rain_main_conPort.h"
#include "farm/sickle_print.h"
#include "state/ports/s_prop_openPort.h"

namespace soiltest {
namespace {

// The test sets amount by hand. Zero stands for dry weather, and in the swap test 0.4 is enough to
// bring the wet field.
struct Rain : engine::Component, rain_main_conPort {
    float amount = 0;
    float n_rain_value() const override { return amount; }
};

// The timed-prop display: remembers the field objects it was rebound to.
struct Props : engine::Component, s_prop_openPort {
    std::vector<std::string> rebound;
    int slotOf(const std::string&) const override { return -1; }
    void setPropGu(int, const std::string&) override {}
    void setPropTime(int, const DateTime&) override {}
    void showSlot(int) override {}
    std::string get_gu_from_obj(const engine::GameObject*) const override { return ""; }
    void Check_S_propActive(engine::GameObject& field) override {
        // Child 0 is the marker that names the skin and look, so the list tells which field came
        // in, not just that one did. A field without children is recorded as "".
        std::string marker = field.transform()->childCount() ? field.transform()->child(0)->gameObject()->name() : "";
        rebound.push_back(marker);
    }
};

struct Backdrop : engine::Component, background_judgePort {
    int mode = 0;
    int NowMode() const override { return mode; }
};

class FieldTest : public SoilTest {
protected:
    // Nothing is stepped here. Each test can still set mf_skin before its first eng.step(), which
    // is when notian_change acts on it.
    FieldTest() : SoilTest(NURUFARM_TEST_DATA) {
        engine::GameObject* manager = engine::GameObject::create("Game_manager");
        props = manager->addComponent<Props>();
        rain = engine::GameObject::create("particle_rain_v1")->addComponent<Rain>();
        // The scene's own field: plain plots, not yet of any skin.
        engine::GameObject* scene = engine::GameObject::create("notian_dry");
        // A position away from the origin, so a replacement that ignored the old field's place
        // would show up in the y and z checks.
        scene->transform()->setPosition({0, -2, 5});
        // This child gives the scene's own field a marker name that no skin uses, which lets
        // look() tell "kept" from "replaced by Skin_0".
        engine::GameObject::create("scene_field", scene->transform());
        change = manager->addComponent<notian_change>();
    }

    // The marker child that names the skin and look of the live field, "" when there is none.
    std::string look() const {
        // Dry is tried before wet, and a field already marked for destruction is passed over, so
        // during a swap the answer is the new one. The field found must have at least one child,
        // as child(0) is read without a check.
        for (const char* name : {"notian_dry", "notian_wet"}) {
            engine::GameObject* f = engine::GameObject::find(name);
            if (f && !f->isBeingDestroyed()) return f->transform()->child(0)->gameObject()->name();
        }
        return "";
    }
    int fields() const {
        int n = 0;
        // Unlike look(), this also counts fields that are waiting to be destroyed. A result of 1
        // therefore proves that the old field is really gone. The names must match exactly, so an
        // instance still carrying "(Clone)" would not count.
        for (const auto& o : eng.objects()) n += o->name() == "notian_dry" || o->name() == "notian_wet";
        return n;
    }

    Props* props = nullptr;
    Rain* rain = nullptr;
    notian_change* change = nullptr;
};

TEST_F(FieldTest, TheDefaultSkinKeepsTheScenesField) {
    eng.step();
    EXPECT_EQ(look(), "scene_field");
    // The template path is filled in for the default skin too, although no prefab replaced the
    // scene's field.
    EXPECT_EQ(change->notian_dry, "Notian/Skin_0/notian_dry");
    EXPECT_TRUE(props->rebound.empty());
}

TEST_F(FieldTest, TheFarmsSkinReplacesTheFieldInPlaceAndBecomesTheTemplates) {
    farm().mf_skin = "Skin_2";
    engine::GameObject::create("Feet");
    // With this flag set, the object named "Feet" has to be gone after the first frame.
    change->NoFeet = true;
    eng.step();
    EXPECT_EQ(look(), "Skin_2_dry");
    EXPECT_EQ(fields(), 1);
    EXPECT_FALSE(engine::GameObject::find("Feet"));
    engine::GameObject* dry = engine::GameObject::find("notian_dry");
    // Both values come from the scene's field, as the new one takes over its place.
    EXPECT_EQ(dry->transform()->position().y, -2);
    EXPECT_EQ(dry->transform()->position().z, 5);
    EXPECT_EQ(change->Farm_Skin_Code, "Skin_2");
    // Both template paths move to the new skin at once, though only the dry prefab is in use so
    // far.
    EXPECT_EQ(change->notian_wet, "Notian/Skin_2/notian_wet");
}

TEST_F(FieldTest, PickingTheDefaultSkinLoadsTheSkin0FolderAndRebindsTheProps) {
    farm().mf_skin = "Skin_2";
    eng.step();
    change->ChangeNotianSkin("");
    eng.step();
    EXPECT_EQ(look(), "Skin_0_dry");
    EXPECT_EQ(fields(), 1);
    // The record keeps the empty code for the default skin, and only the resource path spells it
    // out as Skin_0.
    EXPECT_EQ(farm().mf_skin, "");
    EXPECT_EQ(change->notian_dry, "Notian/Skin_0/notian_dry");
    EXPECT_EQ(change->notian_wet, "Notian/Skin_0/notian_wet");
    // There is one entry after two replacements: the one made at start-up does not rebind the
    // props, while ChangeNotianSkin does.
    EXPECT_EQ(props->rebound, std::vector<std::string>{"Skin_0_dry"});
    EXPECT_TRUE(link.farmUploads.empty());

    // A skin without resources leaves no field.
    change->ChangeNotianSkin("Skin_9");
    eng.step();
    // The old field is removed even though there is nothing to put in its place, so the count
    // drops to 0 and does not stay at 1.
    EXPECT_EQ(fields(), 0);
}

TEST_F(FieldTest, RainSwapsTheFieldInOneFrameAndThePlotsReload) {
    plant(4, 10);
    for (const auto& o : eng.objects())
        if (o->name() == "earth_4") eng.destroyImmediate(o.get());  // the record alone
    farm().mf_skin = "Skin_2";
    eng.step();
    engine::GameObject* dry = engine::GameObject::find("notian_dry");
    dry->transform()->setPosition({3, 1, 0});  // the swap puts the new field where the field first stood
    // Start from an empty list, so that the checks below see only the rebinds caused by rain.
    props->rebound.clear();

    rain->amount = 0.4f;
    eng.step();
    EXPECT_EQ(look(), "Skin_2_wet");
    EXPECT_EQ(fields(), 1);  // the dry field is gone at the end of that frame
    engine::GameObject* wet = engine::GameObject::find("notian_wet");
    // The field had been moved to x = 3. Getting 0 here shows that the place was remembered
    // earlier and not read from the dry field at the moment of the swap.
    EXPECT_EQ(wet->transform()->position().x, 0);
    EXPECT_EQ(wet->transform()->position().y, -2);
    EXPECT_EQ(props->rebound, std::vector<std::string>{"Skin_2_wet"});
    // The new field appears in the first frame, and its plots have read their records by the end
    // of this second one.
    eng.step();
    auto* plot = engine::GameObject::find("earth_4")->getComponent<FieldPlot>();
    // Exactly one load: a second would mean that the plot was set up twice after the swap.
    EXPECT_EQ(plot->loads, 1);
    EXPECT_EQ(plot->fields.seed_code, "Seed_Tomato");
    EXPECT_EQ(plot->fields.end_time, land(4).mfl_end_time);
    EXPECT_EQ(change->rain_emi, 0.4f);

    rain->amount = 0;
    eng.step();
    EXPECT_EQ(look(), "Skin_2_dry");
    EXPECT_EQ(fields(), 1);
    eng.step(3);
    // Two entries stand for two swaps, to wet at 0.4 and back to dry at 0. The three extra frames
    // with the same amount add none.
    EXPECT_EQ(props->rebound.size(), 2u);  // no swap while the weather stays
}

TEST_F(FieldTest, AfterASwapTheControllerAndTheSickleHoldTheNewFieldsColliderAndPlots) {
    engine::GameObject* camera = engine::GameObject::create("Main Camera");
    camera->setTag("MainCamera");
    camera->addComponent<engine::Camera>();
    auto* controller = camera->addComponent<move>();
    auto* sickle = engine::GameObject::create("sickle")->addComponent<sickle_print>();
    farm().mf_skin = "Skin_2";
    eng.step();
    // The collider sits on a direct child of the field, so its parent's name tells which field it
    // belongs to.
    auto fieldOf = [](const engine::Component* c) { return c->transform()->parent()->gameObject()->name(); };
    ASSERT_TRUE(controller->notian_collider);
    ASSERT_TRUE(sickle->objs[1]);

    // Going to wet and back makes both holders let go of a destroyed field twice, the second time
    // for one with the name they began with.
    for (float amount : {0.4f, 0.0f}) {
        rain->amount = amount;
        // One frame swaps the field, and the second gives the controller and the sickle time to
        // pick up the new objects.
        eng.step(2);
        const std::string live = amount > 0 ? "notian_wet" : "notian_dry";
        ASSERT_TRUE(controller->notian_collider) << live;
        EXPECT_EQ(fieldOf(controller->notian_collider.get()), live);
        // Plots are numbered from 1, and the array is indexed by plot number, so slot 0 is left
        // out.
        for (int n = 1; n <= 9; ++n) {
            ASSERT_TRUE(sickle->objs[static_cast<std::size_t>(n)]) << live << " " << n;
            EXPECT_EQ(sickle->objs[static_cast<std::size_t>(n)]->transform()->parent()->gameObject()->name(), live);
        }
    }
}

// Unlike FieldTest, this passes no test data folder to SoilTest, so the prefabs come from that
// fixture's default resources.
class ShippedSkinTest : public SoilTest {};

TEST_F(ShippedSkinTest, EverySkinHasADryAndAWetFieldOfNinePlots) {
    for (const char* skin : {"Skin_0", "Skin_1", "Skin_2", "Skin_3", "Skin_4"}) {
        for (const char* look : {"dry", "wet"}) {
            const std::string path = std::string("Notian/") + skin + "/notian_" + look;
            auto prefab = engine::Resources::load<engine::Prefab>(path);
            engine::GameObject* field = prefab ? engine::instantiate(*prefab) : nullptr;
            ASSERT_TRUE(field) << path;
            // A plain instance carries the "(Clone)" suffix. The tests above find the swapped
            // field by its bare name.
            EXPECT_EQ(field->name(), std::string("notian_") + look + "(Clone)");
            // Only the wet look has a suffix: Skin_0 gives "Notian/Skin_0/earth" for dry and
            // "Notian/Skin_0/earth_wet" for wet.
            const std::string sprite = std::string("Notian/") + skin + "/earth" + (look[0] == 'w' ? "_wet" : "");
            for (int n = 1; n <= 9; ++n) {
                engine::Transform* plot = field->transform()->find("earth_" + std::to_string(n));
                ASSERT_TRUE(plot) << path << " " << n;
                EXPECT_EQ(plot->gameObject()->getComponent<engine::SpriteRenderer>()->sprite->path, sprite) << path;
            }
            eng.destroyImmediate(field);
        }
    }
}

TEST(CropOrder, BackPlotsDrawBehindFrontPlots) {
    EXPECT_GT(SetOrder_Crop::orderOf('7'), SetOrder_Crop::orderOf('5'));
    EXPECT_GT(SetOrder_Crop::orderOf('5'), SetOrder_Crop::orderOf('3'));
    // Read as rows of three, the order is 80 + 10 * (row - column), both counted from 0. Plot 7 is
    // row 2, column 0 and gets 100; plot 3 is row 0, column 2 and gets 60. Plots on one diagonal
    // share a value.
    const std::pair<char, int> table[] = {{'7', 100}, {'4', 90}, {'8', 90}, {'1', 80}, {'5', 80},
                                          {'9', 80},  {'2', 70}, {'6', 70}, {'3', 60}};
    for (const auto& [plot, order] : table) EXPECT_EQ(SetOrder_Crop::orderOf(plot), order) << plot;
}

TEST_F(FieldTest, ACropTakesTheOrderOfItsPlot) {
    engine::GameObject* plot = engine::GameObject::create("earth_7");
    // The crop's own name holds a 4, which would give 90. Only the digit of the parent, earth_7,
    // leads to 100.
    engine::GameObject* crop = engine::GameObject::create("obj_watermelon_4(Clone)", plot->transform());
    auto* sprite = crop->addComponent<engine::SpriteRenderer>();
    crop->addComponent<SetOrder_Crop>();
    eng.step();
    EXPECT_EQ(sprite->sortingOrder, 100);
}

TEST_F(FieldTest, AMirrorFollowsTheFlipOfItsSprite) {
    auto* followed = engine::GameObject::create("mumu")->addComponent<engine::SpriteRenderer>();
    engine::GameObject* shadow = engine::GameObject::create("shadow");
    shadow->transform()->setLocalPosition({2, 1, 3});
    auto* own = shadow->addComponent<engine::SpriteRenderer>();
    auto* mirror = shadow->addComponent<pipi_1>();
    mirror->FlipWith = followed;
    eng.step();
    EXPECT_EQ(shadow->transform()->localPosition().x, 2);
    // Without a flip the position is left alone, z included, which makes the 0 after the flip
    // meaningful.
    EXPECT_EQ(shadow->transform()->localPosition().z, 3);
    followed->flipX = true;
    eng.step();
    EXPECT_TRUE(own->flipX);
    EXPECT_EQ(shadow->transform()->localPosition().x, -2);
    EXPECT_EQ(shadow->transform()->localPosition().y, 1);
    // The flip negates x and keeps y, but z is set to 0 and not carried over.
    EXPECT_EQ(shadow->transform()->localPosition().z, 0);
}

TEST_F(FieldTest, TheBackdropImageFollowsTheBackdropMode) {
    auto* backdrop = engine::GameObject::find("Game_manager")->addComponent<Backdrop>();
    engine::GameObject* g = engine::GameObject::createRect("km3");
    auto* image = g->addComponent<engine::Image>();
    auto* km3 = g->addComponent<KM3>();
    km3->img = image;
    for (const char* name : {"morning", "night", "rain"}) km3->sprites.push_back(engine::SpriteLoader::load(name));
    // The mode is used as the index into sprites. Starting at 1 and ending at 0 makes each pass a
    // real change, and leaves sprite 0 showing for the check below.
    for (int mode : {1, 2, 0}) {
        backdrop->mode = mode;
        eng.step();
        EXPECT_EQ(image->sprite, km3->sprites[mode]) << mode;
    }
    backdrop->mode = 3;  // no such mode: the image stays
    eng.step();
    EXPECT_EQ(image->sprite, km3->sprites[0]);
}

}  // namespace
}  // namespace soiltest
