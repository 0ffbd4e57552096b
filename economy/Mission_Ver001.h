#pragma once
// Mission_Ver001 (on "ui/Mission_Ver001", opened once a day from the gift catalogue): one page
// per gift of the exchange listing the fruit to collect and the gold it costs. Pages turn by a
// swipe longer than ChangeDis or by the arrows, within the first and the last page; a tick box
// keeps the panel from showing again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Toggle;
template <class T> class TypeBuilder;
}  // namespace engine

class Mission_Ver001 : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Mission_Ver001>& type);

    float Spacing = 500;
    engine::Ref<engine::GameObject> MessionList;
    engine::Ref<engine::GameObject> GiftPos;
    float min_x = 0;
    float Target_X = 0;
    float ChangeDis = 100;
    bool Intouch = false;
    float dis = 0;
    engine::Ref<engine::Toggle> toggle;
    static engine::Ref<engine::GameObject> Object;
    engine::Vector3 downPos;

    void InsUi();
    void GetTouchDown();
    void GetDrag();
    void GetTouchUp();
    void GetTouchBut(int i);
    void setTargetPos() { Target_X = 0; }
    void IkonwBut();
    void ShowNextTime();

protected:
    void start() override;
    void update() override;

private:
    engine::GameObject* pages() const;
};
