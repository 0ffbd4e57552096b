/*
 * Turns total experience into a level by paying off each level's need in turn, and shows the
 * result. The Player_Exe overloads and the shell's port all end in walk, which takes its needs
 * from ExeJudge. The component keeps the last total in Exe and redraws its labels only when the
 * member's total differs.
 */
#include "creature/PlayerExe.h"

#include <cmath>
#include <string>

#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Member_DataInfo.h"
#include "shell/ports/PlayerExePort.h"
#include "state/HubContext.h"

namespace {

struct PlayerLevel : PlayerExePort {
    std::int32_t Player_Exe() override { return PlayerExe::Player_Exe(); }
};

}  // namespace

// Levels 11 to 99 index the table by tens: 11 to 20 give 522, 91 to 99 give 1500000. Entry 0 is
// never read, as levels up to 10 have returned before.
std::int32_t PlayerExe::ExeJudge(std::int32_t LV) {
    if (LV < 1 || LV >= 100) return 0;
    if (LV <= 5) return 87;
    if (LV <= 10) return 174;
    static constexpr std::int32_t kPerTen[10] = {0, 522, 2088, 10440, 62640, 438480, 500000, 800000, 1000000, 1500000};
    return kPerTen[(LV - 1) / 10];
}

// With exe 500, five needs of 87 leave 65 at level 6, which needs 174. Exactly 87 already gives
// level 2 with 0 gathered.
std::int32_t PlayerExe::walk(std::int32_t exe, std::int32_t& ReExe, std::int32_t& getNextExe) {
    std::int32_t e = exe;
    std::int32_t need = ExeJudge(1);
    getNextExe = need;
    if (e < need) {
        ReExe = e;
        return 1;
    }
    std::int32_t level = 1;
    // The curve gives 0 from level 100: the walk ends there instead of running for ever.
    do {
        ++level;
        e -= need;
        need = ExeJudge(level);
    } while (need > 0 && e >= need);
    getNextExe = need;
    ReExe = e;
    return level > kMaxShownLevel ? kMaxShownLevel : level;
}

std::int32_t PlayerExe::Player_Exe(std::int32_t& ReExe, std::int32_t& getNextExe) {
    return walk(HubContext::member().mbr_exe, ReExe, getNextExe);
}

std::int32_t PlayerExe::Player_Exe(std::int32_t Exe) {
    std::int32_t rest = 0, next = 0;
    return walk(Exe, rest, next);
}

std::int32_t PlayerExe::Player_Exe() { return Player_Exe(HubContext::member().mbr_exe); }

// The guard also prevents a division by zero. Rounding down keeps an unfinished level below 100%:
// 65 of 174 is 37.36, shown as "37%".
std::string PlayerExe::percentText(std::int32_t ReExe, std::int32_t getNextExe) {
    if (getNextExe <= 0) return "100%";
    const double share = static_cast<double>(ReExe) / getNextExe * 100.0;
    const float whole = std::floor(static_cast<float>(share));
    return std::to_string(static_cast<long long>(whole)) + "%";
}

PlayerExePort& PlayerExe::port() {
    static PlayerLevel level;
    return level;
}

void PlayerExe::refresh() {
    std::int32_t rest = 0, next = 0;
    Lv = Player_Exe(rest, next);
    Exe = HubContext::member().mbr_exe;
    if (engine::Text* percent = ExeText.get()) {
        percent->text = percentText(rest, next);
        if (engine::Text* level = LvText.get()) level->text = std::to_string(Lv);
    }
}

void PlayerExe::awake() {
    refresh();
    // When created the level is shown even without a percentage label.
    if (!ExeText.get())
        if (engine::Text* level = LvText.get()) level->text = std::to_string(Lv);
}

// Polling catches changes made elsewhere, such as the experience added by
// Out_Info_Manager::ReduceCoin.
void PlayerExe::update() {
    if (HubContext::member().mbr_exe != Exe) refresh();
}

void PlayerExe::bind(engine::TypeBuilder<PlayerExe>& type) {
    type.field("ExeText", &PlayerExe::ExeText)
        .field("LvText", &PlayerExe::LvText)
        .field("ExeImg", &PlayerExe::ExeImg)
        .field("Exe", &PlayerExe::Exe)
        .field("Lv", &PlayerExe::Lv);
}
