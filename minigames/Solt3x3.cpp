/*
 * Runs a nine-cell slot game: GoPlay takes the stake and starts one routine per cell plus one that
 * waits for all of them, judges the lines and pays. AniCount ties these together, going from 0 at
 * the start of a spin to 9 when every cell rests, and any lower value means a spin is under way.
 * The cell texts hold the drawn symbols, and several labels serve as running totals, so their text
 * is data as well as display. Bets pass through CheckCoin, which fits them to the limits and the
 * balance. Auto play merely presses GoPlay at intervals.
 */
#include "minigames/Solt3x3.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "farm/farm_coin_text.h"
#include "minigames/AniTest.h"
#include "minigames/Solt3x3SoundSave.h"
#include "model/SlotPayTable.h"
#include "model/Solt3x3Data.h"
#include "state/HubContext.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "ui/lerp_move_ani_public.h"

Solt3x3::Neighbours Solt3x3::neighbours;

namespace {

// With cells numbered row by row these are three rows, three columns and two diagonals. The first
// and third entry are the ends of the drawn line, so the middle cell belongs in the middle.
constexpr std::array<std::array<int, 3>, 8> kLines{{
    {0, 1, 2},
    {3, 4, 5},
    {6, 7, 8},
    {0, 3, 6},
    {1, 4, 7},
    {2, 5, 8},
    {0, 4, 8},
    {6, 4, 2},
}};
constexpr int kCells = 9;
constexpr double kAutoStep = 1.5;

double now() { return engine::Time::time(); }

// Reads the leading digits only: "12a" gives 12, while an empty text gives 0. Labels used as
// totals must therefore hold plain digits; "1,200" would count as 1.
std::int64_t numberOf(const engine::Text* t) {
    if (!t) return 0;
    std::int64_t v = 0;
    const auto r = std::from_chars(t->text.data(), t->text.data() + t->text.size(), v);
    return r.ec == std::errc() ? v : 0;
}

// The label's text is the only store of the total, so rewriting it elsewhere changes the sum.
void addTo(const engine::Ref<engine::Text>& label, std::int64_t delta) {
    if (engine::Text* t = label.get()) t->text = std::to_string(numberOf(t) + delta);
}

// The caller makes sure that there are nine entries; an unset text among the three makes the line
// lose.
bool winning(const std::vector<engine::Ref<engine::Text>>& texts, const std::array<int, 3>& line) {
    const engine::Text* a = texts[static_cast<std::size_t>(line[0])].get();
    const engine::Text* b = texts[static_cast<std::size_t>(line[1])].get();
    const engine::Text* c = texts[static_cast<std::size_t>(line[2])].get();
    return a && b && c && a->text == b->text && b->text == c->text;
}

}  // namespace

std::int32_t Solt3x3::BonusMultiple(int count) { return SlotPayTable::multiplier(count); }

Solt3x3SoundSave* Solt3x3::sound() const { return getComponent<Solt3x3SoundSave>(); }

// Without a sound component the game plays on silently.
void Solt3x3::play(const std::string& clip) {
    if (Solt3x3SoundSave* s = sound()) s->PlayEffect(clip);
}

void Solt3x3::volume(float value) {
    if (Solt3x3SoundSave* s = sound()) s->VolumeSet(value);
}

void Solt3x3::start() {
    // A reel settles only on a code its tiles can show (1 to the number of pictures).
    const auto symbols = static_cast<std::int32_t>(std::max<std::size_t>(sprites.size(), 1));
    // Max is exclusive. Eight pictures allow Min 1 to 8 and Max up to 9, so draws stay within 1 to
    // 8; no pictures at all leave 1 and 2, which draws only 1. Min is settled first, because Max's
    // lower limit depends on it.
    Min = std::clamp(Min, 1, symbols);
    Max = std::clamp(Max, Min + 1, symbols + 1);
    MovePos = engine::GameObject::find("farm_coin_text_pos");
    startRoutine(LightEffectSet());
}

