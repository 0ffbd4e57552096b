/*
 * Draws a tool for a tapped pumpkin, adds it to the member's stock and shows it in a pop-up.
 * GetItem runs the whole path: the map check, the draw, the lowered budget, the grant and then the
 * display. The stock and the catalogue lists are shared static data of earth_sql, and the day's
 * budget is shared through GoostGold::Pumpkin_Time.
 */
#include "minigames/pumpkin.h"

#include "engine/core/Random.h"
#include "economy/prop_get1.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "minigames/GoostGold.h"
#include "minigames/Month10_EggMaker.h"
#include "platform/SecureRandom.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "ui/Message_Pub.h"
#include "ui/lerp_move_ani_public.h"

namespace {

// The source of a system gift in the tool list.
constexpr std::int32_t kSystemGift = 3;

}  // namespace

void pumpkin::start() {
    if (!Month10_EggMaker::onOrBeforeDate()) gameObject()->setActive(false);
    // grant takes descriptions from this copy, but names and GUIDs from the lists in earth_sql.
    earth_sql::getSQLiteData(stData);
}

bool pumpkin::MapIsopen() {
    for (const Member_Farm& farm : earth_sql::pubMemberFarm) {
        // An mf_unlock of 0 means locked. Farms of other maps are passed over, and a map without a
        // farm row counts as open.
        if (farm.mf_map_code != earth_sql::nowMapCode || farm.mf_unlock != 0) continue;
        if (engine::GameObject* g = earth_sql::InsUI("Message/Message_Pub"))
            if (auto* pub = g->getComponent<Message_Pub>()) pub->Message = kLockedText;
        return false;
    }
    return true;
}

void pumpkin::GetItem() {
    if (!MapIsopen()) return;
    engine::Random& random = HubContext::random();
    // Rolls of 0, 1 and 2 out of 0 to 99 win, 3 values in 100. With the budget used up, no number
    // is drawn at all.
    if (GoostGold::Pumpkin_Time <= 0 || random.rangeInclusive(0, 99) > 2) return;
    GoostGold::Pumpkin_Time -= 1;
    // The record is loaded whole and written back with one field changed, so its other fields keep
    // their stored values.
    LocalInfo local = earth_sql::LoadLoacalInfo();
    local.Pumpkin_Time = GoostGold::Pumpkin_Time;
    earth_sql::ChangeLocalInfo(local);
    const std::string code = random.rangeInclusive(0, 1) == 0 ? "prop_3" : "prop_4";
    std::string name, desc;
    if (!grant(code, name, desc)) {
        engine::Log::warning("pumpkin: no catalogue tool ", code, "; nothing granted");
        return;
    }
    engine::GameObject* canvas = engine::GameObject::find("main_canvas");
    // The prop is already in stock here, so a missing canvas or prefab only skips the pop-up.
    if (!canvas || !PropUI.get()) return;
    engine::GameObject* popup = engine::instantiate(*PropUI, canvas->transform());
    if (!popup) return;
    popup->setActive(true);
    if (auto* slide = popup->getComponent<lerp_move_ani_public>()) slide->set_go_move();
    if (auto* prize = popup->getComponent<prop_get1>()) {
        if (engine::SpriteRenderer* picture = prize->Prop_Sprite.get())
            picture->sprite = engine::SpriteLoader::load("prop/" + code);
        if (engine::Text* text = prize->Prop_Name.get()) text->text = name + "X1";
        if (engine::Text* text = prize->Prop_Desc.get()) text->text = desc;
    }
}

bool pumpkin::grant(const std::string& code, std::string& name, std::string& desc) {
    for (const Sys_Tool& row : stData) {
        if (row.st_code != code) continue;
        desc = row.st_desc;
        break;
    }
    Guid tool;
    // st_code, st_gu and st_name are parallel lists joined by index. The size checks keep a
    // shorter list from being read past its end.
    for (std::size_t i = 0; i < earth_sql::st_code.size(); ++i) {
        if (earth_sql::st_code[i] != code) continue;
        if (i < earth_sql::st_gu.size()) Guid::parse(earth_sql::st_gu[i], tool);
        if (i < earth_sql::st_name.size()) name = earth_sql::st_name[i];
        break;
    }
    // Nothing has been changed in the stock up to here. A missing description does not stop the
    // grant; a missing or unreadable GUID does.
    if (tool.isEmpty()) return false;
    engine::Log::debug("增加道具", code);
    Guid stock;
    for (Member_Tool& held : earth_sql::pubMemberTool) {
        // Stock is kept per tool and source: a row of this tool with source 3 and count 4 becomes
        // 5, while one from another source is left alone.
        if (held.st_gu_id != tool || held.mt_source != kSystemGift) continue;
        held.mt_count += 1;
        stock = held.gu_id;
        engine::Log::debug("有相同道具 ,與相同來源");
        break;
    }
    // An empty stock GUID means no row matched. The new row's own GUID then goes to claim, just as
    // an existing row's would.
    if (stock.isEmpty()) {
        engine::Log::debug("新增道具");
        Member_Tool added;
        Guid::parse(platform::SecureRandom::guid(), added.gu_id);
        Guid::parse(earth_sql::mbr_gu_id, added.mbr_gu_id);
        added.st_gu_id = tool;
        added.mt_source = kSystemGift;
        added.mt_count = 1;
        earth_sql::pubMemberTool.push_back(added);
        stock = added.gu_id;
    }
    GoostGold::claim(0, 1, code, stock);
    return true;
}

void pumpkin::bind(engine::TypeBuilder<pumpkin>& type) {
    type.field("PropUI", &pumpkin::PropUI).method("GetItem", &pumpkin::GetItem);
}
