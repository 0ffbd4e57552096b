/*
 * Derives a plot's stage from its stored times and losses at the current hub time.
 */
#include "farm/PlotStage.h"

#include "engine/GameObject.h"
#include "state/HubContext.h"
#include "state/ports/notian_infoPort.h"

namespace farm {

std::int32_t cropStatusOf(const engine::GameObject* plot) {
    notian_infoPort* info = plot ? plot->getComponent<notian_infoPort>() : nullptr;
    if (!info) return 0;
    const PlotFields& f = info->plot();
    if (f.seed_code.empty()) return 0;
    const DateTime now = HubContext::now();
    // Later stages are tested first. Ten fruits with losses of 4, 3 and 3 leave none, giving 7
    // even before ripeness.
    if (f.get_count - f.bug_loss - f.weather_loss - f.wither_loss <= 0 || now > f.wither_time) return 7;
    if (now > f.harverst_time) return 6;
    if (now > f.end_time) return 5;
    return 1;
}

}  // namespace farm
