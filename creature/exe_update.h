#pragma once
// exe_update: the creature's level bar (level and percentage into it), refreshed whenever the
// creature's experience changes.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

class exe_update : public engine::Component {
public:
    static void bind(engine::TypeBuilder<exe_update>& type);

    // "46%": the share of the level's need gathered, to the nearest whole number (halves
    // away from zero); "100%" once the curve has ended and the level needs nothing more.
    static std::string percentText(std::int32_t rest, std::int32_t next);
    // The fill of a bar for the same share (1 at the curve's end).
    static float share(std::int32_t rest, std::int32_t next);

    float lv = 0;
    engine::Ref<engine::Text> lv_t;
    engine::Ref<engine::Text> exe_text;
    std::int32_t Allexe = 0;

protected:
    void awake() override;
    void update() override;

private:
    void refresh();
};
