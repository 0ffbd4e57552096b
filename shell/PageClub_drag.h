#pragma once
// PageClub_drag: a strip of pages the player swipes through, or pages with the two arrows.
// Its pages stand `dis` apart; a swipe longer than `ChangeDis` turns one page, a shorter one
// springs back; the strip eases toward its target page while it is not held.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

class lerp_move_ani_public;
namespace engine {
template <class T> class TypeBuilder;
}

class PageClub_drag : public engine::Component {
public:
    static void bind(engine::TypeBuilder<PageClub_drag>& type);

    float dis = 340;
    float ChangeDis = 50;
    float Target_X = 0;
    float min_x = -680;
    engine::Ref<engine::GameObject> arrow1;
    engine::Ref<engine::GameObject> arrow2;
    engine::Ref<lerp_move_ani_public> lerp_;
    engine::Ref<engine::GameObject> pageClub;
    std::int32_t PageCount = 0;
    float ListPos = 1;
    std::vector<engine::Ref<engine::GameObject>> Pages;
    engine::Vector3 downPos;
    bool Intouch = false;

    void GetTouchDown();
    void GetTouchUp();
    void GetDrag();
    // 0 the previous page, 1 the next.
    void GetTouchBut(std::int32_t i);
    // Back to the first page.
    void setTargetPos();

protected:
    void start() override;
    void update() override;

private:
    void nextPage();
    void previousPage();
};
