// The creature's skins over "tpe_1": the farm's angle puppet, the stage's front puppet, the
// music puppet, the rest spots and a shop picture all follow the worn skin; the dated puppet
// switch by the device clock; the stage's skin strip springing back inside its limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CreatureSceneFixture.h"
#include "creature/NuruChange.h"
#include "creature/NuruSkinChange.h"
#include "creature/SimpleClosthChange.h"
#include "creature/UI_NuruSkinChange.h"
#include "creature/m_skin_pos.h"
#include "creature/s_elf_touch.h"
#include "engine/animation/SkeletalPuppet.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/input/DevelopmentKeys.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "state/Unlinked.h"

namespace creaturetest {
namespace {

// Stands in for the server link: an upload of the creature only raises the count, so a test can
// tell one upload from two.
struct MascotUploads : Unlinked {
    int mascot = 0;
    void WriteMemberMascot(std::vector<Member_Mascot>&) override { ++mascot; }
};

class Skins : public CreatureSceneTest {
protected:
    Skins() { storePlayer(); }
    // The link may point at `uploads`, which is destroyed right after this body, so it has to be
    // let go here.
    ~Skins() override { HubContext::setLink(nullptr); }

    // The texture in the puppet's "Image" slot. A missing object or puppet gives "no puppet", so a
    // wrong path fails as a readable comparison and not as a crash.
    static std::string image(const char* puppetPath) {
        engine::GameObject* g = engine::GameObject::find(puppetPath);
        auto* puppet = g ? g->getComponent<engine::SkeletalPuppet>() : nullptr;
        return puppet ? puppet->meshTexture("Image") : "no puppet";
    }
    // The pictures on the rest spots whose names begin with "Sit", in child order, with "" for a
    // spot that has no sprite yet. The farm scene must be loaded, since RestPos(Club) is used
    // without a check.
    static std::vector<std::string> seated() {
        std::vector<std::string> pictures;
        for (engine::Transform* child : engine::GameObject::find("RestPos(Club)")->transform()->children()) {
            auto* s = child->gameObject()->getComponent<engine::SpriteRenderer>();
            if (child->gameObject()->name().starts_with("Sit")) pictures.push_back(s->sprite ? s->sprite->path : "");
        }
        return pictures;
    }
    // Opens the stage by the creature's own touch method; the two frames let the stage's objects
    // start before a test looks for them.
    void openStage() {
        engine::GameObject::find("s_elf")->getComponent<s_elf_touch>()->s_elf_touch__();
        play(2);
    }
    MascotUploads uploads;
};

TEST_F(Skins, AnEmptySkinIsThePlainOneEverywhere) {
    load();
    play(2);
    openStage();
    EXPECT_EQ(image("elf_v7_3d/Nuru45/IdleNuru"), "Nuru_Skin/m_skin_0_45");
    EXPECT_EQ(image("find_nubuV2(Clone)/find_nubu_boss/Nuru90"), "Nuru_Skin/m_skin_0");
    EXPECT_EQ(seated(), (std::vector<std::string>{"Nuru_Skin/m_skin_0_sit", "Nuru_Skin/m_skin_0_sit"}));
    // On a farm the angle puppet is the one the bag wears skins through.
    ASSERT_TRUE(NuruSkinChange::nuruSkinChange);
    // Asked with the stage open, when its front puppet exists too, so this also shows that the
    // front puppet has not taken over the shared pointer.
    EXPECT_EQ(NuruSkinChange::nuruSkinChange->GetSkin, NuruSkinChange::Skin::skin_45);
}

// Key A puts the field's skin on the puppet, owned or not: a developer build's aid only.
TEST_F(Skins, KeyADressesThePuppetOnlyThroughTheDevelopmentGate) {
    // Each round loads the scene afresh, so the puppet starts in the plain skin. In the first
    // round the gate is closed, and the same key press must change nothing.
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "developer build" : "release build");
        load();
        play(2);
        engine::DevelopmentKeys::setOpen(open);
        NuruSkinChange::nuruSkinChange->skin_code = "m_skin_2";
        engine::Input::setKey(engine::KeyCode::A, true);
        // nextFrame() lies between setting a key and the frame that reads it. The release goes
        // through it too, so the second round does not begin with A still held.
        engine::Input::nextFrame();
        play(1);
        engine::Input::setKey(engine::KeyCode::A, false);
        engine::Input::nextFrame();
        EXPECT_EQ(image("elf_v7_3d/Nuru45/IdleNuru"), open ? "Nuru_Skin/m_skin_2_45" : "Nuru_Skin/m_skin_0_45");
    }
}

