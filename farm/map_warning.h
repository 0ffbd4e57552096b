#pragma once
// map_warning: the pest warning on a card of the older region-map panel. Half a second after it
// starts it takes the pending event of its card's place; its control deletes that event and
// takes the card's farm into the pest battle.
#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class map_warning : public engine::Component {
public:
    static void bind(engine::TypeBuilder<map_warning>& type);

    std::string event_guid;

    void delet_event();

protected:
    void start() override;
    void update() override;

private:
    engine::GameObject* card() const;
    float ready_ = 0;
};
