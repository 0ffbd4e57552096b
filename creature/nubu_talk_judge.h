#pragma once
// nubu_talk_judge (the creature's talk text outside the bubble): 0.2 s after it is created
// it decides once whether the text shows: only while the creature is at home (the stage's
// outing tag hidden) and alive.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

class nubu_talk_judge : public engine::Component {
public:
    static void bind(engine::TypeBuilder<nubu_talk_judge>& type);

    engine::Ref<engine::Text> text;
    // The stage's creature sprite, kept here by the stage.
    engine::Ref<engine::SpriteRenderer> sprr;
    engine::Ref<engine::GameObject> OutTag;

protected:
    void start() override;

private:
    engine::Routine CheckText();
};
