#pragma once
// AddXinXinICon (the temple's incense icon on map "cwh_2"; it removes itself on any other map):
// the player drags a stick of incense from it into the censer, which lights the next unlit
// stick of "XinXinClub" for an hour and saves the burn times.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

class AddXinXinICon : public engine::Component {
public:
    static void bind(engine::TypeBuilder<AddXinXinICon>& type);

    static constexpr const char* kMap = "cwh_2";
    static constexpr const char* kDropEvent = "點擊插香";

    static std::vector<engine::Ref<engine::GameObject>> AllXinXin;
    engine::Ref<engine::GameObject> Xin;
    float DisOfXinlu = 0.5f;
    std::string AddSound;
    std::string KiKonKing;
    float ScaleOfXinxin = 5;
    engine::Ref<engine::GameObject> ColonXin;

    void InitXinXin();
    void StopMoveCamera();
    void MoveXin();
    void GoMoveCamera();
    void AddXinXinInXinLu();
    void ADDXinXinSound();
    void ADDXinXinKiKonKin();
    void ResetXinXin();
    static void resetStatics();

protected:
    void start() override;
    void update() override;

private:
    engine::Routine dropIn(engine::Ref<engine::GameObject> stick, float fromY, float toY);
};
