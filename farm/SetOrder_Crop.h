#pragma once
// SetOrder_Crop (on a crop sprite under a plot): draws the crops of the back plots behind
// those of the front plots, by the plot number, the last character of the parent's name.
#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class SetOrder_Crop : public engine::Component {
public:
    static void bind(engine::TypeBuilder<SetOrder_Crop>& type);

    std::string GetInt;

    // The sorting order of a crop on that plot number ('1' … '9'); 0 for any other.
    static int orderOf(char plot);

protected:
    void start() override;
};
