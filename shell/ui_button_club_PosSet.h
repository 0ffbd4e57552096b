#pragma once
// ui_button_club_PosSet: fits a sliding button group to long screens when it starts: larger
// and lower on an aspect ratio between 1.9 and 2.1, slightly larger and higher above 2.1.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class ui_button_club_PosSet : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ui_button_club_PosSet>& type);

protected:
    void start() override;
};
