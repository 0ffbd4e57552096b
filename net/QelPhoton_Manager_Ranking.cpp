// The ranking pages of the profile card: each ranking answer fills one page of the card's
// list "ListPos" with its rows and title.
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Web_Rank.h"
#include "net/QelPhoton_Manager.h"

namespace {

// The layout of one ranking column, looked up once for each answer. A null pointer means that this
// part is left out.
struct Page {
    const char* placeholder;  // the loading mark the page replaces; none for an unknown item
    float x;
    const char* row;  // the row resource; none for an unknown item
    float step;
    const char* title;
};

// The three known rankings stand side by side at x 0, 340 and 680. Any other item gets a null mark
// and a null row, so drawRanking removes nothing and draws no rows for it.
Page pageOf(Enum_RankItem item) {
    switch (item) {
        case Enum_RankItem::Rank_MemberLevel:
            return {"Load3", 680, "ui/SubPlayerInfo", 25.5f, "玩家等級最高前10名"};
        case Enum_RankItem::Rank_FarmCoin:
            return {"Load2", 340, "ui/SubPlayerInfo", 29.5f, "豆幣最多玩家前10名"};
        case Enum_RankItem::Rank_MemberHarvest:
            return {"Load1", 0, "ui/SubPlayerInfo_Fruit", 29.5f, "水果收成最多前10名"};
        default:
            return {nullptr, 0, nullptr, 0, ""};
    }
}

std::string countText(Enum_RankItem item, const RankInfo& row) {
    switch (item) {
        case Enum_RankItem::Rank_MemberLevel:
            return "等級：" + std::to_string(row.Member_Level);
        case Enum_RankItem::Rank_FarmCoin:
            return "豆幣：" + std::to_string(row.Member_FarmCoin);
        default:
            // The fruit ranking names the fruit before its count. Unknown items would land here
            // too, but drawRanking draws no rows for them.
            return row.Seed_Name + "：" + std::to_string(row.Seed_Count);
    }
}

engine::GameObject* childNamed(engine::GameObject& parent, std::string_view name) {
    engine::Transform* t = parent.transform()->find(name);
    return t ? t->gameObject() : nullptr;
}

void setText(engine::GameObject& parent, std::string_view child, const std::string& text) {
    engine::GameObject* c = childNamed(parent, child);
    // A missing child, or one without a Text, is passed over, so a row resource may leave out a
    // label.
    if (auto* label = c ? c->getComponent<engine::Text>() : nullptr) label->text = text;
}

engine::GameObject* createUnder(const char* resource, engine::GameObject& parent) {
    auto prefab = engine::Resources::load<engine::Prefab>(resource);
    // Null when the resource does not load; both callers test for it.
    return prefab ? engine::instantiate(*prefab, parent.transform()) : nullptr;
}

}  // namespace

void QelPhoton_Manager::drawRanking(const Web_Rank& rank, engine::GameObject& listPos) {
    const Page page = pageOf(rank.Rank_Item);
    if (page.placeholder) {
        if (engine::GameObject* loading = childNamed(listPos, page.placeholder)) engine::destroy(loading);
    }
    // Made for unknown items as well, since the title below hangs under it.
    engine::GameObject* column = engine::GameObject::createRect("RankListCoin", listPos.transform());
    column->transform()->setLocalScale({1, 1, 1});
    column->transform()->setLocalPosition({page.x, 0, 0});
    if (page.row) {
        int shown = 0;
        for (const RankInfo& info : rank.Rank_List) {
            engine::GameObject* row = createUnder(page.row, *column);
            // The remaining rows use the same resource, so there is no point in trying them; the
            // title is still added.
            if (!row) break;
            engine::Vector3 at = row->transform()->localPosition();
            // Counted down from the resource's own height. In a column with step 29.5 the third
            // row has shown 2 and sits 2 * 29.5 + 45.29953 = 104.29953 lower.
            at.y -= static_cast<float>(shown) * page.step + 45.29953f;
            row->transform()->setLocalPosition(at);
            // The rank shown is the place in the received list, starting at 1, so the order of
            // Rank_List decides it and nothing is sorted here.
            setText(*row, "Rank", std::to_string(shown + 1));
            setText(*row, "Name", info.Member_Name);
            setText(*row, "Count", countText(rank.Rank_Item, info));
            // Only the fruit rows have a picture to fill, chosen by Seed_Code.
            if (rank.Rank_Item == Enum_RankItem::Rank_MemberHarvest) {
                engine::GameObject* img = childNamed(*row, "Img");
                if (auto* image = img ? img->getComponent<engine::Image>() : nullptr)
                    image->sprite = engine::SpriteLoader::load("fruit_false/" + info.Seed_Code);
            }
            ShowIsme(info.Member_AuthID, *row);
            ++shown;
        }
    }
    if (engine::GameObject* title = createUnder("ui/PlayerListTitle", *column)) setText(*title, "Title", page.title);
}

void QelPhoton_Manager::ShowIsme(const std::string& id, engine::GameObject& row) {
    // An empty id is nobody's: a player whose id has not come yet has no row of their own.
    if (id.empty() || id != CurrentMemberData.mbr_id) return;
    engine::GameObject* mark = childNamed(row, "IsMe");
    // Only the player's own row is changed; the mark on the others stays as the row resource has
    // it.
    if (auto* image = mark ? mark->getComponent<engine::Image>() : nullptr) image->setEnabled(true);
}
