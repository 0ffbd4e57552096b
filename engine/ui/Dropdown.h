#pragma once
// Dropdown: one of a list of options. The caption text shows the chosen option; a click
// opens a list of the options under the dropdown, and a click on one chooses it and closes
// the list.
#include <string>
#include <vector>

#include "engine/core/EventList.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

template <class T> class TypeBuilder;

class Dropdown : public Selectable {
public:
    static void bind(TypeBuilder<Dropdown>& type);

    std::vector<std::string> options;
    int value = 0;  // written directly by scene data (no notification)
    Ref<Text> captionText;
    EventList<int> onValueChanged;

    void setValue(int v);
    void setValueWithoutNotify(int v);
    void refreshShownValue();
    void show();
    void hide();
    bool isExpanded() const { return static_cast<bool>(list_); }

    bool handlesPointer(EventTriggerType type) const override;
    void onPointer(EventTriggerType type, PointerEventData& data) override;

protected:
    void start() override { refreshShownValue(); }
    void onDisable() override { hide(); }

private:
    Ref<GameObject> list_;
};

}  // namespace engine
