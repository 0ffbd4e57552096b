/*
 * Lets the player browse the houses in DataLists, then unlock one or put it on. NowData holds a
 * copy of the entry shown; UIChange redraws the panel from it and from the static data in
 * GetPlayerData, and sets PutOn. ClickConfirmChange relies on that PutOn, so UIChange has to run
 * after NowData or the owned houses change. A purchase is applied to the local data first and then
 * written through the link, when there is one.
 */
#include "social/NuTripe_UpdateHomeUI.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Member_DataInfo.h"
#include "net/QelPhoton_Manager.h"
#include "social/NuTripe_GetPlayerData.h"
#include "social/NuTripe_RayCastCheck.h"
#include "social/SocialWidgets.h"
#include "state/earth_sql.h"
#include "ui/TitleCheck.h"
#include "ui/lerp_move_ani_public.h"

namespace NuTripe {

UpdateHomeUI::Neighbours UpdateHomeUI::neighbours;

namespace {

// The Ref is passed by value so the coroutine keeps its own, and it is read only after the wait,
// since the panel may be destroyed in the meantime. CloseAction holds the Ref for the same reason.
engine::Routine afterAFrame(engine::Ref<UpdateHomeUI> panel) {
    co_await engine::waitFrames(1);
    UpdateHomeUI* p = panel.get();
    auto* title = p ? p->getComponent<TitleCheck>() : nullptr;
    if (!title) co_return;
    title->TriggerSetting();
    title->CloseAction = [panel] {
        if (UpdateHomeUI* q = panel.get()) q->CloseBut();
    };
}

}  // namespace

// With no formatter set in neighbours, the number is printed in full: 1500 gives "1500".
std::string UpdateHomeUI::k(int t) { return neighbours.IntToK ? neighbours.IntToK(t) : std::to_string(t); }

void UpdateHomeUI::start() {
    // An empty list leaves NowData at its defaults. The title's texts are cleared below, and
    // TriggerSetting follows a frame later from the routine.
    if (!DataLists.empty()) NowData = DataLists.front();
    UIChange();
    if (auto* title = getComponent<TitleCheck>())
        if (engine::GameObject* ui = title->m_UI.get())
            for (auto* text : ui->getComponentsInChildren<engine::Text>(true)) text->text.clear();
    startRoutine(afterAFrame(engine::Ref<UpdateHomeUI>(this)));
}

// Having exactly the cost is enough. The coins come from social::self(), not from the village
// item, yet without that item nothing can be bought.
bool UpdateHomeUI::affordable() const {
    const auto& item = GetPlayerData::M_Item;
    if (!item) return false;
    return item->mi_grass >= NowData.Grass && item->mi_wood >= NowData.Wood && item->mi_copper >= NowData.Copper &&
           item->mi_iron >= NowData.Iron && item->mi_rock >= NowData.Rock &&
           social::self().mbr_farm_coin >= NowData.BeanCoin;
}

void UpdateHomeUI::UIChange() {
    if (engine::Image* picture = UpImg.get()) picture->sprite = engine::SpriteLoader::load(NowData.sprite);
    if (engine::Text* desc = Desc.get()) desc->text = NowData.Desc;
    const auto& item = GetPlayerData::M_Item;
    const struct {
        engine::Ref<engine::Text>& text;
        engine::Ref<engine::Image>& check;
        int cost;
        int owned;
    } rows[] = {
        {UI_Grass, CheckGrass, NowData.Grass, item ? item->mi_grass : 0},
        {UI_Wood, CheckWood, NowData.Wood, item ? item->mi_wood : 0},
        {UI_Copper, CheckCopper, NowData.Copper, item ? item->mi_copper : 0},
        {UI_Iron, CheckIron, NowData.Iron, item ? item->mi_iron : 0},
        {UI_Rock, CheckRock, NowData.Rock, item ? item->mi_rock : 0},
        {UI_BeanCoin, CheckBeanCoin, NowData.BeanCoin, social::self().mbr_farm_coin},
    };
    for (const auto& row : rows) {
        // Cost stands before stock: a cost of 30 with 45 owned reads "需 30/45" when no formatter
        // is set, and gets the UI_OK picture. Without village data all six texts are empty and all
        // six marks show UI_NO, the coins included.
        if (engine::Text* t = row.text.get()) t->text = item ? "需 " + k(row.cost) + "/" + k(row.owned) : std::string();
        if (engine::Image* c = row.check.get())
            c->sprite = engine::SpriteLoader::load(item && row.owned >= row.cost ? UI_OK : UI_NO);
    }
    // The starter house counts as owned without a record; the others need an entry in M_HouseSkin
    // whose mh_skin equals HomeName.
    bool owned = NowData.HomeName == GetPlayerData::kStarterHouse;
    if (GetPlayerData::M_HouseSkin)
        for (const Member_HouseSkin& house : *GetPlayerData::M_HouseSkin)
            owned = owned || house.mh_skin == NowData.HomeName;
    PutOn = owned;
    if (engine::GameObject* button = ChangeButtno.get()) {
        social::setChildActive(*button, "Lock", !owned);
        if (auto* text = button->getComponentInChildren<engine::Text>(true)) text->text = owned ? "置換" : "解鎖";
    }
}

void UpdateHomeUI::ClickChangeButton(int Mode) {
    // NowData is a copy, so its place is searched by HomeName, which has to be unique in the list
    // because the first match wins. A name not found counts as index 0.
    std::size_t i = 0;
    for (std::size_t n = 0; n < DataLists.size(); ++n)
        if (DataLists[n].HomeName == NowData.HomeName) {
            i = n;
            break;
        }
    // Browsing stops at the ends instead of wrapping: in a list of three, Mode 1 at index 2 and
    // Mode 0 at index 0 keep the entry.
    if (Mode == 1 && i + 1 < DataLists.size()) NowData = DataLists[i + 1];
    if (Mode == 0 && i > 0) NowData = DataLists[i - 1];
    UIChange();
}

void UpdateHomeUI::ClickConfirmChange() {
    auto& item = GetPlayerData::M_Item;
    QelPhoton_Manager* link = social::link();
    // Putting on an owned house costs nothing. The new name is stored before the old house is
    // cleared away and JudgeHouse runs, so M_Item already holds it then.
    if (item && PutOn) {
        item->mi_house = NowData.HomeName;
        engine::GameObject* place = engine::GameObject::find("YourHomePos");
        if (place) social::destroyChildren(place->transform());
        engine::GameObject* data = engine::GameObject::find("GetPlayerData");
        if (auto* village = data ? data->getComponent<GetPlayerData>() : nullptr) village->JudgeHouse();
        if (link) link->WriteMemberItem({*item});
        return;
    }
    // The amounts may have changed since the panel last showed them.
    if (item && GetPlayerData::M_HouseSkin && affordable()) {
        // affordable has just passed, so no amount drops below zero: 50 wood at a cost of 20
        // leaves 30. M_HouseSkin was checked too, because the new record is added to it after
        // paying.
        item->mi_grass -= NowData.Grass;
        item->mi_wood -= NowData.Wood;
        item->mi_copper -= NowData.Copper;
        item->mi_iron -= NowData.Iron;
        item->mi_rock -= NowData.Rock;
        social::self().mbr_farm_coin -= NowData.BeanCoin;
        Member_HouseSkin house;
        Guid::parse(earth_sql::mbr_gu_id, house.mbr_gu_id);
        house.mh_skin = NowData.HomeName;
        GetPlayerData::M_HouseSkin->push_back(house);
        if (link) {
            link->WriteMemberItem({*item});
            link->WriteMemberData();
            link->WriteData(*GetPlayerData::M_HouseSkin, Enum_QelEvent::WriteMemberHouseSkin);
        }
        // Sets PutOn for the new house, so the next press puts it on; buying alone does not change
        // mi_house.
        UIChange();
        return;
    }
    // Missing village data ends here with the same message as too few materials.
    engine::GameObject* canvas = engine::GameObject::find("Canvas");
    social::messageBox(canvas ? canvas->transform() : nullptr, "無法購買！", false);
}

void UpdateHomeUI::CloseBut() {
    if (auto* slide = getComponent<lerp_move_ani_public>()) slide->set_go_move();
    // The object lives 1.5 s more, which leaves the slide time to run, while the mask goes off at
    // once.
    engine::destroy(gameObject(), 1.5);
    RayCastCheck::CloseScreenMask();
}

void UpdateHomeUI::bind(engine::TypeBuilder<UpdateHomeUI>& type) {
    type.field("DataLists", &UpdateHomeUI::DataLists)
        .field("UpImg", &UpdateHomeUI::UpImg)
        .field("Desc", &UpdateHomeUI::Desc)
        .field("UI_Grass", &UpdateHomeUI::UI_Grass)
        .field("UI_Wood", &UpdateHomeUI::UI_Wood)
        .field("UI_Copper", &UpdateHomeUI::UI_Copper)
        .field("UI_Iron", &UpdateHomeUI::UI_Iron)
        .field("UI_Rock", &UpdateHomeUI::UI_Rock)
        .field("UI_BeanCoin", &UpdateHomeUI::UI_BeanCoin)
        .field("CheckGrass", &UpdateHomeUI::CheckGrass)
        .field("CheckWood", &UpdateHomeUI::CheckWood)
        .field("CheckCopper", &UpdateHomeUI::CheckCopper)
        .field("CheckIron", &UpdateHomeUI::CheckIron)
        .field("CheckRock", &UpdateHomeUI::CheckRock)
        .field("CheckBeanCoin", &UpdateHomeUI::CheckBeanCoin)
        .field("UI_OK", &UpdateHomeUI::UI_OK)
        .field("UI_NO", &UpdateHomeUI::UI_NO)
        .field("ChangeButtno", &UpdateHomeUI::ChangeButtno)
        .method("UIChange", &UpdateHomeUI::UIChange)
        .method("ClickChangeButton", &UpdateHomeUI::ClickChangeButton)
        .method("ClickConfirmChange", &UpdateHomeUI::ClickConfirmChange)
        .method("CloseBut", &UpdateHomeUI::CloseBut);
}

}  // namespace NuTripe

namespace engine {

// The entry is built in d and moved to out only at the end, so a failed read leaves out as it was.
// A missing key takes the empty string or 0; a value of the wrong type, such as text for Grass,
// throws, and its message goes to error.
bool FieldCodec<NuTripe::UpdateHomeUI::DataList>::read(const nlohmann::json& j, NuTripe::UpdateHomeUI::DataList& out,
                                                       const FieldContext&, std::string& error) {
    if (!j.is_object()) return error = "expected an object", false;
    NuTripe::UpdateHomeUI::DataList d;
    try {
        d.HomeName = j.value("HomeName", std::string());
        d.Desc = j.value("Desc", std::string());
        d.sprite = j.value("sprite", std::string());
        d.Grass = j.value("Grass", 0);
        d.Wood = j.value("Wood", 0);
        d.Copper = j.value("Copper", 0);
        d.Iron = j.value("Iron", 0);
        d.Rock = j.value("Rock", 0);
        d.BeanCoin = j.value("BeanCoin", 0);
    } catch (const nlohmann::json::exception& e) {
        return error = e.what(), false;
    }
    out = std::move(d);
    return true;
}

}  // namespace engine