engine::Routine Solt3x3::LightEffectSet() {
    engine::ParticleSystem* light = LightEffect.get();
    if (!light) co_return;
    light->gameObject()->setActive(false);
    co_await engine::waitSeconds(0.6);
    // Read again after the wait, since the light may have been destroyed in those 0.6 s.
    if (engine::ParticleSystem* again = LightEffect.get()) again->gameObject()->setActive(true);
}

// --- Bet -----------------------------------------------------------------------------------

std::int64_t Solt3x3::bet() const {
    // A result of -1 means no usable number, which keeps an empty field apart from a bet of 0.
    const engine::InputField* input = Input_AddCoin.get();
    if (!input || input->text.empty()) return -1;
    std::int64_t v = 0;
    const auto r = std::from_chars(input->text.data(), input->text.data() + input->text.size(), v);
    // The whole text must be a number, so "12a" gives -1 here, unlike in numberOf.
    return r.ec == std::errc() && r.ptr == input->text.data() + input->text.size() ? v : -1;
}

void Solt3x3::setBet(std::int64_t value) {
    // Written without notice, so correcting the text does not raise the field's change event once
    // more.
    if (engine::InputField* input = Input_AddCoin.get()) input->setTextWithoutNotify(std::to_string(value));
}

void Solt3x3::CheckCoin() {
    engine::InputField* input = Input_AddCoin.get();
    if (!input) return;
    std::string digits;
    for (char c : input->text)
        if (c >= '0' && c <= '9') digits += c;
    // An empty field is left empty, so the player can clear it and type a new number.
    if (digits.empty()) {
        if (!input->text.empty()) input->setTextWithoutNotify("");
        return;
    }
    // Nine digits stay below 1,000,000,000, so the bet fits the 32-bit stake GoPlay makes of it.
    if (digits.size() > 9) digits.resize(9);
    std::int64_t b = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), b);
    // The order matters: the balance is applied after the minimum and so wins over it. A player
    // with 0 coins gets a bet of 0, which GoPlay then refuses.
    b = std::max<std::int64_t>(b, SlotPayTable::kMinBet);
    b = std::min<std::int64_t>(b, HubContext::member().mbr_farm_coin);
    b = std::min<std::int64_t>(b, SlotPayTable::kMaxBet);
    setBet(b);
}

void Solt3x3::CoinEndEdit() {
    engine::InputField* input = Input_AddCoin.get();
    if (!input) return;
    // Blank becomes 0 once editing ends, and CheckCoin then lifts it towards the minimum bet.
    if (input->text.find_first_not_of(" \t") == std::string::npos) input->setTextWithoutNotify("0");
    CheckCoin();
}

void Solt3x3::stepBet(int step) {
    // An unreadable bet counts as 0, so a step up from an empty field starts at 1 before the
    // limits apply.
    setBet(std::max<std::int64_t>(bet(), 0) + step);
    CheckCoin();
}

void Solt3x3::b_AddCoin_Down() {
    // Changing the bet by hand ends auto play, so no automatic spin runs with a half-set bet.
    AutoPlay = false;
    play("按下注");
    Add_Coin_Down = true;
    stepBet(1);
    // A press made while the earlier routine still waits reuses it; a second one would double the
    // repeat rate.
    if (!GetCoinAdd) GetCoinAdd = startRoutine(coinRepeat(1));
}

void Solt3x3::b_ReduceCoin_Down() {
    AutoPlay = false;
    play("按下注");
    Reduce_Coin_Down = true;
    stepBet(-1);
    if (!GetReduceCoin) GetReduceCoin = startRoutine(coinRepeat(-1));
}

// Steps once after a second of holding, then about 20 times a second until the flag drops.
// Clearing the handle at the end lets the next press start a new routine.
engine::Routine Solt3x3::coinRepeat(int step) {
    const bool* held = step > 0 ? &Add_Coin_Down : &Reduce_Coin_Down;
    co_await engine::waitSeconds(1);
    while (*held) {
        stepBet(step);
        co_await engine::waitSeconds(0.05);
    }
    (step > 0 ? GetCoinAdd : GetReduceCoin) = {};
}

