// The older practice mode of "Game_manager" on the real farm scene: opening it clears the plots,
// its guide shows the hands and texts of PracticeGuide as the player comes closer, chooses a plot,
// plants, opens and swipes the plot panel, speeds the crops up and harvests; the finish image
// ends it and reloads the plots from the store.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodCall.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider3D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/move.h"
#include "farm/notian_info.h"
#include "farm/ui_notian_info.h"
#include "shell/teachYou.h"
#include "state/HubContext.h"
#include "state/earth_sql_plots.h"

namespace shelltest {
namespace {

// Runs the practice mode of teachYou inside the loaded farm scene and steps frames by hand. The
// tests do not play by touch: they set the state a player's action would leave, such as camera
// depth, plot scale, a crop child or panel fields, then step and check which hands, texts and
// blockers the guide shows. exe() tells the mode, 1 in normal play and 0 during practice. The long
// guide test is one chain, each stage starting from the state the stage before it left.
class PracticeModeTest : public HubFixture {
protected:
    void SetUp() override {
        // The creature and the member data are put in place before loadScene, so the scene's
        // start-up code already finds them.
        storeCreature();
        link->CurrentMemberData.mbr_new_player = 1;
        loadScene("tpe_1");
        eng.step(2);
        practice = engine::GameObject::find("Game_manager")->getComponent<teachYou>();
        ASSERT_NE(practice, nullptr);
    }
    engine::GameObject* find(const char* name) { return engine::GameObject::find(name); }
    // Plots are numbered from 1, as in "earth_1".
    notian_info* plot(int n) { return find(("earth_" + std::to_string(n)).c_str())->getComponent<notian_info>(); }
    // An empty reference counts as off, and so does an object whose parent is inactive.
    bool on(const engine::Ref<engine::GameObject>& g) { return g && g->activeInHierarchy(); }
    // The texts are numbered 1 to 7 here but stored from index 0.
    bool text(int n) { return on(practice->teach_you_text[static_cast<std::size_t>(n - 1)]); }
    void camera(float z) {
        // Only the depth changes; x and y are kept.
        engine::Transform* t = find("Main Camera")->transform();
        t->setPosition({t->position().x, t->position().y, z});
    }
    // A crop object on a plot, as planting makes it.
    void plant(int n) {
        // A bare plot has two children of its own, so the crop becomes the third. The tests read
        // more than two children as "planted".
        engine::GameObject* crop = engine::GameObject::create("crop");
        crop->transform()->setParent(plot(n)->transform(), false);
    }
    // As a control would call it; the growth effect beside the crop goes a frame later.
    void open() {
        engine::sendMessage(*find("Game_manager"), "teachyou_open");
        eng.step(2);
    }
    teachYou* practice = nullptr;
};

TEST_F(PracticeModeTest, EveryObjectOfTheGuideIsInTheScene) {
    for (const auto* ref : {&practice->ui_hand_1,       &practice->ui_hand_2,
                            &practice->ui_hand_3,       &practice->ui_hand_4,
                            &practice->ui_hand_5,       &practice->ui_hand_6_3,
                            &practice->h1_sprite,       &practice->h2_sprite,
                            &practice->h3_sprite,       &practice->h4_sprite,
                            &practice->h5_sprite,       &practice->h6_3_sprite,
                            &practice->teachyou_mask,   &practice->teach_you_block_club,
                            &practice->teach_you_block, &practice->teach_you_block_notian,
                            &practice->text_img,        &practice->g_camera,
                            &practice->finish_img,      &practice->GetMove,
                            &practice->ui_seed,         &practice->g_ui_notian_info})
        EXPECT_TRUE(*ref);
    ASSERT_EQ(practice->teach_you_text.size(), 7u);
    for (const auto& t : practice->teach_you_text) EXPECT_TRUE(t);
    EXPECT_EQ(practice->exe(), 1) << "normal play";
    EXPECT_FALSE(on(practice->teachyou_mask));
    EXPECT_FALSE(on(practice->finish_img));
}

TEST_F(PracticeModeTest, OpeningClearsThePlotsAndTheFinishReloadsThemFromTheStore) {
    plot(1)->seed_code = "Seed_Guava";
    plot(1)->crop_name = "芭樂";
    // Written to the store before the practice opens, so that there is something to load again at
    // the end.
    earth_sql_plots::earth_savedata(*plot(1));
    plant(1);
    // A leftover value, set so that the reset to 0 can be seen. The camera is moved away for the
    // same reason.
    find("UI_notian_info")->getComponent<ui_notian_info>()->back_time = 2;
    camera(-30);
    open();
    EXPECT_EQ(practice->exe(), 0);
    EXPECT_TRUE(practice->teach_op);
    EXPECT_EQ(plot(1)->transform()->childCount(), 2) << "the crop object goes";
    EXPECT_TRUE(plot(1)->seed_code.empty());
    EXPECT_EQ(find("UI_notian_info")->getComponent<ui_notian_info>()->back_time, 0);
    EXPECT_EQ(find("Main Camera")->transform()->position(), practice->camera_o) << "the camera goes back";
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(practice->text_img->transform())->sizeDelta(),
              (engine::Vector2{100, 135}));
    EXPECT_TRUE(on(practice->teachyou_mask)) << "the guide runs each frame";

