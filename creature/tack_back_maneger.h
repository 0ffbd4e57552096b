#pragma once
// tack_back_maneger (on the take-back card "ui/tack_back"): the card shows an item the creature
// brought back; its button sends the item's picture flying to the creature and closes the card,
// once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SpriteRenderer;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

class tack_back_maneger : public engine::Component {
public:
    static void bind(engine::TypeBuilder<tack_back_maneger>& type);

    engine::Ref<engine::Text> name, desc, Title;
    engine::Ref<engine::SpriteRenderer> prop_sprr;
    bool ok = false;

    void take_button();

private:
    engine::Routine closeCard();
};