// --- Spin ----------------------------------------------------------------------------------

void Solt3x3::GoPlay() {
    if (OnBingoAni) return;
    // A press while the cells still turn is a request to stop them. The flag makes each Aniplay
    // routine end at its next check; further presses have no effect.
    if (AniCount < kCells) {
        if (!ForcedStop) {
            ForcedStop = true;
            play("按鍵");
        }
        return;
    }
    Member_DataInfo& member = HubContext::member();
    if (member.mbr_farm_coin < SlotPayTable::kMinBet) {
        // Holding on to the notice keeps repeated presses from stacking up copies.
        if (!Nocoinobj && NotiNocoin) {
            if (engine::GameObject* notice = engine::instantiate(*NotiNocoin, transform())) {
                notice->setActive(true);
                Nocoinobj = notice;
            }
        }
        return;
    }
    // The bet as the limits leave it now: a balance changed elsewhere or a text typed but not
    // yet ended may have put it outside them.
    CheckCoin();
    const std::int64_t b = bet();
    // Also catches the -1 of an empty field and a bet the balance pushed below the minimum.
    if (b < SlotPayTable::kMinBet || b > member.mbr_farm_coin) return;
    const auto stake = static_cast<std::int32_t>(b);
    // The stake leaves the balance before the cells turn, so the result only ever adds to it.
    member.mbr_farm_coin -= stake;

    if (engine::RectTransform* light = TextLight.get()) light->gameObject()->setActive(false);
    // Clears what the last win left on screen. The effect slots are emptied but kept, whereas the
    // list of lines is cleared completely.
    for (engine::Ref<engine::GameObject>& effect : Effects) {
        if (engine::GameObject* e = effect.get()) engine::destroy(e);
        effect.reset();
    }
    if (engine::GameObject* panels = PanalFather.get())
        for (engine::Transform* child : panels->transform()->children()) engine::destroy(child->gameObject());
    setLightSize(2);
    for (engine::Ref<engine::GameObject>& line : lines)
        if (engine::GameObject* l = line.get()) engine::destroy(l);
    lines.clear();

    addTo(Addtotal, stake);
    addTo(ADDCoun, 1);
    // Must come before the routines start: a count still at 9 would let WaitAniComplet judge the
    // old symbols at once.
    AniCount = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        if (static_cast<std::size_t>(cell) < aniTests.size())
            if (AniTest* reel = aniTests[static_cast<std::size_t>(cell)].get()) reel->ButPlay();
        // Each cell gets its own stop time, 1 s to AniPlayTime from now; the max keeps the range
        // valid when AniPlayTime is below 1.
        startRoutine(Aniplay(now() + HubContext::random().range(1.0f, std::max(AniPlayTime, 1.0f)), cell));
    }
    // The stake is passed along because the bet field can be edited while the cells turn.
    startRoutine(WaitAniComplet(stake));
    play("按鍵");
    volume(1);
    // Stores the balance already without the stake; a win is written separately once it is judged.
    HubContext::link().WriteMemberData();
}

// Redraws the cell's number every frame. There is no separate draw for the result: the number
// standing when the loop ends is the one judged.
engine::Routine Solt3x3::Aniplay(double stopTime, int cell) {
    co_await engine::nextFrame();
    const auto i = static_cast<std::size_t>(cell);
    for (;;) {
        if (i < GetAllText.size())
            if (engine::Text* t = GetAllText[i].get()) t->text = std::to_string(HubContext::random().range(Min, Max));
        if (now() >= stopTime || ForcedStop) break;
        co_await engine::nextFrame();
    }
    if (i < aniTests.size()) {
        if (AniTest* reel = aniTests[i].get()) {
            // The symbol is handed over before Stop, so a reel that sees Stop already has its
            // code. This path does not raise AniCount; it must be raised for the reel elsewhere
            // before the spin can be judged.
            reel->Code = cellCode(cell);
            reel->Stop = true;
            co_return;
        }
    }
    // A cell without a reel has nothing to show and rests at once.
    ++AniCount;
}