    // Switched on by hand, since this test skips the guide that would bring it up.
    practice->finish_img->setActive(true);
    practice->finish_img->getComponent<engine::Button>()->press();
    eng.step(1);
    EXPECT_EQ(practice->exe(), 1);
    EXPECT_TRUE(practice->finish);
    EXPECT_FALSE(practice->teach_op);
    EXPECT_FALSE(on(practice->teachyou_mask));
    EXPECT_FALSE(on(practice->finish_img));
    EXPECT_FALSE(on(practice->teach_you_block_club));
    // Opening emptied the seed code, so this value can only have come from the store.
    EXPECT_EQ(plot(1)->seed_code, "Seed_Guava") << "loaded again from the store";
    EXPECT_TRUE(plot(1)->getComponent<engine::AudioSource>()->enabled());
}

TEST_F(PracticeModeTest, TheGuideLeadsFromComingCloserToTheHarvest) {
    open();
    // Three depths are tried: at -20 the plot hand stays off, at -38 the come-closer hand shows,
    // and at -15 that hand gives way to the plot hand.
    camera(-20);
    eng.step(1);
    EXPECT_FALSE(on(practice->h2_sprite)) << "at depth -19 or farther nothing is guided";
    camera(-38);
    eng.step(1);
    EXPECT_TRUE(on(practice->h1_sprite)) << "far away: come closer";
    EXPECT_TRUE(text(1));
    camera(-15);
    eng.step(1);
    EXPECT_FALSE(on(practice->h1_sprite));
    EXPECT_TRUE(on(practice->h2_sprite)) << "touch a plot";
    EXPECT_TRUE(text(2));

    // A plot chosen: the seed bar opens, then the hand shows the seed to drag.
    plot(3)->transform()->setLocalScale({1.2f, 1.2f, 1});
    eng.step(1);
    EXPECT_FALSE(text(2));
    EXPECT_TRUE(practice->ui_seed->getComponent<engine::Animator>()->getBool("chose"));
    EXPECT_FALSE(find("ui_block_mid")->getComponent<engine::Collider3D>()->enabled());
    // The bar needs time to finish opening. The flag "chose" is set after one frame, but the seed
    // hand is looked for only after half a second.
    stepSeconds(0.5);
    EXPECT_TRUE(on(practice->h3_sprite)) << "the bar is open and nothing planted";
    EXPECT_TRUE(text(3));
    EXPECT_TRUE(practice->ui_hand_3->getComponent<engine::Animator>()->enabled());

    // Planted: the bar closes and the hand goes beside the planted plot.
    plot(3)->transform()->setLocalScale({1, 1, 1});
    plant(3);
    eng.step(2);
    EXPECT_FALSE(on(practice->h3_sprite));
    EXPECT_FALSE(practice->ui_hand_3->getComponent<engine::Animator>()->enabled());
    EXPECT_FALSE(practice->ui_seed->getComponent<engine::Animator>()->getBool("chose"));
    EXPECT_TRUE(text(4));
    // The hand that pointed at plots is used again here, moved to the planted plot.
    EXPECT_EQ(practice->ui_hand_2->transform()->position(), plot(3)->transform()->position());

    // The plot panel open: the swipe hint until it has moved 100 sideways.
    auto* panel = find("UI_notian_info")->getComponent<ui_notian_info>();
    panel->go = true;
    eng.step(2);
    EXPECT_TRUE(on(practice->h6_3_sprite));
    EXPECT_TRUE(on(practice->teach_you_block));
    EXPECT_TRUE(find("ui_handpapa_6-3")->getComponent<engine::Animator>()->enabled());
    panel->free_move = true;
    engine::Vector3 p = panel->transform()->localPosition();
    // 150 to the left is past the 100 the guide waits for, so one frame is enough to set set_exit.
    panel->transform()->setLocalPosition({p.x - 150, p.y, p.z});
    eng.step(1);
    EXPECT_TRUE(practice->set_exit);
    EXPECT_FALSE(on(practice->h6_3_sprite));
    EXPECT_FALSE(on(practice->teach_you_block));
    EXPECT_TRUE(on(practice->h4_sprite)) << "the hand to the speed-up";
    EXPECT_TRUE(text(5));
    EXPECT_TRUE(on(practice->text_img));
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(practice->text_img->transform())->anchoredPosition(),
              (engine::Vector2{69, 73}));

