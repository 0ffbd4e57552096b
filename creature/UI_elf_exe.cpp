/*
 * Asks for the level once and turns the two amounts that come back with it into the percentage and
 * the bar.
 */
#include "creature/UI_elf_exe.h"

#include <string>

#include "creature/exe_update.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/earth_sql.h"
#include "state/earth_sql_creature.h"

void UI_elf_exe::awake() {
    std::int32_t rest = 0, next = 0;
    const std::int32_t level = earth_sql_creature::NubuLV(rest, next);
    if (engine::Text* text = LV.get()) text->text = std::to_string(level) + "級";
    if (engine::Text* text = ExePercent.get()) text->text = exe_update::percentText(rest, next);
    if (engine::Image* bar = ExeImg.get()) bar->fillAmount = exe_update::share(rest, next);
    // A 20:9 phone held upright has 20 / 9 = 2.22 and gets the small badge; 16:9 has 1.78 and
    // keeps its layout.
    if (earth_sql::Aspectratio > kTallScreen) {
        transform()->setLocalScale({0.098f, 0.098f, 0.098f});
        transform()->setLocalPosition({-60.9f, 259.5f, 0});
    }
}

void UI_elf_exe::bind(engine::TypeBuilder<UI_elf_exe>& type) {
    type.field("LV", &UI_elf_exe::LV).field("ExePercent", &UI_elf_exe::ExePercent).field("ExeImg", &UI_elf_exe::ExeImg);
}
