/*
 * Lays the reported fights out as a row of pages on one strip and turns them by dragging. start()
 * creates the pages from props, which must be filled by then. A drag runs through propUIDown(),
 * PropUIDrag() and propUIUp(): the first notes the start, the second moves the strip, the third
 * picks the page and its target NowPos. While touch is false, update() eases the strip towards
 * that target.
 */
#include "farm/BattleSituation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "farm/BattlePanel.h"
#include "farm/LoadInti.h"
#include "farm/SubBattleSituation.h"
#include "platform/services/Services.h"
#include "state/earth_sql.h"
#include "ui/Easing.h"

void BattleSituation::bind(engine::TypeBuilder<BattleSituation>& type) {
    type.field("SubUI", &BattleSituation::SubUI)
        .field("Pos", &BattleSituation::Pos)
        .field("Dis", &BattleSituation::Dis)
        .field("ChangeDis", &BattleSituation::ChangeDis)
        .method("propUIDown", &BattleSituation::propUIDown)
        .method("PropUIDrag", &BattleSituation::PropUIDrag)
        .method("propUIUp", &BattleSituation::propUIUp)
        .method("CloseUI", &BattleSituation::CloseUI);
}

std::string BattleSituation::prizeText(const std::vector<std::string>& names) {
    std::string text = "獲得道具：\n";
    std::vector<std::string> listed;
    // Names are listed at their first appearance with their total count: A, B, A gives "A X 2" and
    // then "B X 1".
    for (const std::string& name : names) {
        if (std::find(listed.begin(), listed.end(), name) != listed.end()) continue;
        listed.push_back(name);
        text += name + " X " + std::to_string(std::count(names.begin(), names.end(), name)) + "\n";
    }
    return text;
}

std::string BattleSituation::fruitText(const Member_Farm_Event& raid) {
    // Lost fruit is reported whatever the result; the text for an escaped pest needs result 0 and
    // no loss.
    if (raid.mfe_reduce_fruit > 0)
        return "失去水果：\n" + raid.mfe_fruit_name + " X " + std::to_string(raid.mfe_reduce_fruit);
    if (raid.mfe_result == 0) return "蟲怪逃跑成功了\n但沒有失去水果";
    return {};
}

void BattleSituation::start() {
    engine::GameObject* strip = Pos.get();
    auto page = engine::Resources::load<engine::Prefab>(SubUI);
    // Without the strip or the page resource pages_ stays 0, and propUIUp() then never leaves page
    // 0.
    if (strip && page) {
        for (std::size_t i = 0; i < props.size(); ++i) {
            engine::GameObject* made = engine::instantiate(*page, strip->transform());
            // Pages stand Dis apart: with 122.8 they are at x 0, 122.8, 245.6 and so on.
            made->transform()->setLocalPosition({Dis * static_cast<float>(i), 0, 0});
            // Counted before the text check, so a page without SubBattleSituation can still be
            // reached by dragging.
            ++pages_;
            auto* texts = made->getComponent<SubBattleSituation>();
            if (!texts) continue;
            const Member_Farm_Event& raid = props[i]._Event;
            if (engine::Text* number = texts->NumBer.get()) number->text = "戰況 " + std::to_string(i + 1);
            // Pages of other results keep the prize text that the page resource came with.
            if (engine::Text* prizes = texts->GetProp.get(); prizes && raid.mfe_result == 1)
                prizes->text = prizeText(props[i].PropName);
            if (engine::Text* fruit = texts->ReduceFruit.get()) fruit->text = fruitText(raid);
        }
    }
    startRoutine(farm::FixButtonEffect(this));
}

void BattleSituation::update() { propUISetPos(); }

void BattleSituation::propUISetPos() {
    engine::GameObject* strip = Pos.get();
    // The spring rests during a drag, or it would pull the strip back against the finger.
    if (touch || !strip) return;
    engine::Transform* t = strip->transform();
    // Each frame covers 0.3 of the way left: from 0 to -122.8 the first step ends at -36.84.
    t->setLocalPosition(ui::easeToward(t->localPosition(), NowPos, kSpring));
}

void BattleSituation::propUIDown() {
    touch = true;
    if (engine::GameObject* strip = Pos.get()) D_X = strip->transform()->localPosition().x;
}

void BattleSituation::PropUIDrag() {
    engine::GameObject* strip = Pos.get();
    if (!strip) return;
    float dx = 0;
    if (platform::Services::current().device.platformKind() != platform::PlatformKind::Desktop) {
        // Only a single finger drags; with two or more the strip stays where it is.
        if (engine::Input::touchCount() != 1) return;
        dx = engine::Input::getTouch(0).deltaPosition.x * earth_sql::TouchSpeed;
    } else {
        // The axis is a tenth of the pixels moved.
        dx = engine::Input::getAxis("Mouse X") * 10;
    }
    engine::Transform* t = strip->transform();
    engine::Vector3 at = t->localPosition();
    at.x += dx;
    t->setLocalPosition(at);
}

void BattleSituation::propUIUp() {
    touch = false;
    if (engine::GameObject* strip = Pos.get()) U_X = strip->transform()->localPosition().x;
    // A drag turns one page at most, however long it is. From D_X 0 to U_X -30 the distance 30
    // exceeds 20 and the strip went left, so the next page is chosen; at the first and last page
    // the number stays in range.
    if (std::abs(U_X - D_X) > ChangeDis) {
        if (U_X < D_X && NowNumber < pages_ - 1)
            ++NowNumber;
        else if (U_X > D_X && NowNumber > 0)
            --NowNumber;
    }
    // The strip moves opposite to the page number: page 2 needs x -245.6 to come into view. After
    // too short a drag this is the old target again, and the strip springs back.
    NowPos = {-Dis * static_cast<float>(NowNumber), 0, 0};
}

void BattleSituation::CloseUI() {
    farm::removePanel(*gameObject());
    if (!LoadInti::BirdCatch.empty()) earth_sql::InsUI("ui/BirdMessage");
}
