// The slot machine: the line judge and its multipliers, the bet limits and the hold-repeat, a
// spin from the bet to the payout with its uploads and record, the stop press, auto play, the
// refusal without beans, closing during a spin, and the payout simulation's return to player.
#include <gtest/gtest.h>

#include <iostream>

#include "engine/core/Time.h"
#include "engine/particles/LineRenderer.h"
#include "engine/ui/InputField.h"
#include "minigames/AniTest.h"
#include "minigames/CodeSave.h"
#include "minigames/solt3x3UI.h"
#include "social/ChatBox.h"
#include "social/InMail.h"
#include "model/SlotPayTable.h"
#include "tests/minigames/SlotFixture.h"

namespace {

using slottest::SlotTest;

// Objects marked for removal can still be listed as children until the frame ends, so they are not
// counted.
int liveChildren(engine::GameObject* g) {
    int n = 0;
    for (engine::Transform* c : g->transform()->children()) n += !c->gameObject()->isBeingDestroyed();
    return n;
}

// Judges fixed grids without a spin. Each case gets a panel of its own, so the drawn lines and the
// line statistics start empty.
TEST_F(SlotTest, LineJudgePaysByTheNumberOfLinesAndTheJackpotForNineTwos) {
    struct Case {
        // Nine symbols row by row from the top left: "331534233" is 331 over 534 over 233, which
        // has a full middle column and one full diagonal.
        const char* grid;
        int lines;
        std::int32_t payout;  // for a bet of 100
    };
    for (const Case& c : {
             Case{"123451234", 0, 0},
             Case{"111234523", 1, 200},
             Case{"111222345", 2, 300},
             Case{"331534233", 2, 300},  // a column and a diagonal
             Case{"111113113", 4, 600},
             Case{"333333353", 6, 1400},  // all but the bottom middle
             Case{"444444444", 8, 2500},
             Case{"222222222", 8, 2500 + 1000000},
         }) {
        SCOPED_TRACE(c.grid);
        Solt3x3* slot = open(1000);
        ASSERT_NE(slot, nullptr);
        grid(*slot, c.grid);
        // Both start at a value the judge never gives, so a result it failed to write would be
        // noticed.
        std::int32_t payout = -1, lines = -1;
        slot->LineJudge(100, payout, lines);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(payout, c.payout);
        EXPECT_EQ(slot->t_GetLine->text, std::to_string(c.lines));
        // CountRecord is indexed by the number of lines, so this one judgement must appear under
        // exactly that number.
        EXPECT_EQ(slot->CountRecord[static_cast<std::size_t>(c.lines)], 1);
        EXPECT_EQ(slot->lines.size(), static_cast<std::size_t>(c.lines));
        // One red panel per cell of every winning line, one win effect per cell that won.
        EXPECT_EQ(liveChildren(slot->PanalFather.get()), 3 * c.lines);
        // The old panel must be gone before the next one opens, hence the frame after it.
        engine::destroy(panel);
        frames(1);
    }
    // Seven lines pay 0 because they cannot occur: any seven of the eight lines connect all nine
    // cells, so the eighth is complete as well.
    for (int n = 0; n <= 9; ++n) {
        const std::int32_t expected = n == 1   ? 2
                                      : n == 2 ? 3
                                      : n == 3 ? 4
                                      : n == 4 ? 6
                                      : n == 5 ? 9
                                      : n == 6 ? 14
                                      : n == 8 ? 25
                                               : 0;
        EXPECT_EQ(Solt3x3::BonusMultiple(n), expected) << n << " lines";
    }
}

// Sevens win all eight lines without touching the jackpot, which only nine twos bring.
TEST_F(SlotTest, WinningLinesAreDrawnPastTheOuterCells) {
    Solt3x3* slot = open(1000);
    grid(*slot, "777777777");
    std::int32_t payout = 0, lines = 0;
    slot->LineJudge(10, payout, lines);
    ASSERT_EQ(slot->lines.size(), 8u);
    const engine::Vector3 first = slot->GetAllText[0]->transform()->localPosition();
    const engine::Vector3 last = slot->GetAllText[2]->transform()->localPosition();
    auto* top = slot->lines[0]->getComponent<engine::LineRenderer>();
    ASSERT_EQ(top->positions.size(), 2u);
    // Doubling x carries the line past the outer cells on both sides: cells at -100 and 100 would
    // give a line from -200 to 200. The height is that of the row.
    EXPECT_FLOAT_EQ(top->positions[0].x, first.x * 2);
    EXPECT_FLOAT_EQ(top->positions[1].x, last.x * 2);
    EXPECT_FLOAT_EQ(top->positions[0].y, first.y);
    // A corner lies on three lines and the centre on four: one effect each, a panel per line.
    for (std::size_t cell = 0; cell < 9; ++cell) EXPECT_TRUE(slot->Effects[cell]) << cell;
    // Eight lines with three panels each: a cell on several lines gets one panel for each of them.
    EXPECT_EQ(liveChildren(slot->PanalFather.get()), 24);
}

// The cap is the smaller of the balance and 100000. It also beats the minimum of 10, so a balance
// of 8 gives a bet of 8.
TEST_F(SlotTest, BetLimitsHoldTheBetWithinTenTheBalanceAndAHundredThousand) {
    struct Case {
        std::int32_t balance;
        const char* typed;
        const char* shown;
    };
    for (const Case& c : {
             Case{1000, "5", "10"},
             Case{1000, "", "10"},
             Case{8, "", "8"},
             Case{1000, "250", "250"},
             Case{1000, "1234567890", "1000"},
             Case{500000, "1234567890", "100000"},
             Case{1000, "1a2", "12"},
         }) {
        SCOPED_TRACE(std::string(c.typed) + " with " + std::to_string(c.balance));
        Solt3x3* slot = open(c.balance);
        // Sets the text without telling the panel, so the only correction comes from CoinEndEdit.
        // That also drops anything but digits: "1a2" becomes 12.
        slot->Input_AddCoin->setTextWithoutNotify(c.typed);
        slot->CoinEndEdit();
        EXPECT_EQ(bet(*slot), c.shown);
        engine::destroy(panel);
        frames(1);
    }
}

TEST_F(SlotTest, HoldingPlusAddsOnceThenRepeatsAfterASecondUpToTheBalance) {
    Solt3x3* slot = open(40);
    // Switched on only to show that touching a bet button turns it off.
    slot->AutoPlay = true;
    slot->b_AddCoin_Down();
    EXPECT_EQ(bet(*slot), "11");
    EXPECT_FALSE(slot->AutoPlay);
    frames(55);  // 0.92 s
    EXPECT_EQ(bet(*slot), "11");
    frames(15);  // past 1 s, then every 0.05 s
    // 70 frames are 1.17 s, so about three repeats of 0.05 s have followed the first step, giving
    // roughly 14.
    const int afterRepeat = std::stoi(bet(*slot));
    EXPECT_GT(afterRepeat, 11);
    EXPECT_LT(afterRepeat, 16);
    // Two more seconds allow 40 steps, well over the 26 or so still missing, so the bet must have
    // run into the balance.
    frames(120);
    EXPECT_EQ(bet(*slot), "40") << "never above the balance";
    slot->b_AddCoin_Up();
    frames(10);
    EXPECT_FALSE(slot->GetCoinAdd);
    // Pressed and released within one frame: the step happens on the press itself, and the release
    // keeps it from repeating.
    slot->b_ReduceCoin_Down();
    slot->b_ReduceCoin_Up();
    EXPECT_EQ(bet(*slot), "39");
}

// Fixes the outcome of a spin in advance and follows the money: bet taken, reels at rest, record
// sent, win paid, win presented.
TEST_F(SlotTest, ASpinTakesTheBetJudgesTheGridRecordsItAndPaysTheWin) {
    Solt3x3* slot = open(1000);
    slot->Input_AddCoin->setTextWithoutNotify("100");
    // Every cell draws "3": nine equal symbols, eight lines.
    slot->Min = 3;
    // Max itself is never drawn, so a range from 3 to 4 leaves only the 3.
    slot->Max = 4;
    slot->GoPlay();
    // The bet is gone as soon as the spin starts, before any reel has stopped: 1000 - 100.
    EXPECT_EQ(HubContext::member().mbr_farm_coin, 900);
    EXPECT_EQ(uploads(), 1) << "the lowered balance goes up before the result";
    // AniCount is the number of reels at rest. A start sets it to 0, and the result is judged when
    // it reaches 9.
    EXPECT_EQ(slot->AniCount, 0);
    EXPECT_TRUE(records.empty());
    const double started = engine::Time::time();
    while (slot->AniCount < 9 && engine::Time::time() - started < 10) frames(1);
    frames(1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].PlayerName, "阿甲");
    EXPECT_EQ(records[0].ID, "100001");
    EXPECT_EQ(records[0].PlayCoin, 100);
    EXPECT_EQ(records[0].Getline, 8);
    // Eight lines pay 25 times the bet; threes bring no jackpot.
    EXPECT_EQ(records[0].GetCoin, 2500);
    EXPECT_EQ(records[0].PlayerTime, HubContext::now());
    EXPECT_EQ(HubContext::member().mbr_farm_coin, 900 + 2500);
    EXPECT_EQ(uploads(), 2);
    EXPECT_EQ(slot->GetBonus->text, "2,500");
    EXPECT_EQ(slot->Addtotal->text, "100");
    EXPECT_EQ(slot->ADDCoun->text, "1");
    EXPECT_EQ(slot->TotalBonus->text, "2500");
    // The total is seen from the machine's side, bets less wins: 100 - 2500.
    EXPECT_EQ(slot->TotolCoin->text, "-2400");
    EXPECT_FALSE(slot->ForcedStop);
    // Presses are ignored while the win is presented: 1 s, the 0.075 s pop, then 8 × 0.8 s.
    ASSERT_TRUE(slot->OnBingoAni);
    slot->GoPlay();
    // Still 9, because an accepted press would have started a new spin and set it back to 0.
    EXPECT_EQ(slot->AniCount, 9);
    const double judged = engine::Time::time();
    while (slot->OnBingoAni && engine::Time::time() - judged < 20) frames(1);
    // 1 + 0.075 + 6.4 is 7.475 s; the tolerance is six frames.
    EXPECT_NEAR(engine::Time::time() - judged, 1 + 0.075 + 8 * 0.8, 0.1);
    EXPECT_EQ(bet(*slot), "100");
}