int Solt3x3::cellCode(int cell) const {
    const auto i = static_cast<std::size_t>(cell);
    // 0 stands for a cell that is absent or has no text; it lies outside the range start allows
    // for draws.
    return i < GetAllText.size() ? static_cast<int>(numberOf(GetAllText[i].get())) : 0;
}

engine::Vector3 Solt3x3::cellPosition(int cell) const {
    const auto i = static_cast<std::size_t>(cell);
    const engine::Text* t = i < GetAllText.size() ? GetAllText[i].get() : nullptr;
    return t ? t->transform()->localPosition() : engine::Vector3{};
}

// Closes the spin: judges the lines, reports the record, win or lose, pays, and only then makes
// the panel ready for the next press.
engine::Routine Solt3x3::WaitAniComplet(std::int32_t stake) {
    co_await engine::waitUntil([this] { return AniCount >= kCells; });
    std::int32_t payout = 0, count = 0;
    LineJudge(stake, payout, count);

    Solt3x3Data record;
    const Member_DataInfo& member = HubContext::member();
    record.PlayerName = member.mbr_alias;
    record.ID = member.mbr_id;
    record.PlayerTime = HubContext::now();
    record.PlayCoin = stake;
    record.Getline = count;
    record.GetCoin = payout;
    if (neighbours.sendRecord) neighbours.sendRecord(record);

    if (payout <= 0) {
        if (engine::Text* shown = GetBonus.get()) shown->text = "0";
    } else {
        // From here GoPlay ignores presses, those of auto play included, until the flag is
        // cleared.
        OnBingoAni = true;
        if (engine::Text* shown = GetBonus.get()) shown->text = farm_coin_text::format(payout);
        setLightSize(4);
        InsCoinJump();
        startRoutine(InsBounsTextEffect(count));
        play("噴豆幣1");
        play("獎顯示");
        HubContext::member().mbr_farm_coin += payout;
        HubContext::link().WriteMemberData();
    }
    addTo(TotalBonus, payout);
    // TotolCoin follows the house's side: LineJudge has already taken off the payout, so a stake
    // of 100 that wins 300 changes it by -200.
    addTo(TotolCoin, stake);
    // Kept until all cells have rested; left set, it would end the next spin's cells at their
    // first check.
    ForcedStop = false;
    // The balance has changed, so the shown bet is fitted to it again.
    CheckCoin();
}

// Counts the winning lines, marks each on screen and sets the payout from the stake and the
// multiple for that count. With fewer than nine cells both results stay 0 and nothing is recorded.
void Solt3x3::LineJudge(std::int32_t stake, std::int32_t& payout, std::int32_t& count) {
    count = 0;
    payout = 0;
    if (GetAllText.size() < kCells) return;
    for (const auto& line : kLines) {
        if (!winning(GetAllText, line)) continue;
        LineIns(cellPosition(line[0]), cellPosition(line[2]));
        InsEffect(line[0], line[1], line[2]);
        ++count;
    }
    if (engine::Text* shown = t_GetLine.get()) shown->text = std::to_string(count);
    // The count itself is the index, 0 to 8, so CountRecord needs nine entries.
    ++CountRecord[static_cast<std::size_t>(count)];
    if (count == 0) return;
    payout = stake * BonusMultiple(count);
    addTo(TotolCoin, -payout);
    GetTotalCoin += payout;
    // Eight winning lines mean nine equal cells, so looking at the first one tells the symbol. The
    // jackpot comes on top of the multiplied stake.
    if (count >= SlotPayTable::kLines && GetAllText[0]->text == "2") {
        payout += SlotPayTable::kJackpot;
        addTo(TotolCoin, -SlotPayTable::kJackpot);
        GetTotalCoin += SlotPayTable::kJackpot;
        startRoutine(Ins1000000());
    }
}