    // Sped up: the crop is ripe at once and the sickle comes.
    panel->back_time = 1;
    eng.step(1);
    EXPECT_EQ(panel->back_time, 2);
    EXPECT_EQ(plot(3)->crop_status, 5);
    // The comparison is exact, so HubContext's clock must not move between the frame and this
    // read.
    EXPECT_EQ(plot(3)->end_time, HubContext::now());
    EXPECT_FALSE(plot(3)->getComponent<engine::AudioSource>()->enabled());
    EXPECT_TRUE(on(practice->h5_sprite));
    EXPECT_TRUE(text(6));
    EXPECT_FALSE(on(practice->h4_sprite));
    EXPECT_FALSE(on(practice->text_img));
    EXPECT_TRUE(on(practice->teach_you_block_notian));
    EXPECT_TRUE(find("sickle_club")->getComponent<engine::Animator>()->getBool("go"));

    // Harvested: the finish image at the centre; pressing it ends the practice.
    panel->go = false;
    // Child 2 onward is what planting added, and the plot's own two children stay. Each pass
    // destroys at once, so childCount falls and the loop ends; a delayed removal would leave it
    // spinning.
    plot(3)->reset_info();
    while (plot(3)->transform()->childCount() > 2) eng.destroyImmediate(plot(3)->transform()->child(2)->gameObject());
    eng.step(2);
    EXPECT_FALSE(on(practice->h5_sprite));
    EXPECT_FALSE(text(6));
    EXPECT_TRUE(on(practice->finish_img));
    // The mask stops catching the pointer, so it does not stand between the player and the finish
    // image.
    EXPECT_FALSE(practice->teachyou_mask->getComponent<engine::Image>()->raycastTarget);
    EXPECT_EQ(practice->exe(), 0) << "until the finish image is pressed";
    practice->finish_img->getComponent<engine::Button>()->press();
    eng.step(1);
    EXPECT_EQ(practice->exe(), 1);
    EXPECT_FALSE(on(practice->finish_img));
}

TEST_F(PracticeModeTest, TheOlderPanelsPagesCountDownTheirOwnPlots) {
    notian_info* planted = plot(5);
    planted->seed_code = "Seed_Banana";
    // 90 minutes from now must read as one hour and 30 minutes on page 5.
    planted->end_time = HubContext::now() + std::chrono::minutes(90);
    // An empty seed code is what makes plot 1 bare.
    plot(1)->seed_code.clear();
    eng.step(1);
    engine::Transform* panel = find("UI_notian_info")->transform();
    auto countdown = [&](const char* page) {
        engine::Transform* t = panel->find(std::string(page) + "/countdown");
        // A missing page yields a readable text that fails the comparison, instead of a null
        // dereference.
        return t ? t->gameObject()->getComponent<engine::Text>()->text : "no countdown on page " + std::string(page);
    };
    EXPECT_EQ(countdown("5"), "1時30分");
    EXPECT_EQ(countdown("1"), "") << "a bare plot counts nothing down";
}

}  // namespace
}  // namespace shelltest
