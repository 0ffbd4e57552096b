#pragma once
// finish_manager: the victory menu ("finish_manager"): draws the battle's prizes, shows them as
// rows grouped by prop, and pays them (beans into the member record, props into the stocks).
// A row ("obj/battle_get") shows its name and count on its first child (a text) and the prize's
// picture on its second (an interface image: the menu is on the screen canvas).
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class finish_manager : public engine::Component {
public:
    static void bind(engine::TypeBuilder<finish_manager>& type);

    static constexpr const char* kBeans = "coin";
    static constexpr int kBeansLow = 499, kBeansHigh = 1500;
    // Rows stand this far apart on "finish_Canvas".
    static constexpr float kRowStep = 8;

    // The prize codes as grouped for display, and as drawn.
    std::vector<std::string> prop;
    std::vector<std::string> prop_;

    void finish_prop_get();
    // The picture of a prize: variants share their base prop's ("prop_7_48" → "prop_7").
    static std::string pictureCode(const std::string& code);

protected:
    void start() override;
};
