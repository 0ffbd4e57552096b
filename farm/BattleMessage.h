#pragma once
// BattleMessage: the battle report of the farm on screen ("ui/BattleMessage", named
// "BattlMessage" by its creator): how many raids were won and lost while the player was away
// and the hit points they cost. Confirming it pays the prizes of the won fights, deletes the
// reported raids and opens the page panel with one page per fight.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "model/Member_Farm_Event.h"

namespace engine {
template <class T> class TypeBuilder;
}
struct Sys_Tool;

class BattleMessage : public engine::Component {
public:
    static void bind(engine::TypeBuilder<BattleMessage>& type);

    static constexpr std::int32_t kPrizeSource = 6;
    // Seconds between the icons of one fight's prizes.
    static constexpr double kIconStep = 0.2;

    std::vector<Member_Farm_Event> BattleInfo;
    engine::Ref<engine::Text> GetText;
    std::int32_t SussCount = 0;
    std::int32_t FailCount = 0;
    std::int32_t ReduceHp = 0;

    // Confirm: prizes drawn, shown and given, the raids deleted, the page panel opened.
    void ButtonClickV2();
    // The plain confirm: one or two prizes per won fight, given without icons or pages.
    void ButtonClick();

    static std::string reportText(std::int32_t wins, std::int32_t losses, std::int32_t hp);
    // The prize pool of the reports: props with a "6" in their draw index, in table order.
    static std::vector<const Sys_Tool*> candidates(const std::vector<Sys_Tool>& tools);
    // "(" and ")" as their full-width forms.
    static std::string fullWidth(std::string name);
    // The picture code of a prop: its code cut to its first two "_" parts.
    static std::string pictureCode(const std::string& code);

protected:
    void start() override;

private:
    // Draws one prize (null without candidates) and adds it to the player's stock.
    const Sys_Tool* givePrize(const std::vector<const Sys_Tool*>& pool);
    void deleteReported();
    engine::Routine showPrize(std::string pictureCode, double delay);
    bool confirmed_ = false;
};
