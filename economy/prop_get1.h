#pragma once
// prop_get1: the pumpkin event's prize pop-up. Its take button sends the prize flying to the
// creature once and closes the pop-up a second later.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SpriteRenderer;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

class prop_get1 : public engine::Component {
public:
    static void bind(engine::TypeBuilder<prop_get1>& type);

    engine::Ref<engine::SpriteRenderer> Prop_Sprite;
    engine::Ref<engine::Text> Prop_Name;
    engine::Ref<engine::Text> Prop_Desc;
    engine::Ref<engine::GameObject> PropForELf;  // the template that flies to the creature
    bool ok = false;

    void GetButton();
    void DesObj();

private:
    engine::Routine closing();
};
