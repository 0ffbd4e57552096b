#pragma once
// ColdTimeText: the countdown of the creature's order cool-down on the stage: the minutes in
// a colour that warms as the end nears, and the time left as minutes and seconds. An ended
// or unset cool-down shows nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/draw/Color.h"
#include "model/DateTime.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

class ColdTimeText : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ColdTimeText>& type);

    engine::Ref<engine::Text> MoodText;
    DateTime ColdTime;
    engine::Ref<engine::Text> MinText;
    engine::Color blue, green, orange;
    engine::Ref<engine::Text> TimeText;

protected:
    void awake() override;
    void update() override;
};
