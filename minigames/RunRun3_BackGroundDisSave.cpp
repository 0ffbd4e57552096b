/*
 * Takes the piece's local position as its reference when it starts, so a copy must be placed
 * before that.
 */
#include "minigames/RunRun3_BackGroundDisSave.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace RunRun3 {

void BackGroundDisSave::start() { O_Pos = transform()->localPosition(); }

void BackGroundDisSave::bind(engine::TypeBuilder<BackGroundDisSave>& type) {
    type.field("NowDis", &BackGroundDisSave::NowDis).field("insDis", &BackGroundDisSave::insDis);
}

}  // namespace RunRun3
