#pragma once
// UI_size_Pro: the farm heads-up display's fit to tall screens (on "main_canvas" of every farm
// map scene), and the status bar, long on notched models.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

class UI_size_Pro : public engine::Component {
public:
    static void bind(engine::TypeBuilder<UI_size_Pro>& type);

    float Aspectratio = 0;
    engine::Ref<engine::GameObject> seedClub;
    engine::Ref<engine::GameObject> ui_prop;
    engine::Ref<engine::GameObject> ui_seed;
    engine::Ref<engine::GameObject> option_new;
    std::string UI_Status_Short;
    std::string UI_Status_Long;

    void UI_Status();
    void AutoScreenSet();

protected:
    void start() override;
};
