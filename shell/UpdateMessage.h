#pragma once
// UpdateMessage: the loading scene's update and pause boxes. The server link writes the pause
// text or the update request into `body`; the update box's button opens the store page.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "net/ports/UpdateMessagePort.h"

namespace engine {
template <class T> class TypeBuilder;
}

class UpdateMessage : public engine::Component, public UpdateMessagePort {
public:
    static void bind(engine::TypeBuilder<UpdateMessage>& type);

    engine::Ref<engine::Text> body;

    void setBody(const std::string& text) override;
    // The app's store page on Android and iPhone; nothing elsewhere.
    void UpdateButtin();
};