// The developer's dress-up switch: Q swaps the hat, W the scarf, back and forth, in a developer
// build only.
TEST_F(Skins, TheDressUpSwitchSwapsHatAndScarfOnlyThroughTheDevelopmentGate) {
    load();
    play(2);
    // On the farm's angle puppet, its picture slot playing both the hat and the scarf.
    engine::GameObject* g = engine::GameObject::find("elf_v7_3d/Nuru45/IdleNuru");
    ASSERT_NE(g, nullptr);
    auto* dress = g->addComponent<SimpleClosthChange>();
    // With one slot for both, the picture shows whichever list was used last, and a single texture
    // is enough to follow both keys.
    dress->ChangeHat = "Image";
    dress->ChangeScarf = "Image";
    dress->Hats = {"Nuru_Skin/m_skin_0_45", "Nuru_Skin/m_skin_2_45"};
    // The plain skin is first among the hats but second among the scarfs. From it, Q goes to
    // m_skin_2 and back, while W goes to m_skin_1, its first scarf, and then back.
    dress->Scarfs = {"Nuru_Skin/m_skin_1_45", "Nuru_Skin/m_skin_0_45"};
    play(1);
    // One full press: down for one played frame, then up, so that pressing the same key again
    // counts as a new press.
    auto press = [&](engine::KeyCode key) {
        engine::Input::setKey(key, true);
        engine::Input::nextFrame();
        play(1);
        engine::Input::setKey(key, false);
        engine::Input::nextFrame();
    };
    const char* puppet = "elf_v7_3d/Nuru45/IdleNuru";
    // Let through, Q would give m_skin_2 and W after it m_skin_1, so one look at the unchanged
    // picture covers both keys.
    engine::DevelopmentKeys::setOpen(false);
    press(engine::KeyCode::Q);
    press(engine::KeyCode::W);
    EXPECT_EQ(image(puppet), "Nuru_Skin/m_skin_0_45") << "a release build";
    engine::DevelopmentKeys::setOpen(true);
    press(engine::KeyCode::Q);
    EXPECT_EQ(image(puppet), "Nuru_Skin/m_skin_2_45") << "Q: the other hat";
    press(engine::KeyCode::Q);
    EXPECT_EQ(image(puppet), "Nuru_Skin/m_skin_0_45") << "and back";
    press(engine::KeyCode::W);
    EXPECT_EQ(image(puppet), "Nuru_Skin/m_skin_1_45") << "W: the first scarf over anything else";
    press(engine::KeyCode::W);
    EXPECT_EQ(image(puppet), "Nuru_Skin/m_skin_0_45");
}

