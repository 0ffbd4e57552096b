#pragma once
// sub_ui_nitian_manager: one page of the plot pager (named by its plot number): the crop's
// picture and name, the fruit with its losses and the expected yield, the seed's lengths and
// the live countdown.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "model/DateTime.h"
#include "model/QelShare.h"

namespace engine {
template <class T> class TypeBuilder;
}

class sub_ui_nitian_manager : public engine::Component {
public:
    static void bind(engine::TypeBuilder<sub_ui_nitian_manager>& type);

    engine::Ref<engine::Text> plane;
    engine::Ref<engine::Text> bug_loss;
    engine::Ref<engine::Text> weather;
    engine::Ref<engine::Text> wither;
    engine::Ref<engine::Text> total;
    engine::Ref<engine::Text> time;
    engine::Ref<engine::Text> crop_name;
    engine::Ref<engine::Text> all_time;
    std::int32_t grow = 0;
    std::int32_t harvest = 0;
    std::int32_t wither_L = 0;
    engine::Ref<engine::SpriteRenderer> earth;
    engine::Ref<engine::SpriteRenderer> crop;
    // The plot object "earth_" + the page's name.
    engine::Ref<engine::GameObject> info;
    DateTime end_time = QelShare::DefaultTime;

    // A loss as the page shows it: "0", or "-" and the number.
    static std::string lossText(std::int32_t loss);

protected:
    void start() override;
    void update() override;
};
