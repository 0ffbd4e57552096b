#pragma once
// nubu_go_out_manager (on "elf_v7_3d"): the creature's running errand. While an outing record
// exists the creature is away: it is not drawn and its farm behaviour stands still; once the
// record's return time has passed the creature comes back, walks home and the record is
// deleted. A dead creature's errands end at once.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "model/DateTime.h"
#include "state/ports/nubu_go_out_managerPort.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine
class s_elf_AI;

class nubu_go_out_manager : public engine::Component, public nubu_go_out_managerPort {
public:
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

protected:
    void start() override;
    void update() override;

private:
    bool CheckNubuEvent();
};
