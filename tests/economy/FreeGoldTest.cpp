// The free gold panel over its prefab with the video service's stand-in: the finished video
// flies the coin to the counter and changes no balance, a skipped or failed one says why above
// the panel and leaves it open, the give-up takes the coin back once and never below nothing;
// the bats' pickups from the day's budget.
#include <string>
#include <vector>

#include "economy/AdsVer002.h"
#include "economy/GetGold_forFree.h"
#include "economy/bat.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "farm/farm_coin_move.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "platform/services/Services.h"
#include "state/LocalInfo.h"
#include "state/earth_sql.h"
#include "tests/economy/EconomyFixture.h"
#include "ui/MessageBoxVer002.h"
#include "ui/Move_Size_Target.h"
#include "ui/ui_messageYesNoVer002.h"

namespace {

using economytest::EconomyTest;

// The children of the main canvas of that name.
std::vector<engine::GameObject*> onCanvas(const std::string& name) {
    // Looks at direct children only, so an object nested deeper is not counted. Without a canvas
    // the loop never starts and the list is empty.
    std::vector<engine::GameObject*> out;
    engine::GameObject* canvas = engine::GameObject::find("main_canvas");
    for (int i = 0; canvas && i < canvas->transform()->childCount(); ++i)
        if (engine::GameObject* g = canvas->transform()->child(i)->gameObject(); g->name() == name) out.push_back(g);
    return out;
}
using platform::VideoOutcome;

// The tests drive the real panel prefab and read results from three places: the member record and
// call list of the link, the objects on the canvas, and the journal of the video service.
class FreeGoldTest : public EconomyTest {
protected:
    // A start above zero lets a test see a wrong change in either direction.
    FreeGoldTest() { link.member.mbr_gold_coin = 5; }

    // The outcome is set before the panel exists, so whatever the panel asks of the service
    // already meets it. The frame afterwards lets the panel start, which is when it can report a
    // missing service. Returns null if the prefab gives no object, so callers assert on it.
    GetGold_forFree* openPanel(VideoOutcome outcome) {
        platform::Services::current().rewardedVideo.setOutcome(outcome);
        engine::GameObject* g = earth_sql::InsUI("ui/GetGold_forFree", true);
        frames(1);
        return g ? g->getComponent<GetGold_forFree>() : nullptr;
    }
    // The boxes on the canvas (each has moved into its own dimming layer by now).
    static std::vector<MessageBoxVer002*> boxes() {
        // Searches the whole tree below the canvas, because a box inside its dimming layer is no
        // longer a direct child and onCanvas() would miss it.
        engine::GameObject* canvas = engine::GameObject::find("main_canvas");
        return canvas ? canvas->getComponentsInChildren<MessageBoxVer002>(true) : std::vector<MessageBoxVer002*>{};
    }
    // Hands the release straight to the trigger, with no press before it and no pointer position,
    // so the test doesn't depend on where the button is drawn.
    static void release(const engine::Ref<engine::EventTrigger>& trigger) {
        engine::PointerEventData data;
        trigger->onPointer(engine::EventTriggerType::PointerUp, data);
    }
    // Null once the box is gone, which the tests use as the sign that it closed. A caller that
    // goes on to use the result needs an open box.
    static ui_messageYesNoVer002* question() {
        engine::GameObject* g = engine::GameObject::find("ui_messageYesNoVer002(Clone)");
        return g ? g->getComponentInChildren<ui_messageYesNoVer002>(true) : nullptr;
    }
};

TEST_F(FreeGoldTest, AWatchedVideoFliesTheCoinToTheCounterAndChangesNoBalance) {
    GetGold_forFree* panel = openPanel(VideoOutcome::Finished);
    ASSERT_TRUE(panel);
    EXPECT_EQ(GetGold_forFree::UI_GetGoldforFree.get(), panel->gameObject());
    // Drops the calls made while the panel opened, so the empty list checked below speaks for the
    // tap alone.
    link.calls.clear();
    panel->ButtonClick();
    frames(1);
    EXPECT_FALSE(engine::GameObject::find("GetGold_forFree(Clone)"));
    EXPECT_FALSE(GetGold_forFree::UI_GetGoldforFree);
    // The finished video must leave the record at 5 and send nothing through the link; the flying
    // coin is only a picture.
    EXPECT_EQ(link.member.mbr_gold_coin, 5);
    EXPECT_TRUE(link.calls.empty());
    engine::GameObject* coin = engine::GameObject::find("insGold(Clone)");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->transform()->parent()->gameObject(), mainCanvas);
    EXPECT_EQ(coin->transform()->childCount(), 0);
    auto* fly = coin->getComponent<Move_Size_Target>();
    ASSERT_TRUE(fly);
    // The flight finds its goal by object name, so renaming the counter's objects in the scene
    // means changing these names as well.
    EXPECT_EQ(fly->TargetName, "gold_coin_text_pos");
    EXPECT_EQ(fly->BigTargetName, "gold_coin_text");
    EXPECT_EQ(fly->moveMode, Move_Size_Target::MoveMode::BigTarget);
    // The journal proves the video was really asked for, and only once for the single tap.
    const auto shows = platform::Services::current().rewardedVideo.journal().calls("show");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].arguments.front(), "rewardedVideo");
}

