#pragma once
// Censer (the temple's censer on map "cwh_2"): its icons grow in while the camera is near, it
// smokes while a stick burns, a tap flies the camera to it, and once all three sticks burn the
// player may throw the two divination blocks (their fall is the blocks' own physics) or open the
// donation panel.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class ParticleSystem;
template <class T> class TypeBuilder;
}  // namespace engine

class Censer : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Censer>& type);

    static constexpr const char* kThrowEvent = "點擊擲筊";

    engine::Ref<engine::GameObject> _Camera;
    std::vector<engine::Ref<engine::GameObject>> ControSize;
    // The donation panel's resource path.
    std::string UI_GiveGodMoney = "ui/UI_GiveGodMoney";
    engine::Ref<engine::GameObject> Tip;
    std::vector<engine::Vector3> SizeSave;
    float SHowIConDis = 15;
    engine::Ref<engine::GameObject> banana1;
    engine::Ref<engine::GameObject> banana2;
    engine::Ref<engine::GameObject> NowBanana1;
    engine::Ref<engine::GameObject> NowBanana2;
    engine::Ref<engine::ParticleSystem> Smoke;
    engine::Vector3 MovePos;

    void ClickCenser();
    void ClickAskGod();
    void InsUI_GiveGodMoney();
    // Every stick of the censer burns.
    static bool allLit();

protected:
    void start() override;
    void update() override;

private:
    engine::Routine flyCamera(engine::Vector3 to);
    engine::Routine showTip();
    engine::GameObject* throwBlock(engine::GameObject* block);
};
