#pragma once
// music_drag (a music item of the stage's item strip or the prop bag): while the finger is
// down a copy of the item follows it, and its button opens the music panel "ui/music_info"
// unless the creature is out.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

class music_drag : public engine::Component {
public:
    static void bind(engine::TypeBuilder<music_drag>& type);

    // Distance along the pointer's ray at which the copy is held.
    float size = 0;
    // The item sits outside the prop bag: its copy also loses its third and fourth children.
    bool OnOutsideUI = false;
    engine::Ref<engine::GameObject> block_massk_can;
    // The copy while a drag is in progress.
    engine::Ref<engine::GameObject> colon;

    void musicDown();
    void musicUp();
    void CallMusicInfo();

protected:
    void start() override;
    void update() override;
};
