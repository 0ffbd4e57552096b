#pragma once
// BattleSituation: the battle page panel ("ui/BattleSituation") opened by the confirmed battle
// report: one page per reported fight with its prizes and the fruit it cost, on a strip that a
// sideways drag turns page by page. Closing it brings up the bird notice when birds also drove
// pests off.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "farm/SaveBattleProp.h"

namespace engine {
template <class T> class TypeBuilder;
}

class BattleSituation : public engine::Component {
public:
    static void bind(engine::TypeBuilder<BattleSituation>& type);

    // Share of the remaining way the strip springs back each frame.
    static constexpr float kSpring = 0.3f;

    std::vector<SaveBattleProp> props;
    // The page resource.
    std::string SubUI;
    // The strip the pages sit on ("Canvas/Mask/Pos").
    engine::Ref<engine::GameObject> Pos;
    float Dis = 122.8f;
    float ChangeDis = 20;
    engine::Vector3 NowPos;
    std::int32_t NowNumber = 0;
    bool touch = false;
    float D_X = 0;
    float U_X = 0;

    void propUIDown();
    void PropUIDrag();
    void propUIUp();
    void CloseUI();

    // "獲得道具：\n" and a line per prize: the name, " X " and how often it was drawn.
    static std::string prizeText(const std::vector<std::string>& names);
    // The fruit a fight cost; empty when none was lost in a won fight.
    static std::string fruitText(const Member_Farm_Event& raid);

protected:
    void start() override;
    void update() override;

private:
    void propUISetPos();
    std::int32_t pages_ = 0;
};
