/*
 * Sums up the raids in BattleInfo for the report text, then settles them once on confirm. Both
 * confirm handlers fetch the tool table, build the prize pool, draw prizes for raids with result 1
 * and write the stock, then delete the raids and remove the panel. ButtonClickV2() also starts a
 * delayed icon per prize and hands one page per raid to BattleSituation. The confirmed_ flag is
 * shared, so only one of the two can pay.
 */
#include "farm/BattleMessage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "farm/BattlePanel.h"
#include "farm/BattleSituation.h"
#include "farm/SaveBattleProp.h"
#include "model/Member_DataInfo.h"
#include "model/Sys_Tool.h"
#include "state/HubContext.h"
#include "state/RewardDraws.h"
#include "state/Shop.h"
#include "state/earth_sql.h"
#include "state/ports/QelPhoton_ManagerPort.h"

void BattleMessage::bind(engine::TypeBuilder<BattleMessage>& type) {
    type.field("GetText", &BattleMessage::GetText)
        .method("ButtonClickV2", &BattleMessage::ButtonClickV2)
        .method("ButtonClick", &BattleMessage::ButtonClick);
}

std::string BattleMessage::reportText(std::int32_t wins, std::int32_t losses, std::int32_t hp) {
    std::string text = "努嚕剛剛經歷了戰鬥！\n";
    if (wins > 0) {
        text += "成功" + std::to_string(wins) + "次";
        if (losses == 0) text += "\n";
    }
    // With 2 wins, 1 loss and 30 hit points the text after the heading is "成功2次／失敗：1次", a line
    // feed and "損失血量：30". The win part leaves its line open when losses follow, and this part
    // closes it.
    if (losses > 0) text += std::string(wins > 0 ? "／失敗：" : "失敗：") + std::to_string(losses) + "次\n";
    return text + "損失血量：" + std::to_string(hp);
}

void BattleMessage::start() {
    // A result of 0 counts as a loss and any other value as a win.
    for (const Member_Farm_Event& raid : BattleInfo) {
        (raid.mfe_result != 0 ? SussCount : FailCount) += 1;
        ReduceHp += raid.mfe_reduce_hp;
    }
    if (engine::Text* text = GetText.get()) text->text = reportText(SussCount, FailCount, ReduceHp);
    startRoutine(farm::FixButtonEffect(this));
}

std::vector<const Sys_Tool*> BattleMessage::candidates(const std::vector<Sys_Tool>& tools) {
    std::vector<const Sys_Tool*> pool;
    // The pool points into tools, so that vector must outlive the pool and must not be resized
    // meanwhile.
    for (const Sys_Tool& t : tools)
        if (t.st_random_index.find('6') != std::string::npos) pool.push_back(&t);
    return pool;
}

std::string BattleMessage::fullWidth(std::string name) {
    for (auto [half, full] : {std::pair{"(", "（"}, std::pair{")", "）"}}) {
        // The full-width bracket takes three bytes in UTF-8, so the search goes on three bytes
        // further, just behind the one put in.
        for (std::size_t at = name.find(half); at != std::string::npos; at = name.find(half, at + 3))
            name.replace(at, 1, full);
    }
    return name;
}

std::string BattleMessage::pictureCode(const std::string& code) {
    const std::size_t first = code.find('_');
    if (first == std::string::npos) return code;
    // "a_b_c" gives "a_b". Without a second "_" the find returns npos and substr keeps the whole
    // code.
    return code.substr(0, code.find('_', first + 1));
}

const Sys_Tool* BattleMessage::givePrize(const std::vector<const Sys_Tool*>& pool) {
    std::vector<std::int32_t> weights;
    // Weights are in pool order, so the winning index also picks the prize from the pool.
    for (const Sys_Tool* t : pool) weights.push_back(t->st_random_weight);
    const int winner = RewardDraws::reportPrize(weights, HubContext::random());
    if (winner < 0) return nullptr;
    const Sys_Tool* prize = pool[static_cast<std::size_t>(winner)];
    // Changes the stock list only; the confirm handlers write it out once after all their draws.
    Shop::addProps(earth_sql::pubMemberTool, prize->gu_id, 1, kPrizeSource, HubContext::member().gu_id);
    return prize;
}

