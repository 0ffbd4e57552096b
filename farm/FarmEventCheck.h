#pragma once
// FarmEventCheck: the pest raids of all the player's farms that came while the player was
// away, settled when a farm scene starts and every 60 s after: a bird tool running on the
// raided farm drives the pest off, otherwise the creature fights it for at most six turns while
// it steals fruit from a ripe plot. Then it opens the reports of the farm on screen (the battle
// report, or the bird notice) and, once per scene, a tip for a fight on another farm.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "model/Member_Farm_Event.h"

namespace engine {
template <class T> class TypeBuilder;
class Random;
}  // namespace engine
struct Sys_Bug;

class FarmEventCheck : public engine::Component {
public:
    static void bind(engine::TypeBuilder<FarmEventCheck>& type);

    // mfe_over of a settled raid.
    static constexpr std::int32_t kFought = 1;
    static constexpr std::int32_t kDrivenOff = 2;
    static constexpr float kCheckSeconds = 60;
    static constexpr int kMaxTurns = 6;
    static constexpr int kMaxPickPasses = 101;
    // What a pest takes from a creature that cannot fight.
    static constexpr std::int32_t kStolenWithoutFight = 6;
    static constexpr const char* kReportObject = "BattlMessage";

    float checkTime = 0;
    bool Hinted = false;

    // Settles every due raid of every farm.
    void CheckFarmEventV2();
    // Fights one raid; `NeedDel` is set (and the raid returned unchanged) when its farm had no
    // ripe fruit at the pest's arrival. Without a pest catalogue the raid stays unsettled.
    Member_Farm_Event NubuGetBugAtkV2(Member_Farm_Event event, bool& NeedDel);
    // Opens the reports of the farm on screen.
    void ShowMessage();
    // The first fought raid of another farm.
    std::optional<Member_Farm_Event> CheckBattleTip() const;
    void InsBattleTip();

    // The raiding pest: the index of the first row left by the one-at-a-time elimination
    // (rows must not be empty).
    static std::size_t pickBug(const std::vector<Sys_Bug>& bugs, engine::Random& random);
    // Hit points the pest bites off, and the creature's strike at it; single precision in the
    // order of the rules, halves rounded away from zero.
    static std::int32_t bite(std::int32_t bugHp, std::int32_t bugAtk, std::int32_t vit);
    static std::int32_t strike(std::int32_t power, std::int32_t vit, std::int32_t bugHp, std::int32_t level);

protected:
    void start() override;
    void update() override;

private:
    void check();
    engine::Routine InsDeadMessage(Member_Farm_Event event);
};
