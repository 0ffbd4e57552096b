#pragma once
// Keeps the last report of the server link's status callback, for the run's exit message. It
// follows the link across its replacement (the log-in scene makes a new one).
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "net/QelEventCallBack.h"
#include "net/QelPhoton_Manager.h"

namespace app {

class StatusWatch {
public:
    ~StatusWatch();
    // Subscribes to the current link when it is a new one; called once per frame.
    void poll();
    // "(event, status, text)" of the last report, or "none".
    std::string lastReport() const;

private:
    engine::Ref<QelPhoton_Manager> link_;
    QelEventCallBack::Subscription subscription_ = 0;
    std::optional<std::string> last_;
};

}  // namespace app
