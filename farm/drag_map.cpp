#include "farm/drag_map.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Screen.h"
#include "engine/input/Input.h"
#include "farm/map_managerV2.h"
#include "state/earth_sql.h"

void drag_map::start() {
    engine::GameObject* strip = map_club.get();
    if (!strip) return;
    club_o = strip->transform()->localPosition();
    const float dis = managerV2 ? managerV2->Dis : 6.5f;
    const float span = static_cast<float>(strip->transform()->childCount() - 2) * dis;
    club_max = {club_o.x - span, club_o.y, 0};
    engine::Transform* parent = transform()->parent();
    engine::Transform* close = parent ? parent->find("close_but (1)") : nullptr;
    const float ratio = earth_sql::Aspectratio;
    if (ratio > 1.9f && ratio < 2.1f) {
        if (close) close->setLocalPosition({5.903f, 8.266602f, 0});
    } else if (ratio > 2.1f) {
        if (close) close->setLocalPosition({5.503f, 8.266602f, 0});
        club_o.x += 1;
    }
    if (close && parent) keepOnScreen(*close, *parent);
}

void drag_map::keepOnScreen(engine::Transform& close, engine::Transform& panel) {
    // The canvas follows the screen's height, so a tall screen shows less of the panel's width:
    // the close control comes in as far as it takes to stay whole on the screen.
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&close);
    engine::Affine2 toScreen;
    if (!rect || !engine::DrawList::localToScreen(panel, toScreen) || toScreen.a <= 0) return;
    const float halfScreen = static_cast<float>(engine::Screen::width()) / 2 / toScreen.a;
    const float right = halfScreen - rect->rect().width * close.localScale().x / 2 - kCloseMargin;
    engine::Vector3 p = close.localPosition();
    if (p.x > right) {
        p.x = right;
        close.setLocalPosition(p);
    }
}

void drag_map::drag(engine::Transform& strip) {
    // One finger, or the mouse (the window reports its left button as touch 0), carries the
    // strip along at its own pace, so a card stays under the finger that drags it.
    if (engine::Input::touchCount() != 1) return;
    const engine::Touch touch = engine::Input::getTouch(0);
    if (touch.phase != engine::TouchPhase::Moved) return;
    engine::Transform* panel = strip.parent();
    engine::Affine2 toScreen;
    if (!panel || !engine::DrawList::localToScreen(*panel, toScreen) || toScreen.a == 0) return;
    engine::Vector3 p = strip.localPosition();
    p.x += touch.deltaPosition.x / toScreen.a;
    strip.setLocalPosition(p);
}

void drag_map::update() {
    engine::GameObject* strip = map_club.get();
    if (!strip) return;
    engine::Transform& t = *strip->transform();
    if (can_move) {
        drag(t);
        engine::Vector3 p = t.localPosition();
        if (p.x > club_o.x)
            p.x += (club_o.x - p.x) * 0.1f;
        else if (p.x < club_max.x)
            p.x += (club_max.x - p.x) * 0.1f;
        t.setLocalPosition(p);
        return;
    }
    engine::Vector3 p = t.localPosition();
    p.x += (club_o.x - p.x) * 0.1f;
    t.setLocalPosition(p);
}

void drag_map::bind(engine::TypeBuilder<drag_map>& type) {
    type.field("map_club", &drag_map::map_club)
        .field("club_o", &drag_map::club_o)
        .field("club_max", &drag_map::club_max)
        .field("can_move", &drag_map::can_move)
        .field("managerV2", &drag_map::managerV2);
}
