#pragma once
// PushStartSetting: starts the push service when its object is created, with the service's own
// permission prompt and in-app link opening off and its in-app messages paused (the farm hub
// resumes them), then asks the player for permission and logs the answer.
#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class PushStartSetting : public engine::Component {
public:
    static void bind(engine::TypeBuilder<PushStartSetting>& type);

    static void HandleNotificationOpened(const std::string&) {}

protected:
    void awake() override;
};
