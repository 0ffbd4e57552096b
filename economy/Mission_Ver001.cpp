/*
 * Lays out one page per gift side by side and moves between them by swipe or button. InsUi()
 * builds the pages and sets the scroll limit; input then changes only Target_X, and update() eases
 * the strip towards it. Positions run from 0 for the first page down to min_x for the last, so
 * moving on means a smaller x. While Intouch is set, update() leaves the strip to the drag.
 */
#include "economy/Mission_Ver001.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "model/Sys_Seed.h"
#include "state/HubContext.h"
#include "state/LocalInfo.h"
#include "state/earth_sql.h"
#include "ui/go_die_in_3ss.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/PointerDrag.h"

// Set once InsUi() has run to its end and emptied by IkonwBut(), so it tells whether a built panel
// is still waiting to be dismissed.
engine::Ref<engine::GameObject> Mission_Ver001::Object;

namespace {

constexpr float kSpring = 0.3f;

// "#,0": digits grouped in threes.
std::string grouped(std::int32_t n) {
    // Widened to 64 bits first, because the lowest 32-bit value has no positive counterpart.
    std::string digits = std::to_string(n < 0 ? -static_cast<std::int64_t>(n) : n);
    // Working from the right keeps the remaining positions valid: 1234567 gets a comma at index 4,
    // then at index 1.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return n < 0 ? "-" + digits : digits;
}

// The second piece of a code split at every "_".
std::string secondPiece(const std::string& code) {
    // For example, A_B_C gives B, A_B also gives B, and a code without an underscore gives an
    // empty string.
    const std::size_t first = code.find('_');
    if (first == std::string::npos) return std::string();
    const std::size_t second = code.find('_', first + 1);
    return code.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

// A child or component the template lacks is skipped, so one template serves both fruit and coin
// lines.
void fill(engine::GameObject* line, const std::string& name, const std::string& count, const std::string& sprite) {
    auto set = [&](const char* child, const std::string& value) {
        if (engine::Transform* t = line->transform()->find(child))
            if (auto* text = t->gameObject()->getComponent<engine::Text>()) text->text = value;
    };
    set("ChName", name);
    set("needcount", count);
    if (engine::Transform* t = line->transform()->find("FruitImg"))
        if (auto* image = t->gameObject()->getComponent<engine::Image>())
            image->sprite = engine::SpriteLoader::load(sprite);
}

}  // namespace

void Mission_Ver001::start() { InsUi(); }

// A strip already set in the field wins over the lookup by path.
engine::GameObject* Mission_Ver001::pages() const {
    if (GiftPos) return GiftPos.get();
    engine::Transform* t = transform()->find("Mask/MisssionList");
    return t ? t->gameObject() : nullptr;
}

void Mission_Ver001::InsUi() {
    std::vector<Sys_Seed> seeds;
    HubContext::sysSeeds(seeds);
    engine::GameObject* list = pages();
    const engine::GameObject* templ = MessionList.get();
    const auto& gifts = earth_sql::pubSysGift;
    // Without a strip or template no page is made, but the limits below are still set.
    for (std::size_t i = 0; list && templ && i < gifts.size(); ++i) {
        engine::GameObject* page = engine::GameObject::createRect("Mission" + std::to_string(i), list->transform());
        page->transform()->setLocalPosition({Spacing * static_cast<float>(i), 0, 0});
        // A gift without fruit lines puts its coin line where the first line would stand.
        engine::Vector3 last{30, 109 + 40, 0};
        // Lines stand 40 apart by their index: 109, 69, 29. A skipped line without a code still
        // uses up its place, and the coin goes 40 below the last line drawn. With no lines, 149 -
        // 40 puts it at 109.
        const auto& lines = gifts[i].SysGiftSubList;
        for (std::size_t j = 0; j < lines.size(); ++j) {
            const auto& need = lines[j];
            if (need.sgs_small_code.empty()) continue;
            const std::string seed = "Seed_" + secondPiece(need.sgs_small_code);
            // Stays empty when no seed has the code, leaving only the prefix in the label.
            std::string name;
            for (const Sys_Seed& s : seeds)
                if (s.ss_code == seed) {
                    name = s.ss_name;
                    break;
                }
            engine::GameObject* line = engine::instantiate(*templ, page->transform());
            if (!line) return;
            line->setActive(true);
            last = {30, 109 - 40 * static_cast<float>(j), 0};
            line->transform()->setLocalPosition(last);
            fill(line, "努" + name, "收集" + grouped(need.sgs_small_count), "fruit_false/" + seed);
        }
        engine::GameObject* coin = engine::instantiate(*templ, page->transform());
        if (!coin) return;
        coin->setActive(true);
        coin->transform()->setLocalPosition(last + engine::Vector3{0, -40, 0});
        fill(coin, "金幣", "需要" + std::to_string(gifts[i].SysGiftMain.sgm_cost), "prop/gold_coin");
    }
    // Four gifts at a spacing of 800 give -2400. Counting at least one gift keeps the unsigned
    // subtraction from wrapping when the catalogue is empty.
    min_x = -(Spacing * static_cast<float>(std::max<std::size_t>(gifts.size(), 1) - 1));
    GiftPos = list;
    dis = Spacing;
    Object = gameObject();
}

void Mission_Ver001::update() {
    engine::GameObject* list = GiftPos.get();
    if (!list || Intouch) return;
    engine::Vector3 p = list->transform()->localPosition();
    // Outside the range the nearer edge is the goal, inside it the chosen page. From x = 50 the
    // goal is 0 and the next position is 35.
    const float t = p.x > 0 ? 0 : p.x < min_x ? min_x : Target_X;
    p.x += (t - p.x) * kSpring;
    p.y += (0 - p.y) * kSpring;
    p.z += (0 - p.z) * kSpring;
    list->transform()->setLocalPosition(p);
}

void Mission_Ver001::GetTouchDown() {
    Intouch = true;
    // Remembered so that GetTouchUp() can measure how far the strip itself moved, not the pointer.
    if (engine::GameObject* list = GiftPos.get()) downPos = list->transform()->localPosition();
}

void Mission_Ver001::GetDrag() { ui::dragSideways(GiftPos.get()); }

void Mission_Ver001::GetTouchUp() {
    Intouch = false;
    engine::GameObject* list = GiftPos.get();
    if (!list) return;
    const float d = list->transform()->localPosition().x - downPos.x;
    // A short drag leaves Target_X alone, and update() slides the strip back to the page it was
    // on.
    if (std::fabs(d) <= ChangeDis) return;
    // However long the swipe, it moves one page. With a step of 800 and a target of -800, a swipe
    // to the right leads to 0 and one to the left to -1600, both held within the limits.
    if (d > 0)
        Target_X = std::min(Target_X + dis, 0.0f);
    else
        Target_X = std::max(Target_X - dis, min_x);
}

// 1 goes to the next page and 0 to the previous one; other values do nothing.
void Mission_Ver001::GetTouchBut(int i) {
    if (i == 1)
        Target_X = std::max(Target_X - dis, min_x);
    else if (i == 0)
        Target_X = std::min(Target_X + dis, 0.0f);
}

void Mission_Ver001::IkonwBut() {
    // Added only if absent, so repeated presses do not stack the component.
    if (!gameObject()->getComponent<go_die_in_3ss>()) gameObject()->addComponent<go_die_in_3ss>();
    if (auto* slide = gameObject()->getComponent<lerp_move_ani_public>()) {
        slide->set_go_move();
        slide->UI_lv_judge();
    }
    Target_X = 0;
    Object = nullptr;
}

void Mission_Ver001::ShowNextTime() {
    // The whole record is loaded and written back so that its other settings survive. A toggle
    // that is not wired up counts as off.
    LocalInfo local = earth_sql::LoadLoacalInfo();
    local.NotShowMission = toggle && toggle->isOn;
    earth_sql::ChangeLocalInfo(local);
}

void Mission_Ver001::bind(engine::TypeBuilder<Mission_Ver001>& type) {
    type.field("Spacing", &Mission_Ver001::Spacing)
        .field("MessionList", &Mission_Ver001::MessionList)
        .field("GiftPos", &Mission_Ver001::GiftPos)
        .field("ChangeDis", &Mission_Ver001::ChangeDis)
        .field("toggle", &Mission_Ver001::toggle)
        .method("InsUi", &Mission_Ver001::InsUi)
        .method("GetTouchDown", &Mission_Ver001::GetTouchDown)
        .method("GetDrag", &Mission_Ver001::GetDrag)
        .method("GetTouchUp", &Mission_Ver001::GetTouchUp)
        .method("GetTouchBut", &Mission_Ver001::GetTouchBut)
        .method("setTargetPos", &Mission_Ver001::setTargetPos)
        .method("IkonwBut", &Mission_Ver001::IkonwBut)
        .method("ShowNextTime", &Mission_Ver001::ShowNextTime);
}