TEST_F(SlotTest, EveryReelRestsOnItsCellsCodeAndShowsIt) {
    Solt3x3* slot = open(100000);
    // Codes beyond the symbol pictures could never be shown: the range is held to them.
    slot->Min = 0;
    slot->Max = 40;
    // The first panel has already started, so its range is no longer checked. It is replaced by
    // one whose range can be set before its first frame.
    engine::destroy(panel);
    frames(1);
    // Does not use open(), which would run the panel's first frames before the wrong range is in
    // place.
    panel = earth_sql::InsUI("Work/solt3x3", true);
    slot = panel->getComponent<Solt3x3>();
    slot->Min = -3;
    slot->Max = 99;
    frames(2);
    EXPECT_EQ(slot->Min, 1);
    // One above the number of pictures, as Max is never drawn: with Min at 1, each code then has
    // its picture.
    EXPECT_EQ(slot->Max, static_cast<std::int32_t>(slot->sprites.size()) + 1);
    for (int spin = 0; spin < 12; ++spin) {
        SCOPED_TRACE(spin);
        slot->GoPlay();
        // Odd spins are stopped by a second press and even ones run out, so both ways of coming to
        // rest are compared.
        if (spin % 2) {
            frames(3);
            slot->GoPlay();  // stop at once
            EXPECT_TRUE(slot->ForcedStop);
        }
        const double started = engine::Time::time();
        while (slot->AniCount < 9 && engine::Time::time() - started < 15) frames(1);
        ASSERT_EQ(slot->AniCount, 9) << "every reel came to rest";
        for (std::size_t cell = 0; cell < 9; ++cell) {
            AniTest* reel = slot->aniTests[cell].get();
            ASSERT_TRUE(reel->TargetObj);
            // The judge reads the texts and the player sees the reel, so a difference would pay
            // for symbols that are not shown.
            EXPECT_EQ(std::to_string(reel->TargetObj->getComponent<CodeSave>()->Code), slot->GetAllText[cell]->text);
            EXPECT_NEAR(reel->TargetObj->transform()->localPosition().y, 0, 1e-4);
        }
        // A press during a win's presentation is ignored, so the next round has to wait for its
        // end.
        settle(*slot);
    }
}

