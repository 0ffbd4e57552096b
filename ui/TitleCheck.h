#pragma once
// TitleCheck: creates a panel's title bar, the long one on notched phone models, and can bind
// the bar's event trigger to the panel's close action.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
template <class T> class TypeBuilder;
}

class TitleCheck : public engine::Component {
public:
    static void bind(engine::TypeBuilder<TitleCheck>& type);

    std::string UI_Short;
    std::string UI_Long;
    engine::Ref<engine::GameObject> UI_Father;
    std::string UI_Name;
    bool UseLongSize = false;
    std::function<void()> CloseAction;
    engine::Ref<engine::GameObject> m_UI;

    // True on a notched model (also kept in UseLongSize).
    bool IphoneXR_Up();
    void TriggerSetting();
    void AddEvent(engine::PointerEventData& data);

    // Whether the device model identifier is one of the notched models.
    static bool notchedModel(const std::string& model);

protected:
    void start() override;
};
