/*
 * Lays the strip's child pages out in a row at start, then moves the whole strip instead of single
 * pages. Target_X is the shared goal: 0 shows the first page, and each further page lies `dis`
 * more to the left, down to min_x. Swipes and arrows change that goal, and update eases the strip
 * toward it. Intouch suspends the easing so that it does not fight the drag.
 */
#include "shell/PageClub_drag.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "ui/PointerDrag.h"
#include "ui/lerp_move_ani_public.h"

namespace {

// Share of the remaining distance covered per update: from 0 toward -340 the strip goes to -102,
// then to -173.4.
constexpr float kEase = 0.3f;

}  // namespace

void PageClub_drag::start() {
    lerp_ = gameObject()->getComponent<lerp_move_ani_public>();
    engine::GameObject* strip = pageClub.get();
    if (!strip) return;
    engine::Transform* t = strip->transform();
    PageCount = t->childCount();
    Pages.clear();
    for (int i = 0; i < PageCount; ++i) {
        engine::Transform* page = t->child(i);
        page->setLocalPosition({dis * static_cast<float>(i), 0, 0});
        Pages.emplace_back(page->gameObject());
    }
    // The strip position that shows the last page: three pages at 340 give -680.
    min_x = -dis * static_cast<float>(PageCount - 1);
}

void PageClub_drag::update() {
    engine::GameObject* strip = pageClub.get();
    if (!strip) return;
    if (lerp_move_ani_public* window = lerp_.get(); window && strip->activeSelf() != window->go_move)
        strip->setActive(window->go_move);
    engine::Transform* t = strip->transform();
    if (!Intouch) {
        engine::Vector3 p = t->localPosition();
        // Past either end, the end itself is the goal: a strip dragged to 60 heads for 0 and
        // reaches 42 on the next update.
        const float target = p.x > 0 ? 0 : p.x < min_x ? min_x : Target_X;
        p.x += (target - p.x) * kEase;
        p.y += (0 - p.y) * kEase;
        p.z += (0 - p.z) * kEase;
        t->setLocalPosition(p);
    }
    // The arrows follow the goal, not the moving strip, so they change as soon as a page is
    // turned.
    if (engine::GameObject* next = arrow2.get()) next->setActive(Target_X > min_x);
    if (engine::GameObject* previous = arrow1.get()) previous->setActive(Target_X < 0);
    const float scale = t->localScale().x;
    if (scale != ListPos) {
        ListPos = scale;
        dis *= scale;
        min_x *= scale;
    }
}

void PageClub_drag::GetTouchDown() {
    Intouch = true;
    if (engine::GameObject* strip = pageClub.get()) downPos = strip->transform()->localPosition();
}

void PageClub_drag::GetDrag() { ui::dragSideways(pageClub.get()); }

void PageClub_drag::GetTouchUp() {
    Intouch = false;
    engine::GameObject* strip = pageClub.get();
    if (!strip) return;
    // Measured from the press position: a drag from -340 to -280 gives 60, more than 50, and turns
    // back a page. A smaller move leaves Target_X alone, so the easing undoes it.
    const float d = strip->transform()->localPosition().x - downPos.x;
    if (d > ChangeDis)
        previousPage();
    else if (d < -ChangeDis)
        nextPage();
}

void PageClub_drag::GetTouchBut(std::int32_t i) {
    if (i == 1) nextPage();
    if (i == 0) previousPage();
}

void PageClub_drag::setTargetPos() { Target_X = 0; }

// Goals are negative, so max stops at the last page: from -680 a further step to -1020 stays at
// -680.
void PageClub_drag::nextPage() { Target_X = std::max(Target_X - dis, min_x); }

void PageClub_drag::previousPage() { Target_X = std::min(Target_X + dis, 0.0f); }

void PageClub_drag::bind(engine::TypeBuilder<PageClub_drag>& type) {
    type.field("dis", &PageClub_drag::dis)
        .field("ChangeDis", &PageClub_drag::ChangeDis)
        .field("Target_X", &PageClub_drag::Target_X)
        .field("min_x", &PageClub_drag::min_x)
        .field("arrow1", &PageClub_drag::arrow1)
        .field("arrow2", &PageClub_drag::arrow2)
        .field("lerp_", &PageClub_drag::lerp_)
        .field("pageClub", &PageClub_drag::pageClub)
        .field("PageCount", &PageClub_drag::PageCount)
        .field("ListPos", &PageClub_drag::ListPos)
        .field("Pages", &PageClub_drag::Pages)
        .field("downPos", &PageClub_drag::downPos)
        .field("Intouch", &PageClub_drag::Intouch)
        .method("GetTouchDown", &PageClub_drag::GetTouchDown)
        .method("GetTouchUp", &PageClub_drag::GetTouchUp)
        .method("GetDrag", &PageClub_drag::GetDrag)
        .method("GetTouchBut", &PageClub_drag::GetTouchBut)
        .method("setTargetPos", &PageClub_drag::setTargetPos);
}