// Judges like LineJudge, but draws no lines or effects and leaves out the jackpot.
void Solt3x3::TestLineJudge(std::int32_t stake, std::int32_t& payout) {
    int count = 0;
    for (const auto& line : kLines) count += winning(GetAllText, line);
    engine::Log::debug(count);
    ++CountRecord[static_cast<std::size_t>(count)];
    payout = 0;
    if (count == 0) return;
    payout = stake * BonusMultiple(count);
    addTo(TotolCoin, -payout);
    GetTotalCoin += payout;
}

// Simulates TestCount spins within one call and logs how often each line count came up. The
// player's balance is not touched, but the cell texts, CountRecord, GetTotalCoin and the TotolCoin
// label are.
void Solt3x3::GoinsRandom() {
    if (!Test) return;
    // Dropped at once, so each run needs Test to be set again.
    Test = false;
    std::fill(CountRecord.begin(), CountRecord.end(), 0);
    GetTotalCoin = 0;
    if (GetAllText.size() < kCells) return;
    for (std::int32_t n = 0; n < TestCount; ++n) {
        for (const engine::Ref<engine::Text>& cell : GetAllText)
            if (engine::Text* t = cell.get()) t->text = std::to_string(HubContext::random().range(Min, Max));
        std::int32_t payout = 0;
        TestLineJudge(AddCoin, payout);
        addTo(TotolCoin, AddCoin);
    }
    for (int i = 0; i < kCells; ++i) {
        // Widened to 64 bits before multiplying, as many hits could exceed 32 bits. A bet of 100
        // with multiple 2 and 30 hits logs 6000.
        const std::int32_t hits = CountRecord[static_cast<std::size_t>(i)];
        engine::Log::debug(i, "條線 中 ", hits, " 次 總金額 ",
                           static_cast<std::int64_t>(BonusMultiple(i)) * AddCoin * hits, " 倍數 ", BonusMultiple(i));
    }
    engine::Log::debug("中獎總金額 ", GetTotalCoin);
}

engine::Routine Solt3x3::Ins1000000() {
    co_await engine::nextFrame();
    engine::GameObject* banner = Ins1000000Obj ? engine::instantiate(*Ins1000000Obj, transform()) : nullptr;
    if (!banner) co_return;
    banner->setActive(true);
    // Starting from scale 0 lets the banner grow to 1.5 in 0.2 s while it takes 2 s to reach the
    // middle.
    banner->transform()->setLocalScale({0, 0, 0});
    if (engine::TweenSystem* tweens = engine::TweenSystem::current()) {
        tweens->scale(*banner->transform(), {1.5f, 1.5f, 1.5f}, 0.2f);
        tweens->moveLocal(*banner->transform(), {0, 0, 0}, 2);
    }
    engine::destroy(banner, 10);
}

std::string Solt3x3::TextRandom() {
    static const std::array<const char*, 6> phrases{"真假啦",
                                                    "記得截圖喔",
                                                    "太神啦！！！！！",
                                                    "欸真的很恭喜捏",
                                                    "你真牛ＢＢＢＢＢＢＢＢ",
                                                    "刷一排１百萬刷起來～～～"};
    // The upper bound is exclusive and equals the number of phrases; change both together.
    return phrases[static_cast<std::size_t>(HubContext::random().range(0, 6))];
}

// --- Auto play and closing -------------------------------------------------------------------

void Solt3x3::AutoPlay_() {
    AutoPlay = !AutoPlay;
    // Switched off and on again within one wait, the old loop is still alive and carries on, so a
    // second one is not started.
    if (AutoPlay && !auto_) auto_ = startRoutine(autoLoop());
}

// Presses GoPlay every 1.5 s. A press that meets turning cells stops them early, so automatic
// spins alternate between starting and stopping when the cells run longer than that.
engine::Routine Solt3x3::autoLoop() {
    while (AutoPlay) {
        GoPlay();
        co_await engine::waitSeconds(kAutoStep);
    }
    auto_ = {};
}

void Solt3x3::CloseButton() {
    // The handle of the closing routine is not kept, so this flag is what stops a second close.
    if (closing_) return;
    closing_ = true;
    startRoutine(CloseUI());
}