TEST_F(FreeGoldTest, ASkippedOrFailedVideoSaysWhyAboveThePanelAndLeavesItOpen) {
    struct Case {
        VideoOutcome outcome;
        const char* text;
    } cases[] = {{VideoOutcome::Skipped, "跳過廣告 無法獲取獎勵喔!"}, {VideoOutcome::Failed, "廣告讀取失敗"}};
    for (const Case& c : cases) {
        GetGold_forFree* panel = openPanel(c.outcome);
        ASSERT_TRUE(panel);
        panel->ButtonClick();
        // Two taps give two showings and so two boxes, which is why the count below is 2 and not
        // 1.
        panel->ButtonClick();  // again after the first outcome: one box per showing
        frames(1);
        const auto shown = boxes();
        ASSERT_EQ(shown.size(), 2u);
        for (MessageBoxVer002* box : shown) {
            EXPECT_EQ(box->ShowText, c.text);
            EXPECT_FALSE(box->Cancel->activeSelf());
            const auto* canvas = box->getComponent<engine::Canvas>();
            // The box sorts by its own canvas instead of its parent's; without the override the
            // order of 400 would not lift it above the panel.
            EXPECT_TRUE(canvas->overrideSorting);
            EXPECT_EQ(canvas->sortingOrder, 400);
            EXPECT_EQ(canvas->sortingLayerName, "New Layer");
        }
        EXPECT_TRUE(engine::GameObject::find("GetGold_forFree(Clone)"));
        EXPECT_EQ(link.member.mbr_gold_coin, 5);
        // Both cases run in the same scene, so the boxes and the panel must be gone before the
        // next one. A leftover box would make the second count larger than 2.
        for (MessageBoxVer002* box : shown) box->CancelBut();
        engine::destroy(panel->gameObject());
        frames(90);
    }
}