TEST_F(SlotTest, AStopPressStopsEveryTurningReelAtItsNextFrame) {
    Solt3x3* slot = open(1000);
    // Far longer than the test runs, so a reel can only stop because of the press.
    slot->AniPlayTime = 30;
    slot->GoPlay();
    frames(2);
    slot->GoPlay();
    // A further press while the reels are stopping must neither start a spin nor draw new symbols.
    slot->GoPlay();
    frames(1);
    for (std::size_t cell = 0; cell < 9; ++cell) {
        EXPECT_TRUE(slot->aniTests[cell]->Stop) << cell;
        EXPECT_EQ(std::to_string(slot->aniTests[cell]->Code), slot->GetAllText[cell]->text) << cell;
    }
}

TEST_F(SlotTest, AutoPlayStartsAndStopsSpinsUntilABetButtonTurnsItOff) {
    Solt3x3* slot = open(100000);
    slot->AniPlayTime = 30;  // only the auto press 1.5 s later stops the reels
    slot->AutoPlay_();
    EXPECT_EQ(slot->AniCount, 0);
    frames(60);
    EXPECT_FALSE(slot->ForcedStop);
    // 60 and 35 frames are 1.58 s, just past the second automatic press.
    frames(35);
    EXPECT_TRUE(slot->ForcedStop) << "the press 1.5 s later asks for the stop";
    for (int i = 0; i < 60 * 40 && records.size() < 3; ++i) frames(1);
    EXPECT_GE(records.size(), 3u);
    slot->b_AddCoin_Down();
    slot->b_AddCoin_Up();
    EXPECT_FALSE(slot->AutoPlay);
    // The spin in progress is allowed to finish and be recorded first; only after that must the
    // number of records stand still.
    settle(*slot);
    const std::size_t spins = records.size();
    frames(60 * 4);
    EXPECT_EQ(records.size(), spins) << "no spin after auto play went off";
}