engine::Routine Solt3x3::CloseUI() {
    while (AniCount < kCells) {
        // Cleared every frame, so auto play switched back on while waiting cannot keep the panel
        // spinning.
        AutoPlay = false;
        co_await engine::nextFrame();
    }
    if (engine::Transform* light = transform()->find("LightEffect")) engine::destroy(light->gameObject());
    if (auto* slide = getComponent<lerp_move_ani_public>()) slide->CloseButPro();
}

void Solt3x3::setLightSize(float size) {
    // GoPlay sets 2 for a normal spin and a win sets 4.
    if (engine::ParticleSystem* light = LightEffect.get()) light->startSize = {size, size};
}

// The strings are the names by which fields and methods are registered, so renaming a member here
// must keep its string for whatever refers to it.
void Solt3x3::bind(engine::TypeBuilder<Solt3x3>& type) {
    type.field("GetAllText", &Solt3x3::GetAllText)
        .field("aniTests", &Solt3x3::aniTests)
        .field("sprites", &Solt3x3::sprites)
        .field("Min", &Solt3x3::Min)
        .field("Max", &Solt3x3::Max)
        .field("AniPlayTime", &Solt3x3::AniPlayTime)
        .field("TextFather", &Solt3x3::TextFather)
        .field("AniFather", &Solt3x3::AniFather)
        .field("AniCount", &Solt3x3::AniCount)
        .field("Input_AddCoin", &Solt3x3::Input_AddCoin)
        .field("Addtotal", &Solt3x3::Addtotal)
        .field("ADDCoun", &Solt3x3::ADDCoun)
        .field("TotalBonus", &Solt3x3::TotalBonus)
        .field("TotolCoin", &Solt3x3::TotolCoin)
        .field("t_GetLine", &Solt3x3::t_GetLine)
        .field("GetBonus", &Solt3x3::GetBonus)
        .field("LightEffect", &Solt3x3::LightEffect)
        .field("Ins1000000Obj", &Solt3x3::Ins1000000Obj)
        .field("NotiNocoin", &Solt3x3::NotiNocoin)
        .field("Test", &Solt3x3::Test)
        .field("TestCount", &Solt3x3::TestCount)
        .field("AddCoin", &Solt3x3::AddCoin)
        .field("m_line", &Solt3x3::m_line)
        .field("BingoEffect", &Solt3x3::BingoEffect)
        .field("RedPanal", &Solt3x3::RedPanal)
        .field("PanalFather", &Solt3x3::PanalFather)
        .field("CoinJump", &Solt3x3::CoinJump)
        .field("InsBounsText", &Solt3x3::InsBounsText)
        .field("TextLight", &Solt3x3::TextLight)
        .field("TextEffect", &Solt3x3::TextEffect)
        .field("BackGroundLight", &Solt3x3::BackGroundLight)
        .field("BackGroundLight2", &Solt3x3::BackGroundLight2)
        .field("RotaSpeed", &Solt3x3::RotaSpeed)
        .field("FireEffect", &Solt3x3::FireEffect)
        .method("GoPlay", &Solt3x3::GoPlay)
        .method("AutoPlay_", &Solt3x3::AutoPlay_)
        .method("b_AddCoin_Down", &Solt3x3::b_AddCoin_Down)
        .method("b_AddCoin_Up", &Solt3x3::b_AddCoin_Up)
        .method("b_ReduceCoin_Down", &Solt3x3::b_ReduceCoin_Down)
        .method("b_ReduceCoin_Up", &Solt3x3::b_ReduceCoin_Up)
        .method("CoinEdit", &Solt3x3::CoinEdit)
        .method("CoinEndEdit", &Solt3x3::CoinEndEdit)
        .method("CloseButton", &Solt3x3::CloseButton)
        .method("AutoPlayCheck", &Solt3x3::AutoPlayCheck)
        .method("GoinsRandom", &Solt3x3::GoinsRandom);
}