TEST_F(Skins, WearingASkinReachesEveryPuppetAndListenerWithOneUpload) {
    load();
    play(2);
    openStage();
    // Created after the farm's and the stage's puppets have started, so it has missed their
    // broadcasts and stays without a sprite until the next one.
    engine::GameObject* shop = engine::GameObject::createRect("shop_picture");
    auto* picture = shop->addComponent<engine::Image>();
    shop->addComponent<UI_NuruSkinChange>();
    play(1);
    EXPECT_FALSE(picture->sprite) << "nothing before the first broadcast";
    // A puppet created later broadcasts the worn skin.
    auto prefab = engine::Resources::load<engine::Prefab>("obj/nubu_music");
    ASSERT_TRUE(prefab);
    engine::GameObject* music = engine::instantiate(*prefab);
    play(1);
    EXPECT_EQ(image("nubu_music(Clone)/music_img/NuruMusic"), "Nuru_Skin/Music/m_skin_0");
    ASSERT_TRUE(picture->sprite);
    EXPECT_EQ(picture->sprite->path, "Nuru_Skin/Shop/m_skin_0");

    // Linked only now, so the count starts at 0 just before the change of skin.
    HubContext::setLink(&uploads);
    // No frame runs between this call and the checks below: the record, the upload, both puppets,
    // the seats and the shop picture have all changed when it returns.
    NuruSkinChange::nuruSkinChange->ChangeNuruSkin("m_skin_2");
    EXPECT_EQ(uploads.mascot, 1);
    EXPECT_EQ(earth_sql::pubMemberMascot.front().mm_skin, "m_skin_2");
    EXPECT_EQ(image("elf_v7_3d/Nuru45/IdleNuru"), "Nuru_Skin/m_skin_2_45");
    EXPECT_EQ(image("find_nubuV2(Clone)/find_nubu_boss/Nuru90"), "Nuru_Skin/m_skin_2");
    EXPECT_EQ(seated(), (std::vector<std::string>{"Nuru_Skin/m_skin_2_sit", "Nuru_Skin/m_skin_2_sit"}));
    EXPECT_EQ(picture->sprite->path, "Nuru_Skin/Shop/m_skin_2");
    // The music puppet follows no broadcast: it takes the skin when it is created.
    EXPECT_EQ(image("nubu_music(Clone)/music_img/NuruMusic"), "Nuru_Skin/Music/m_skin_0");
    engine::destroy(music);
    // The new puppet bears the same name as the old one, so the frame below must pass before
    // image() can be sure to find the new one.
    music = engine::instantiate(*prefab);
    play(1);
    EXPECT_EQ(image("nubu_music(Clone)/music_img/NuruMusic"), "Nuru_Skin/Music/m_skin_2");

    // Taking it off; a destroyed listener is gone from the broadcast.
    engine::destroy(shop);
    // Lets the removal finish first; the broadcast that follows must then pass over the picture
    // and still reach the two puppets.
    play(1);
    NuruSkinChange::nuruSkinChange->ChangeNuruSkin("m_skin_0");
    EXPECT_EQ(uploads.mascot, 2);
    EXPECT_EQ(image("elf_v7_3d/Nuru45/IdleNuru"), "Nuru_Skin/m_skin_0_45");
    EXPECT_EQ(image("find_nubuV2(Clone)/find_nubu_boss/Nuru90"), "Nuru_Skin/m_skin_0");
}

TEST_F(Skins, ThePuppetHidesWithItsCreatureAndADeadCreatureRestsNowhere) {
    load();
    play(2);
    engine::GameObject* root = engine::GameObject::find("elf_v7_3d/Nuru45/IdleNuru/Root Unit 0");
    ASSERT_TRUE(root);
    auto* plain = engine::GameObject::find("elf_v7_3d")->getComponent<engine::SpriteRenderer>();
    // The puppet's root follows the plain renderer's enabled flag; the check starts from whatever
    // state the scene gave it and then forces the flag off.
    EXPECT_EQ(root->activeSelf(), plain->enabled());
    plain->setEnabled(false);
    play(1);
    EXPECT_FALSE(root->activeSelf());

    // One seat is switched on by hand, so that there is something for the dead creature to clear.
    engine::GameObject::find("RestPos(Club)/SitPos1")->getComponent<engine::SpriteRenderer>()->setEnabled(true);
    // A default Decimal is zero, and a creature with no hp left counts as dead.
    earth_sql::pubMemberMascot.front().mm_hp = Decimal();
    play(1);
    for (engine::Transform* child : engine::GameObject::find("RestPos(Club)")->transform()->children())
        EXPECT_FALSE(child->gameObject()->getComponent<engine::SpriteRenderer>()->enabled())
            << child->gameObject()->name();
}

// The everyday puppet from 1 March 2021 by the device clock, the Christmas one before.
struct Dated {
    // What the device clock says when the engine starts; the switch depends on this and not on the
    // machine's date.
    engine::DateTime now;
    bool everyday;
};
class DatedPuppet : public testsupport::CleanWorld, public ::testing::WithParamInterface<Dated> {};

TEST_P(DatedPuppet, ShowsOneOfTheTwo) {
    // The clock is set as the engine is made, before the component exists, so its first frame
    // already sees the date of the case.
    engine::Engine eng{testsupport::manualOptions(3, GetParam().now)};
    engine::GameObject* holder = engine::GameObject::create("Nuru45");
    engine::GameObject* idle = engine::GameObject::create("IdleNuru", holder->transform());
    engine::GameObject* xmas = engine::GameObject::create("XmasNuru", holder->transform());
    auto* change = holder->addComponent<NuruChange>();
    // Both references are set before the only step, in which the component shows one puppet and
    // hides the other.
    change->IdleNuru = idle;
    change->XmasNuru = xmas;
    eng.step(1, 1.0 / 60);
    EXPECT_EQ(idle->activeSelf(), GetParam().everyday);
    EXPECT_EQ(xmas->activeSelf(), !GetParam().everyday);
}

