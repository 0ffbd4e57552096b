#pragma once
// new_option_effect: the farm screen's option menu on "new_option_manager". Its button folds
// four entries (the real-gift exchange, the shop, the settings, quitting the game) out of the
// menu's centre with two decorations, and hides the map, battle and creature buttons while
// it is open. The entries cannot be touched while they sit folded at the centre.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T> class TypeBuilder;
}

class new_option_effect : public engine::Component {
public:
    static void bind(engine::TypeBuilder<new_option_effect>& type);

    // Within this distance of the centre the entries count as folded.
    static constexpr float kFoldedDistance = 0.3f;

    bool release = false;
    engine::Ref<engine::GameObject> option_effect;
    engine::Ref<engine::GameObject> option_effect_2;
    engine::Vector3 o_size{1, 1, 1};
    float size = 1;
    float size_2 = 1;
    float speed = 0.3f;
    engine::Ref<engine::Text> option_shop;
    engine::Ref<engine::Text> option_gift;
    engine::Ref<engine::Text> option_system;
    engine::Ref<engine::Text> option_about;
    // The unfolded label positions: slots 0, 1, 2 and 4.
    std::vector<engine::Vector3> text_pos = std::vector<engine::Vector3>(5);
    engine::Ref<engine::Image> option_block;
    engine::Ref<engine::GameObject> map_button;
    engine::Ref<engine::GameObject> battle_button;
    engine::Ref<engine::GameObject> ButNubu;
    engine::Ref<engine::GameObject> ButNotian;

    void option_button();
    void release_pro();

protected:
    void start() override;
    void update() override;

private:
    // The four labels with their text_pos slots.
    struct Label {
        engine::Text* text;
        std::size_t slot;
    };
    std::vector<Label> labels() const;
};
