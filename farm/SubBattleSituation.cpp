/*
 * Registers the three text references by name, so they can be assigned from outside the class.
 */
#include "farm/SubBattleSituation.h"

#include "engine/core/Registry.h"

void SubBattleSituation::bind(engine::TypeBuilder<SubBattleSituation>& type) {
    type.field("NumBer", &SubBattleSituation::NumBer)
        .field("GetProp", &SubBattleSituation::GetProp)
        .field("ReduceFruit", &SubBattleSituation::ReduceFruit);
}
