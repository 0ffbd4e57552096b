#pragma once
// option_ui: the older option menu, opened and closed by its animator's "go" trigger, with a
// touch-blocking box behind it while open and its opening and closing sounds.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
class Animator;
}  // namespace engine

class option_ui : public engine::Component {
public:
    static void bind(engine::TypeBuilder<option_ui>& type);

    engine::Ref<engine::Animator> ani;
    engine::Ref<engine::GameObject> ui_block_mid;
    bool sound_c = false;
    std::string open;
    std::string close;

    void ani_go();
    void small();
    void big();
};
