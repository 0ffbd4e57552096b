/*
 * Shows the countdown of the plot whose number is the parent object's name. An empty plot
 * reference is looked up again in update, and the plot's times are copied on each frame that finds
 * it.
 */
#include "farm/ui_countdown.h"

#include "farm/PlotCountdown.h"
#include "state/HubContext.h"
#include "state/ports/notian_infoPort.h"

void ui_countdown::start() {
    if (engine::Transform* parent = transform()->parent()) code = parent->gameObject()->name();
    findPlot();
}

void ui_countdown::findPlot() { obj = engine::GameObject::find("earth_" + code); }

void ui_countdown::update() {
    if (!obj) findPlot();
    engine::GameObject* plot = obj.get();
    notian_infoPort* info = plot ? plot->getComponent<notian_infoPort>() : nullptr;
    engine::Text* text = getComponent<engine::Text>();
    // While the plot is missing the text keeps its last value.
    if (!info || !text) return;
    const PlotFields& f = info->plot();
    start_time = f.start_time;
    end_time = f.end_time;
    text->text =
        f.seed_code.empty() ? std::string() : farm::countdownText(end_time, HubContext::now(), info->growth_stage());
}
