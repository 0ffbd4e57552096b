#pragma once
// LvUpMessage (on the star message panel "ui/LvUpMessage"): the star just earned, copper,
// silver or gold by the creature's level, with its text; the panel's button squeezes in and
// its close button lets the panel remove itself.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SpriteRenderer;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

class LvUpMessage : public engine::Component {
public:
    static void bind(engine::TypeBuilder<LvUpMessage>& type);

    // The star picture and the message for a creature level (counted from 0).
    static std::string sprite(std::int32_t level);
    static std::string message(std::int32_t level);

    engine::Ref<engine::SpriteRenderer> Star;
    engine::Ref<engine::Text> text;

    void CloseBut();

protected:
    void awake() override;

private:
    engine::Routine squeezeIn();
};