// The minimum bet is 10, so a balance of 8 may be shown as a bet but cannot start a spin.
TEST_F(SlotTest, WithoutTenBeansAStartShowsTheNoticeOnceAndMovesNothing) {
    Solt3x3* slot = open(8);
    slot->CoinEndEdit();
    EXPECT_EQ(bet(*slot), "8");
    slot->GoPlay();
    slot->GoPlay();
    frames(2);
    EXPECT_TRUE(slot->Nocoinobj);
    int notices = 0;
    for (engine::Transform* c : panel->transform()->children())
        notices += c->gameObject()->name() == "NotiNocoin(Clone)";
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(HubContext::member().mbr_farm_coin, 8);
    EXPECT_EQ(uploads(), 0);
    EXPECT_TRUE(records.empty());
    // No spin has begun: a start would have set this to 0 and a finished one would leave 9.
    EXPECT_EQ(slot->AniCount, 10);
}

TEST_F(SlotTest, ABetAboveABalanceLoweredElsewhereIsHeldToItBeforeItIsTaken) {
    Solt3x3* slot = open(1000);
    slot->Input_AddCoin->setTextWithoutNotify("500");
    // Lowered while the field still shows 500, as happens when beans are spent elsewhere. The
    // start must check the balance again, or it would fall to -200.
    HubContext::member().mbr_farm_coin = 300;
    slot->GoPlay();
    EXPECT_EQ(HubContext::member().mbr_farm_coin, 0) << "the bet became the balance";
    settle(*slot);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].PlayCoin, 300);
    EXPECT_GE(HubContext::member().mbr_farm_coin, 0);
}

// The beans are already taken when the close button is pressed, so the panel must stay until the
// result is judged and paid.
TEST_F(SlotTest, ClosingDuringASpinJudgesAndPaysItFirst) {
    Solt3x3* slot = open(1000);
    slot->GoPlay();
    slot->AutoPlay = true;
    slot->CloseButton();
    frames(5);
    EXPECT_FALSE(slot->AutoPlay);
    EXPECT_TRUE(records.empty());
    // Turns null when the panel is destroyed, so the loop can wait for that; slot must not be used
    // after it.
    engine::Ref<engine::GameObject> alive = panel;
    for (int i = 0; i < 60 * 10 && alive; ++i) frames(1);
    EXPECT_FALSE(alive) << "the panel went once the reels rested";
    ASSERT_EQ(records.size(), 1u);
    // The bet is the default of 10 and the win is whatever the reels drew, so the expected balance
    // takes it from the record.
    EXPECT_EQ(HubContext::member().mbr_farm_coin, 1000 - 10 + records[0].GetCoin);
}

