#pragma once
// use_prop_button (on a bag prop button): a tap looks the button's tool up in the catalogue and
// does nothing more; using the prop is the button's use_prop.
#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine

class use_prop_button : public engine::Component {
public:
    static void bind(engine::TypeBuilder<use_prop_button>& type);

    std::string gu;  // the tool's GUID text

    void button_in_touch();
    // The last tap found `gu` among the catalogue's tools.
    bool inCatalogue() const { return inCatalogue_; }

private:
    bool inCatalogue_ = false;
};