// The two middle cases lie one second apart, on either side of the change, and so fix it at
// midnight and the new puppet's first second as included.
INSTANTIATE_TEST_SUITE_P(Skins, DatedPuppet,
                         ::testing::Values(Dated{engine::DateTime::fromParts(2020, 12, 24, 12, 0, 0), false},
                                           Dated{engine::DateTime::fromParts(2021, 2, 28, 23, 59, 59), false},
                                           Dated{engine::DateTime::fromParts(2021, 3, 1, 0, 0, 0), true},
                                           Dated{engine::DateTime::fromParts(2024, 6, 3, 9, 0, 0), true}));

class SkinStrip : public testsupport::CleanWorld {
protected:
    // The items are moved to -300 before the first frame because the strip takes its right end,
    // O_X, from where it finds them then. With max_X at -520 the strip may rest anywhere from -520
    // to -300.
    SkinStrip() {
        holder = engine::GameObject::createRect("m_skin_pos");
        engine::GameObject* items = engine::GameObject::createRect("ItiemPos", holder->transform());
        items->transform()->setLocalPosition({-300, 0, 0});
        strip = holder->addComponent<m_skin_pos>();
        strip->max_X = -520;
        eng.step(1, 1.0 / 60);
        items_ = items->transform();
    }
    float x() const { return items_->localPosition().x; }
    // Moves the items directly, past the dragging code, to put them where a drag might have left
    // them.
    void setX(float v) { items_->setLocalPosition({v, 0, 0}); }

    engine::Engine eng{testsupport::manualOptions(5, engine::DateTime::fromParts(2024, 6, 3, 9, 0, 0))};
    engine::GameObject* holder = nullptr;
    m_skin_pos* strip = nullptr;
    engine::Transform* items_ = nullptr;
};

TEST_F(SkinStrip, SpringsBackFromEitherEndUnlessAFingerIsDown) {
    EXPECT_FLOAT_EQ(strip->O_X, -300);
    setX(-620);
    eng.step(1, 1.0 / 60);
    EXPECT_FLOAT_EQ(x(), -590);  // 30 % of the 100 beyond the left limit
    setX(-200);
    eng.step(1, 1.0 / 60);
    EXPECT_FLOAT_EQ(x(), -230);  // 30 % of the 100 beyond the right end
    // With the finger down the strip stays outside its limits, here for three frames at -230;
    // springing back waits for propUIUp().
    strip->propUIDown();
    eng.step(3, 1.0 / 60);
    EXPECT_FLOAT_EQ(x(), -230);
    strip->propUIUp();
    eng.step(1, 1.0 / 60);
    // Each frame takes 30 % of what is left, not of the first distance: from -230 there are 70 to
    // go, and 21 of them give -251.
    EXPECT_FLOAT_EQ(x(), -251);
    setX(-400);
    eng.step(5, 1.0 / 60);
    EXPECT_FLOAT_EQ(x(), -400);  // inside the limits it stays
}

TEST_F(SkinStrip, OnlyDraggedOnceTheTutorialIsOver) {
    platform::Services::current().device.setPlatformKind(platform::PlatformKind::Android);
    strip->propUIDown();
    // One finger at x 100 in one frame and 200 in the next: a movement of 100 that both drags
    // below read, as no further input frame comes between them.
    engine::Input::setPointers({{0, {100, 100}}});
    engine::Input::nextFrame();
    engine::Input::setPointers({{0, {200, 100}}});
    engine::Input::nextFrame();
    // 0 means the tutorial is still running, and the drag is ignored; with 1 the same movement
    // goes through, scaled by TouchSpeed.
    HubContext::member().mbr_new_player = 0;
    strip->PropUIDrag();
    EXPECT_FLOAT_EQ(x(), -300);
    HubContext::member().mbr_new_player = 1;
    strip->PropUIDrag();
    EXPECT_FLOAT_EQ(x(), -300 + 100 * earth_sql::TouchSpeed);
    // The input state is shared by the whole program, so the finger must not stay down for the
    // next test.
    engine::Input::reset();
}

}  // namespace
}  // namespace creaturetest
