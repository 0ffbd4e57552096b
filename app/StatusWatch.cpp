/*
 * Keeps one callback on the current server link and stores its latest report as text; link_ and
 * subscription_ describe the same link and change together.
 */
#include "app/StatusWatch.h"

#include "model/EnumInfo.h"

namespace app {

StatusWatch::~StatusWatch() {
    // The callback holds `this`, so it is removed if the link still exists.
    if (QelPhoton_Manager* link = link_.get()) link->QelEventCallBack.remove(subscription_);
}

void StatusWatch::poll() {
    QelPhoton_Manager* current = QelPhoton_Manager::instance();
    if (current == link_.get()) return;
    link_ = current;
    subscription_ = 0;
    if (!current) return;
    subscription_ =
        current->QelEventCallBack.add([this](Enum_QelEvent event, Enum_EventStatus status, const std::string& text) {
            // Kept when the link changes, until the new one reports.
            last_ = "(" + std::to_string(static_cast<int>(event)) + " " + std::string(enumName(event)) + ", " +
                    std::string(enumName(status)) + ", \"" + text + "\")";
        });
}

std::string StatusWatch::lastReport() const { return last_.value_or("none"); }

}  // namespace app