// Runs the real draw and judge in a loop without reels, and compares what was paid with what was
// bet.
TEST_F(SlotTest, TheSimulationOfAHundredThousandSpinsGivesTheReturnToPlayer) {
    Solt3x3* slot = open(0);
    slot->Test = true;
    slot->TestCount = 100000;
    slot->AddCoin = 10;
    slot->GoinsRandom();
    EXPECT_FALSE(slot->Test);
    std::int64_t spins = 0;
    for (std::int32_t n : slot->CountRecord) spins += n;
    EXPECT_EQ(spins, 100000);
    // Seven lines cannot occur on this grid, so a count here would mean the judge missed or
    // invented a line.
    EXPECT_EQ(slot->CountRecord[7], 0);
    const double rtp = static_cast<double>(slot->GetTotalCoin) / (100000.0 * 10);
    // Nine twos at one symbol in five come once in 5 to the power 9, or 1953125 spins; the jackpot
    // over 10 beans times that is its average share.
    const double jackpot = SlotPayTable::kJackpot / (10.0 * 5 * 5 * 5 * 5 * 5 * 5 * 5 * 5 * 5);
    std::cout << "return to player over 100000 spins of 10 beans: " << rtp << " (the jackpot adds " << jackpot
              << " on average at that bet)\n";
    RecordProperty("return_to_player", std::to_string(rtp));
    // The bets add up to 1000000 beans, so a single jackpot of 1000000 would raise the ratio by 1.
    // The limits therefore hold for a run without one.
    EXPECT_GT(rtp, 0.55);
    EXPECT_LT(rtp, 0.66);
    EXPECT_EQ(HubContext::member().mbr_farm_coin, 0) << "the simulation moves no beans";
    EXPECT_TRUE(records.empty());
}

}  // namespace

namespace {

// The farm's button and a mail can both open the machine; they must recognise each other's panel,
// or two would run on one balance.
TEST_F(SlotTest, TheEntryButtonKeepsAtMostOneLivePanel) {
    HubContext::member().mbr_farm_coin = 100;
    auto* entry = engine::GameObject::createRect("solt3x3_button", mainCanvas->transform())->addComponent<solt3x3UI>();
    frames(1);
    ASSERT_TRUE(entry->gameObject()->activeSelf()) << "no production server: the button shows";
    auto panels = [] {
        int n = 0;
        for (engine::Transform* c : engine::GameObject::find("main_canvas")->transform()->children())
            n += c->gameObject()->name() == "solt3x3(Clone)" && !c->gameObject()->isBeingDestroyed();
        return n;
    };
    // The second click comes in the same frame, before the first panel has run, and must still
    // find it.
    entry->Click();
    entry->Click();
    frames(1);
    EXPECT_EQ(panels(), 1);
    engine::destroy(entry->InsSolt3x3.get());
    frames(1);
    EXPECT_EQ(panels(), 0);
    entry->Click();
    frames(1);
    EXPECT_EQ(panels(), 1);
    engine::destroy(entry->InsSolt3x3.get());
    frames(1);

    // A mail's 開啟 and the farm's button keep one panel between them, whichever comes first.
    engine::GameObject* holder = engine::GameObject::create("mail");
    holder->setActive(false);
    auto* mail = holder->addComponent<InMail>();
    mail->GetSys = Sys_Mail{};
    mail->GetSys->SysMailMain.smm_work_code = InMail::kSlotCode;
    mail->OpenWorkUI();
    entry->Click();
    frames(1);
    EXPECT_EQ(panels(), 1);
    // Both remember the same object, which is why destroying it through the button also frees the
    // mail to open a new one.
    EXPECT_EQ(entry->InsSolt3x3.get(), InMail::workPanels[InMail::kSlotCode].get());
    engine::destroy(entry->InsSolt3x3.get());
    frames(1);
    entry->Click();
    // The reverse order: now the button has opened the panel and the mail must find it.
    mail->OpenWorkUI();
    frames(1);
    EXPECT_EQ(panels(), 1);
}

TEST_F(SlotTest, ChatBoxCheckStepsTheEntryButtonTowardItsPlaceForTheChatBox) {
    auto* entry = engine::GameObject::createRect("solt3x3_button", mainCanvas->transform())->addComponent<solt3x3UI>();
    entry->transform()->setLocalPosition({300, -410, 0});
    entry->NextPos = {0, -520, 5};
    entry->Speed = 0.25f;
    frames(1);
    // The start takes over only the height of the given place, so the button moves straight up and
    // down.
    EXPECT_EQ(entry->NextPos, (engine::Vector3{300, -520, 0})) << "x of the button, z 0";
    auto* chat = engine::GameObject::createRect("ChatBox", mainCanvas->transform())->addComponent<ChatBox>();
    entry->GetChat = chat;
    chat->OpenChatBox = true;
    entry->ChatBoxCheck();
    // A quarter of the way from -410 to -520 is -27.5, hence -437.5.
    EXPECT_EQ(entry->transform()->localPosition(), (engine::Vector3{300, -437.5f, 0}));
    chat->OpenChatBox = false;
    // A step of 3 is held to 1, so the button lands on its old place at -410 instead of flying
    // past it.
    entry->Speed = 3;  // held to the whole way
    entry->ChatBoxCheck();
    EXPECT_EQ(entry->transform()->localPosition(), (engine::Vector3{300, -410, 0}));
}

}  // namespace