void BattleMessage::deleteReported() {
    // Raids are matched by gu_id, so entries of the shared list that this report did not show stay
    // in it.
    std::erase_if(earth_sql::pubmemberFarmEvent, [this](const Member_Farm_Event& raid) {
        return std::any_of(BattleInfo.begin(), BattleInfo.end(),
                           [&](const Member_Farm_Event& reported) { return reported.gu_id == raid.gu_id; });
    });
    HubContext::link().DelMemberFarmEvent(BattleInfo);
}

void BattleMessage::ButtonClickV2() {
    std::vector<Sys_Tool> tools;
    // A second press while the report shrinks away would pay the prizes twice.
    if (confirmed_ || !HubContext::sysTools(tools)) return;
    // Set only after the tool table was obtained, so a press that failed to get it can be
    // repeated.
    confirmed_ = true;
    const std::vector<const Sys_Tool*> pool = candidates(tools);
    std::vector<SaveBattleProp> pages;
    for (const Member_Farm_Event& raid : BattleInfo) {
        SaveBattleProp page;
        page._Event = raid;
        if (raid.mfe_result == 1) {
            const int prizes = RewardDraws::reportPrizeCount(HubContext::random());
            for (int k = 0; k < prizes; ++k) {
                const Sys_Tool* prize = givePrize(pool);
                // A failed draw ends this fight's prizes; its page is still added with the names
                // drawn so far.
                if (!prize) break;
                page.PropName.push_back(fullWidth(prize->st_name));
                // Icons of one fight follow each other at 0, 0.2, 0.4 seconds and so on; each
                // fight starts again at 0, so icons of different fights can overlap.
                startRoutine(showPrize(pictureCode(prize->st_code), k * kIconStep));
            }
        }
        // Lost raids get a page too, which keeps the pages in the order of BattleInfo.
        pages.push_back(std::move(page));
    }
    HubContext::link().WriteMemberTool(earth_sql::pubMemberTool);
    deleteReported();
    farm::removePanel(*gameObject());
    engine::GameObject* panel = earth_sql::InsUI("ui/BattleSituation");
    // BattleSituation::start() builds its pages from props, so they have to be in place before it
    // runs.
    if (auto* situation = panel ? panel->getComponent<BattleSituation>() : nullptr) situation->props = std::move(pages);
}

void BattleMessage::ButtonClick() {
    std::vector<Sys_Tool> tools;
    if (confirmed_ || !HubContext::sysTools(tools)) return;
    confirmed_ = true;
    const std::vector<const Sys_Tool*> pool = candidates(tools);
    for (const Member_Farm_Event& raid : BattleInfo) {
        if (raid.mfe_result != 1) continue;
        const int prizes = HubContext::random().rangeInclusive(1, 2);
        for (int k = 0; k < prizes; ++k)
            if (!givePrize(pool)) break;
    }
    HubContext::link().WriteMemberTool(earth_sql::pubMemberTool);
    deleteReported();
    farm::removePanel(*gameObject());
}

// The picture code is taken by value because the routine reads it after the wait, when the
// caller's temporary string is gone.
engine::Routine BattleMessage::showPrize(std::string picture, double delay) {
    co_await engine::waitSeconds(delay);
    engine::GameObject* icon = earth_sql::InsUI("ui/prop_for_elf", false);
    if (!icon) co_return;
    if (auto* image = icon->getComponent<engine::Image>())
        image->sprite = engine::Resources::load<engine::Sprite>("prop/" + picture);
    icon->transform()->setLocalScale({15, 15, 1});
}
