/*
 * Builds the mailbox's rows once from the two mail lists in `earth_sql`, then polls input and the
 * opened mail each frame. `start` records the resting height before the rows are built, because
 * the upper scroll limit is worked out from it. From then on `update` moves `MoveTarget` by drag
 * or springs it back between `inti_y` and `Max_y`, and matches the dimming background to the
 * static `InsMail`. The rows are a snapshot: mail added to the lists later does not appear in a
 * panel that is already built.
 */
#include "social/UI_Mail.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/services/Services.h"
#include "social/MailInfo.h"
#include "social/MailRecords.h"
#include "state/earth_sql.h"
#include "ui/TitleCheck.h"

engine::Ref<engine::GameObject> UI_Mail::InsMail;

namespace {

// Decides which input drives a drag: finger movement on Android and iPhone, the mouse axis on
// other platforms.
bool phone() {
    const auto kind = platform::Services::current().device.platformKind();
    return kind == platform::PlatformKind::Android || kind == platform::PlatformKind::IPhone;
}

}  // namespace

std::vector<UI_Mail::Obj_datatime> UI_Mail::ordered() {
    std::vector<Obj_datatime> entries;
    for (const Sys_Mail& m : earth_sql::pubSysMail) entries.push_back({m.SysMailMain.add_time, m});
    for (const Mbr_Mail& m : earth_sql::pubMemberMail) entries.push_back({m.MbrMailMain.add_time, m});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Obj_datatime& a, const Obj_datatime& b) { return a.Time > b.Time; });
    return entries;
}

void UI_Mail::start() {
    if (engine::GameObject* target = MoveTarget.get()) inti_y = target->transform()->localPosition().y;
    InitMailSetting();
    MaskPosSet();
}

void UI_Mail::InitMailSetting() {
    // This method is also bound by name, so the flag keeps a second call from adding a second set
    // of rows.
    if (built_) return;
    built_ = true;
    engine::GameObject* templ = O_Mail.get();
    engine::GameObject* list = MailList.get();
    const std::vector<Obj_datatime> entries = ordered();
    if (templ && list) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            engine::GameObject* row = engine::instantiate(*templ, list->transform());
            if (!row) continue;
            // `MialDis` is negative, so rows run downward: with -86, index 2 sits at y = -172. The
            // position follows the index, so a row that could not be made leaves a gap.
            row->transform()->setLocalPosition({0, MialDis * static_cast<float>(i), 0});
            row->setActive(true);
            if (auto* info = row->getComponent<MailInfo>()) info->setMail(this, entries[i].Obj);
        }
    }
    if (engine::GameObject* empty = Notext.get()) empty->setActive(!list || list->transform()->childCount() == 0);
    const std::size_t n = entries.size();
    // Scrolling up raises the target, so the limit lies above the start: three mails at -86 give
    // `inti_y` + 172, which brings the last row to where the first one began. With none or one,
    // both limits are equal and the list returns to its start.
    Max_y = n >= 2 ? inti_y - MialDis * static_cast<float>(n - 1) : inti_y;
}

void UI_Mail::MaskPosSet() {
    engine::GameObject* title = Title.get();
    auto* check = title ? title->getComponent<TitleCheck>() : nullptr;
    engine::GameObject* list = MailList.get();
    if (!check || !check->UseLongSize || !list || !list->transform()->parent()) return;
    engine::Transform* holder = list->transform()->parent();
    engine::Vector3 p = holder->localPosition();
    // The shift is relative, so each call lowers the list's parent by another 20; `start` makes
    // the one call.
    p.y -= 20;
    holder->setLocalPosition(p);
}

void UI_Mail::update() {
    MailMovePro();
    CheMailOpen();
}

void UI_Mail::MailMovePro() {
    if (engine::Input::getMouseButtonDown(0) ||
        (engine::Input::touchCount() > 0 && engine::Input::getTouch(0).phase == engine::TouchPhase::Began))
        Intouch = true;
    // Release is tested after press, so a frame that reports both ends with `Intouch` false.
    if (engine::Input::getMouseButtonUp(0) ||
        (engine::Input::touchCount() > 0 && engine::Input::getTouch(0).phase == engine::TouchPhase::Ended))
        Intouch = false;
    engine::GameObject* target = MoveTarget.get();
    if (!target) return;
    engine::Transform* t = target->transform();
    engine::Vector3 p = t->localPosition();
    if (Intouch) {
        if (phone()) {
            // With two or more fingers down the list neither moves nor springs back.
            if (engine::Input::touchCount() != 1) return;
            p.y += engine::Input::getTouch(0).deltaPosition.y * earth_sql::TouchSpeed;
        } else {
            p.y += engine::Input::getAxis("Mouse Y");
        }
        t->setLocalPosition(p);
        return;
    }
    // Each frame covers 0.3 of the remaining way: 100 beyond the limit becomes 70, then 49. The
    // target vector has x and z of 0, so those are drawn to 0 as well. There is no time factor, so
    // the speed follows the frame rate.
    if (p.y > Max_y) p = p + (engine::Vector3{0, Max_y, 0} - p) * kSpring;
    if (p.y < inti_y) p = p + (engine::Vector3{0, inti_y, 0} - p) * kSpring;
    t->setLocalPosition(p);
}

void UI_Mail::CheMailOpen() {
    // Asked every frame, so the dimming also ends when the opened mail is destroyed by other code.
    if (engine::Image* background = InMail_Backgroud.get()) background->setEnabled(InsMail.get() != nullptr);
}

void UI_Mail::CloseBut() { engine::destroy(gameObject()); }

void UI_Mail::bind(engine::TypeBuilder<UI_Mail>& type) {
    type.field("O_Mail", &UI_Mail::O_Mail)
        .field("O_InMail", &UI_Mail::O_InMail)
        .field("MialDis", &UI_Mail::MialDis)
        .field("MailList", &UI_Mail::MailList)
        .field("MoveTarget", &UI_Mail::MoveTarget)
        .field("Notext", &UI_Mail::Notext)
        .field("InMail_Backgroud", &UI_Mail::InMail_Backgroud)
        .field("Title", &UI_Mail::Title)
        .field("Intouch", &UI_Mail::Intouch)
        .field("inti_y", &UI_Mail::inti_y)
        .field("Max_y", &UI_Mail::Max_y)
        .method("CloseBut", &UI_Mail::CloseBut)
        .method("InitMailSetting", &UI_Mail::InitMailSetting);
}
