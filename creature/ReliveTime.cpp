#include "creature/ReliveTime.h"

#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "model/QelShare.h"
#include "state/DeviceTime.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "ui/lerp_move_ani_public.h"

namespace {

std::string twoDigits(std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::string ReliveTime::countdown(const DateTime& now, const DateTime& due) {
    // Whole hours of what is left, so that the last hour reads 00 (not −1 at the due second).
    const auto whole = static_cast<std::int64_t>(std::floor(std::fabs(DeviceTime::secondsBetween(due, now))));
    return twoDigits(whole / 3600) + ":" + twoDigits(whole / 60 % 60) + ":" + twoDigits(whole % 60);
}

void ReliveTime::start() {
    if (!text) text = getComponent<engine::Text>();
}

void ReliveTime::update() {
    const DateTime now = HubContext::now();
    const bool set = earth_sql::nubuReliveTime > QelShare::DefaultTime;
    if (engine::Text* t = text.get()) t->text = set ? countdown(now, earth_sql::nubuReliveTime) : std::string();
    if (set) counting_ = true;
    // Unset with no wait seen: a creature without health that never died (the tutorial's
    // starving one) keeps its stage; a wait cleared by a revival closes it.
    const bool over = set ? now > earth_sql::nubuReliveTime : counting_;
    if (ok || !over) return;
    ok = true;
    engine::Transform* parent = transform()->parent();
    engine::Transform* window = parent ? parent->parent() : nullptr;
    if (auto* slide = window ? window->gameObject()->getComponent<lerp_move_ani_public>() : nullptr) {
        slide->set_go_move();
        slide->UI_lv_judge();
        slide->add_goDie();
    }
}

void ReliveTime::bind(engine::TypeBuilder<ReliveTime>& type) { type.field("text", &ReliveTime::text); }
