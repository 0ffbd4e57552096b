#pragma once
// PlayerExe: the player's level curve, read across the game for the player's level, and the
// component that shows the level and the percentage into it on a status bar or card.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PlayerExePort;
namespace engine {
class Image;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

class PlayerExe : public engine::Component {
public:
    static void bind(engine::TypeBuilder<PlayerExe>& type);

    // The highest level ever reported; the walk counts on past it so the progress belongs to
    // the true level.
    static constexpr std::int32_t kMaxShownLevel = 60;

    // Experience needed to complete `LV`; 0 below 1 and from 100 on (the curve's end).
    static std::int32_t ExeJudge(std::int32_t LV);
    // The level of the current member's experience (1 to 60).
    static std::int32_t Player_Exe();
    // The level of a given experience (1 to 60), e.g. another player's.
    static std::int32_t Player_Exe(std::int32_t Exe);
    // The level of the current member's experience, the experience gathered inside the true
    // level and what that level needs (0 once the curve has ended).
    static std::int32_t Player_Exe(std::int32_t& ReExe, std::int32_t& getNextExe);
    // The same walk over a given experience.
    static std::int32_t walk(std::int32_t exe, std::int32_t& ReExe, std::int32_t& getNextExe);
    // "45%": the whole percentage into the level; "100%" once the curve has ended.
    static std::string percentText(std::int32_t ReExe, std::int32_t getNextExe);

    // The level as the shell asks for it.
    static PlayerExePort& port();

    engine::Ref<engine::Text> ExeText;
    engine::Ref<engine::Text> LvText;
    engine::Ref<engine::Image> ExeImg;
    std::int32_t Exe = 0;
    std::int32_t Lv = 0;

protected:
    void awake() override;
    void update() override;

private:
    void refresh();
};
