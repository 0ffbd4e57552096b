#include "shell/exe_test.h"

#if NURUFARM_DEVELOPER
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

float exe_test::levelNeed(std::int32_t level) {
    struct Band {
        std::int32_t upTo;
        float need;
    };
    static constexpr Band bands[] = {{5, 2500},    {10, 5000},    {20, 15000},  {30, 30000},
                                     {40, 150000}, {50, 200000},  {60, 300000}, {70, 500000},
                                     {80, 800000}, {90, 1000000}, {99, 1500000}};
    if (level < 1) return 2500;
    for (const Band& b : bands)
        if (level <= b.upTo) return b.need;
    return 2500;
}

void exe_test::start() {
    if (auto* image = gameObject()->getComponent<engine::Image>()) image->fillAmount = 0;
    x = 2500;
    totlaExe = exe;
}

void exe_test::update() {
    if (engine::Text* level = lv_t.get()) level->text = std::to_string(lv) + "級";
    j = exe / x;
    if (engine::Text* shown = exe_text.get()) {
        char percent[32];
        std::snprintf(percent, sizeof percent, "%g", std::round(j * 100.0f) / 100.0f * 100.0f);
        shown->text = std::string("經驗") + percent + "%";
    }
    if (auto* image = gameObject()->getComponent<engine::Image>()) image->fillAmount = j;
    if (j >= 1) {
        j = 0;
        ++lv;
        exe -= x;
        x = levelNeed(lv);
        totlaExe += x;
    }
}

void exe_test::bind(engine::TypeBuilder<exe_test>& type) {
    type.field("exe", &exe_test::exe)
        .field("lv", &exe_test::lv)
        .field("lv_t", &exe_test::lv_t)
        .field("exe_text", &exe_test::exe_text);
}

#endif
