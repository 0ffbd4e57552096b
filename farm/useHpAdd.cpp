/*
 * Counts the life water in the member's stocks, lets the player set how many bottles to drink and
 * turns them into hit points. start() finds the tool row and its id, on which the later counting,
 * pricing and drinking depend. useBut() either drinks at once through useHpSuss() or asks through
 * the yes/no box, where the mode tells a purchase of missing bottles from a plain one. The chosen
 * number has no field of its own: it lives in the usecount text and is read back by toUse().
 */
#include "farm/useHpAdd.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/particles/ParticleSystem.h"
#include "farm/BattleScene.h"
#include "farm/def_ani_con.h"
#include "model/Member_Mascot.h"
#include "model/Member_Tool.h"
#include "state/FloatText.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "ui/ui_message.h"
#include "ui/ui_messageYesNo.h"

namespace {

constexpr float kHpPerBottle = 10;
constexpr float kFullHp = 100;
constexpr double kCloseDelay = 3;

void toggle(engine::GameObject* panel) {
    if (auto* pop = panel ? panel->getComponent<ui_message>() : nullptr) pop->touch_pro();
}

}  // namespace

void useHpAdd::start() {
    if (const Member_Mascot* creature = HubContext::creature())
        earth_sql::nubu_hp = FloatText::toFloat(creature->mm_hp);
    std::vector<Sys_Tool> tools;
    earth_sql::getSQLiteData(tools);
    for (const Sys_Tool& tool : tools) {
        if (tool.st_code != kLifeWater) continue;
        hpgu = tool.gu_id.toString();
        HpWater = tool;
    }
    totalCount = 0;
    // Without a matching tool row hpgu is empty, and the total stays 0 instead of comparing stocks
    // with an empty id. Several stocks may carry the same id, so their counts are added up.
    if (!hpgu.empty())
        for (const Member_Tool& stock : earth_sql::pubMemberTool)
            if (stock.st_gu_id.toString() == hpgu) totalCount += stock.mt_count;
    if (engine::Text* owned = count.get()) owned->text = "Ｘ" + std::to_string(totalCount);
    setToUse(1);
}

// The whole text has to be a number of at least 1: "3" gives 3, while "", "3x", "0" or a value too
// large for 32 bits gives 1. Callers can thus rely on a positive count.
std::int32_t useHpAdd::toUse() const {
    const engine::Text* text = usecount.get();
    if (!text) return 1;
    std::int32_t n = 1;
    const std::string& s = text->text;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
    return error == std::errc() && end == s.data() + s.size() && n >= 1 ? n : 1;
}

void useHpAdd::setToUse(std::int32_t n) {
    if (engine::Text* text = usecount.get()) text->text = std::to_string(n);
}

void useHpAdd::addcount() { setToUse(toUse() + 1); }

void useHpAdd::reducecount() {
    const std::int32_t n = toUse();
    // Stops at 1, the lowest count toUse() can return.
    if (n >= 2) setToUse(n - 1);
}

void useHpAdd::ask(const std::string& title, const std::string& body, int mode) {
    engine::GameObject* box = ui_messageYesNoBattle.get();
    auto* yesNo = box ? box->getComponent<ui_messageYesNo>() : nullptr;
    // Without a usable box no question appears, but the amounts the caller has already stored
    // remain.
    if (!yesNo) return;
    toggle(box);
    if (engine::Text* t = yesNo->title.get()) t->text = title;
    if (engine::Text* b = yesNo->body.get()) b->text = body;
    yesNo->whatmode = static_cast<ui_messageYesNo::mode>(mode);
}

void useHpAdd::useBut() {
    const std::int32_t n = toUse();
    if (totalCount >= n) {
        useHpSuss(n);
        return;
    }
    // Only the shortfall is priced: with 2 bottles owned, 5 wanted and a price of 20, BuyCount is
    // 3 and TotalCoin is 60.
    BuyCount = n - totalCount;
    TotalCoin = BuyCount * HpWater.st_price;
    ask("生命水不足",
        "剩餘" + std::to_string(totalCount) + "瓶生命水\n還需要" + std::to_string(BuyCount) + "瓶將花費" +
            std::to_string(TotalCoin) + "\n需要購買嗎?",
        static_cast<int>(ui_messageYesNo::mode::buyHpWater));
}

void useHpAdd::BuyHpWater() {
    // Here the full chosen number is bought, whatever is owned. TotalCoin is shared with useBut(),
    // so bottlePrice() reports the question asked last.
    const std::int32_t n = toUse();
    TotalCoin = n * HpWater.st_price;
    std::string body = "你將花費";
    if (HpWater.price_unit == 2)
        body += std::to_string(TotalCoin) + "豆幣";
    else if (HpWater.price_unit == 1)
        body += std::to_string(TotalCoin) + "金幣";
    ask("購買生命水", body + "\n購買" + std::to_string(n) + "瓶生命水",
        static_cast<int>(ui_messageYesNo::mode::justBuy));
}

// Takes bottles stock by stock until the need is met: for 4 bottles from stocks of 2 and 3, the
// first drops to 0 and the second to 1. If the stocks run out earlier, the healing below still
// counts all useX bottles.
void useHpAdd::useHpSuss(int useX) {
    std::int32_t needed = useX;
    for (Member_Tool& stock : earth_sql::pubMemberTool) {
        if (needed <= 0) break;
        if (stock.st_gu_id.toString() != hpgu || stock.mt_count <= 0) continue;
        const std::int32_t taken = std::min(stock.mt_count, needed);
        stock.mt_count -= taken;
        needed -= taken;
    }
    // Bottles from the stocks are gone on the server too; bought ones the box uploads.
    if (needed < useX) HubContext::link().WriteMemberTool(earth_sql::pubMemberTool);
    if (Member_Mascot* creature = HubContext::creature()) {
        // The cap applies after adding: 85 hit points and 2 bottles make 105, stored as 100. The
        // creature's own value and nubu_hp are set to the same result.
        const float hp = std::min(kFullHp, FloatText::toFloat(creature->mm_hp) + kHpPerBottle * useX);
        creature->mm_hp = FloatText::toDecimal(hp);
        earth_sql::nubu_hp = hp;
    }
    def_ani_con::show_nubu_hp();
    toggle(gameObject());
    close();
    engine::GameObject* effect = engine::GameObject::find("HpUpEffect");
    farm::battle::replay(effect ? effect->getComponentInChildren<engine::ParticleSystem>() : nullptr);
}

// The delay keeps the object alive for a while after the call, so useHpSuss() can go on to start
// the effect.
void useHpAdd::close() { engine::destroy(gameObject(), kCloseDelay); }

void useHpAdd::bind(engine::TypeBuilder<useHpAdd>& type) {
    type.field("count", &useHpAdd::count)
        .field("usecount", &useHpAdd::usecount)
        .field("ui_messageYesNoBattle", &useHpAdd::ui_messageYesNoBattle)
        .method("addcount", &useHpAdd::addcount)
        .method("reducecount", &useHpAdd::reducecount)
        .method("useBut", &useHpAdd::useBut)
        .method("BuyHpWater", &useHpAdd::BuyHpWater)
        .method("useHpSuss", &useHpAdd::useHpSuss)
        .method("close", &useHpAdd::close);
}
