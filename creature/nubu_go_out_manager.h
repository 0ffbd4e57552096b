#pragma once
// nubu_go_out_manager (on "elf_v7_3d"): the creature's outings. While an outing record exists
// the creature is away: neither it nor its shadow is drawn and its farm behaviour stands still;
// once the record's return time has passed (on the device clock, however late) it comes back, a
// find is drawn from the outing catalogue and shown 2 s later in "ui/OutInfo", and the record is
// deleted. Trips ordered on the stage are records made by the hub, taken up on the next frame.
// Once the tutorial is over, a free outing may start by chance every 60 to 94 minutes. A dead
// creature's outings end at once, without a find.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "model/DateTime.h"
#include "model/Sys_Out.h"
#include "state/ports/nubu_go_out_managerPort.h"

namespace engine {
class GameObject;
class Random;
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine
class s_elf_AI;

class nubu_go_out_manager : public engine::Component, public nubu_go_out_managerPort {
public:
    static void bind(engine::TypeBuilder<nubu_go_out_manager>& type);

    bool go_out = false;
    DateTime out_time;
    DateTime back_time;
    DateTime Go_Out_TIme;
    std::int32_t mission = 0;
    bool HaveMission_ = false;
    engine::Ref<engine::GameObject> RestPos;
    engine::Ref<engine::SpriteRenderer> sprr;
    engine::Ref<engine::SpriteRenderer> elf_v7_3d;
    engine::Ref<s_elf_AI> S_Elf_AI;

    bool HaveMission() const override { return HaveMission_; }
    // An outing is running (for places without the farm creature).
    static bool s_CheckNubuEvent();
    void MissionComplete();
    // The find of a free outing on that map, or of an ordered trip of that kind (1 water,
    // 2 fertiliser); nothing is shown when no catalogue row is left.
    void BringInfoBack(const std::string& map_code);
    void OrderBack(std::int32_t Mode);

    // The draw, over catalogue rows. Free outings keep the rows of that map and creature kind;
    // ordered trips the rows of their kind or of either. Both drop the finds that cost more
    // coins than the player holds (gold, farm coins).
    static std::vector<Sys_Out> freeCandidates(std::vector<Sys_Out> rows, const std::string& map_code,
                                               const std::string& mascot, std::int32_t gold, std::int32_t farm);
    static std::vector<Sys_Out> orderCandidates(std::vector<Sys_Out> rows, std::int32_t mode, std::int32_t gold,
                                                std::int32_t farm);
    // Weighted elimination: each pass rolls the rows in turn, a row staying when the roll in
    // [0, 100] is at most its weighting, until one is left; after 101 passes the first left.
    static std::optional<Sys_Out> eliminate(std::vector<Sys_Out> rows, engine::Random& random);

protected:
    void start() override;
    void update() override;

private:
    bool CheckNubuEvent();
    void freeOutingChance();
    void closeStage();
    void show(std::optional<Sys_Out> find);
    engine::Routine showLater(Sys_Out find);

    engine::Ref<engine::SpriteRenderer> shadow_;
};
