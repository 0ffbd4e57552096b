/*
 * Turns the creature's experience into a level number and a percentage text. Each frame the stored
 * experience is compared with the value last drawn, and the texts are rebuilt only when the two
 * differ.
 */
#include "creature/exe_update.h"

#include <cmath>

#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "model/Member_Mascot.h"
#include "state/HubContext.h"
#include "state/earth_sql_creature.h"

namespace {

// Without a creature record the experience counts as 0, so the comparison in update still works.
std::int32_t creatureExe() {
    const Member_Mascot* m = HubContext::creature();
    return m ? m->mm_exe : 0;
}

}  // namespace

float exe_update::share(std::int32_t rest, std::int32_t next) {
    return next > 0 ? static_cast<float>(rest) / static_cast<float>(next) : 1.0f;
}

std::string exe_update::percentText(std::int32_t rest, std::int32_t next) {
    if (next <= 0) return "100%";
    // With rest 1 and next 8 the share is 0.125, which gives 12.5 and rounds to "13%".
    const double percent = static_cast<double>(static_cast<float>(rest) / static_cast<float>(next) * 100.0f);
    return std::to_string(static_cast<long long>(std::round(percent))) + "%";
}

void exe_update::refresh() {
    std::int32_t rest = 0, next = 0;
    lv = static_cast<float>(earth_sql_creature::NubuLV(rest, next));
    if (engine::Text* percent = exe_text.get()) percent->text = percentText(rest, next);
    if (engine::Text* level = lv_t.get()) level->text = std::to_string(static_cast<int>(lv));
    // Remembers the experience just drawn; without this, update would see a difference and refresh
    // on every frame.
    Allexe = creatureExe();
}

void exe_update::awake() { refresh(); }

void exe_update::update() {
    if (creatureExe() != Allexe) refresh();
}

void exe_update::bind(engine::TypeBuilder<exe_update>& type) {
    type.field("lv", &exe_update::lv)
        .field("lv_t", &exe_update::lv_t)
        .field("exe_text", &exe_update::exe_text)
        .field("Allexe", &exe_update::Allexe);
}