TEST_F(FreeGoldTest, GivingUpTakesTheCoinBackOnceAndNeverBelowNothing) {
    // From 5 the give-up leaves 4; from 0 it stays at 0 instead of reaching -1.
    for (int start : {5, 0}) {
        link.member.mbr_gold_coin = start;
        GetGold_forFree* panel = openPanel(VideoOutcome::Finished);
        ASSERT_TRUE(panel);
        panel->ClickClose();
        ui_messageYesNoVer002* box = question();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->Body->text, "關閉後今天將無法獲得金幣喔!");
        // No first: the panel stays.
        release(box->m_EventTrigger_No);
        frames(1);
        EXPECT_FALSE(question());
        EXPECT_TRUE(engine::GameObject::find("GetGold_forFree(Clone)"));
        panel->ClickClose();
        box = question();
        // Cleared after the second question opens, so the count of "Data" below covers the
        // confirmation only.
        link.calls.clear();
        // The second release arrives in the same frame, while the box still exists. It must take
        // no second coin: 5 becomes 4, not 3.
        release(box->m_EventTrigger);
        release(box->m_EventTrigger);
        EXPECT_EQ(link.member.mbr_gold_coin, start > 0 ? start - 1 : 0);
        // One record is written for the two releases, and also when the balance was already 0 and
        // does not change.
        EXPECT_EQ(link.count("Data"), 1);
        frames(1);
        EXPECT_FALSE(engine::GameObject::find("GetGold_forFree(Clone)"));
        // 185 frames, just over three seconds at 60 a second, give the confirmed box time to go
        // before the next round looks for one.
        frames(60 * 3 + 5);
        EXPECT_FALSE(question());
    }
}

TEST_F(FreeGoldTest, WithoutAVideoServiceThePanelSaysSoAtOnceAndCanBeClosed) {
    // Has to come before openPanel(), since the panel reports the missing service as it opens,
    // before any tap.
    platform::Services::current().rewardedVideo.setSupported(false);
    GetGold_forFree* panel = openPanel(VideoOutcome::Finished);
    ASSERT_TRUE(panel);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0]->ShowText, "廣告讀取失敗");
    EXPECT_EQ(panel->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    panel->ButtonClick();
    frames(1);
    // One box from the opening and one from the tap. The empty journal below shows that the tap
    // never reached the service.
    EXPECT_EQ(boxes().size(), 2u);
    EXPECT_TRUE(platform::Services::current().rewardedVideo.journal().calls("show").empty());
    panel->ClickClose();
    release(question()->m_EventTrigger);
    frames(1);
    EXPECT_FALSE(engine::GameObject::find("GetGold_forFree(Clone)"));
    EXPECT_FALSE(GetGold_forFree::UI_GetGoldforFree);
    // Closing costs the coin here too, 5 to 4, although no video could be watched.
    EXPECT_EQ(link.member.mbr_gold_coin, 4);
}

// Bats are built by hand or from the prefab and tapped directly. The farm coins they may still
// give today are kept in the local info, the member's own coins in the link's record.
class BatTest : public EconomyTest {
protected:
    // The picture is a separate child because a tap hides it while the bat object itself lives on
    // for a while. Each call replaces the coin member, so after two bats it points to the second
    // one's coin.
    bat* flyingBat(engine::Vector3 at = {}) {
        engine::GameObject* g = object("bat", at);
        auto* b = g->addComponent<bat>();
        engine::GameObject* picture = object("picture");
        picture->transform()->setParent(g->transform());
        b->Bat = picture;
        b->MoveSpeed = 20;
        coin = object("coin");
        b->farm_Coin = coin;
        return b;
    }
    static void budget(int left) {
        // Read, change one field, write back: the other local values stay as they were.
        LocalInfo local = earth_sql::LoadLoacalInfo();
        local.Goost_Farm_Coin = left;
        earth_sql::ChangeLocalInfo(local);
    }
    // The template is named "coin" in flyingBat(), so its flying copies carry "(Clone)" and the
    // template itself is not counted.
    static int coinsFlying() { return static_cast<int>(onCanvas("coin(Clone)").size()); }
    engine::GameObject* coin = nullptr;
};

TEST_F(BatTest, EachTapGivesAtMostOneFarmCoinFromTheDaysBudget) {
    // With a budget of 1 the first tap moves 7 coins to 8 and the budget to 0. The second tap
    // meets a dead bat, and the second bat dies without paying.
    budget(1);
    link.member.mbr_farm_coin = 7;
    bat* first = flyingBat();
    bat* second = flyingBat();
    link.calls.clear();
    first->Button_Click();
    first->Button_Click();
    EXPECT_EQ(link.member.mbr_farm_coin, 8);
    EXPECT_EQ(earth_sql::LoadLoacalInfo().Goost_Farm_Coin, 0);
    EXPECT_FALSE(first->Bat->activeSelf());
    EXPECT_EQ(coinsFlying(), 1);
    second->Button_Click();
    EXPECT_TRUE(second->Die);
    EXPECT_EQ(link.member.mbr_farm_coin, 8);
    EXPECT_EQ(coinsFlying(), 1);
    // One pickup asked of the server, whose day's budget grants it.
    EXPECT_EQ(link.names(), (std::vector<std::string>{"Purchase"}));
    // The other two taps ask for nothing: neither a dead bat nor a spent budget sends a purchase.
    ASSERT_EQ(link.purchases.size(), 1u);
    EXPECT_EQ(link.purchases[0].mp_kind, Member_Purchase::Pickup);
    EXPECT_EQ(link.purchases[0].mp_unit, 2);
    EXPECT_EQ(link.purchases[0].mp_count, 1);
    // The reference turns empty when the object is destroyed, so it can be checked after the bat
    // is gone, where a plain pointer could not. 125 frames are just over two seconds at 60 a
    // second.
    engine::Ref<engine::GameObject> gone(first->gameObject());
    frames(60 * 2 + 5);
    EXPECT_FALSE(gone);
}

// The bat template of the seasonal night: a tap on its picture pops it and flies its coin.
TEST_F(BatTest, ThePrefabsTapPopsTheBatAndFliesItsCoin) {
    budget(5);
    link.member.mbr_farm_coin = 7;
    auto prefab = engine::Resources::load<engine::Prefab>("obj/Bat");
    ASSERT_TRUE(prefab);
    engine::GameObject* g = engine::instantiate(*prefab);
    frames(1);
    engine::Transform* touch = g->transform()->find("Bat/touch");
    ASSERT_TRUE(touch && touch->gameObject()->getComponent<engine::Button>());
    // Pressing the real button also tests that the prefab binds it to the bat, which the
    // hand-built bats skip.
    touch->gameObject()->getComponent<engine::Button>()->press();
    EXPECT_TRUE(g->getComponent<bat>()->Die);
    EXPECT_FALSE(g->transform()->find("Bat")->gameObject()->activeSelf());
    EXPECT_EQ(link.member.mbr_farm_coin, 8);
    EXPECT_EQ(earth_sql::LoadLoacalInfo().Goost_Farm_Coin, 4);
    // The coin template inside the prefab has another name than the hand-built one, hence
    // "farm_coin(Clone)" here.
    const auto flying = onCanvas("farm_coin(Clone)");
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_TRUE(flying[0]->activeSelf());
    auto* fly = flying[0]->getComponent<farm_coin_move>();
    ASSERT_TRUE(fly);
    EXPECT_FLOAT_EQ(fly->BigFloat, 2);
    EXPECT_FLOAT_EQ(fly->range, 0.3f);
}

TEST_F(BatTest, ABatFluttersInsideTheSkyAndWaitsOutPointsPastTheEdge) {
    bat* b = flyingBat({0, 28.5f, 0});
    int stood = 0;
    engine::Vector3 last = b->transform()->position();
    // 1,800 frames, half a minute at 60 a second, with the limits checked after each frame, so
    // even a single step outside the sky fails.
    for (int f = 0; f < 60 * 30; ++f) {
        frames(1);
        const engine::Vector3 p = b->transform()->position();
        ASSERT_LE(std::abs(p.x), bat::kHalfWidth);
        ASSERT_LE(std::abs(p.y), bat::kHalfHeight);
        // Counts the frames in which the position is exactly that of the frame before. At least
        // one must occur, which shows the bat really waits at times instead of moving in every
        // frame.
        stood += p == last;
        last = p;
    }
    EXPECT_GT(stood, 0);
}

}  // namespace
