/*
 * Holds the player's village records in statics and acts on them as the server answers. The link
 * fills the records through port(), and QelEvent then supplies defaults where a successful answer
 * left none. Materials lead to the counters and the house, furniture to a broadcast on the own
 * avatar. The subscription ends once the three records are there; when they already are at start,
 * the component shows them at once and does not subscribe.
 */
#include "social/NuTripe_GetPlayerData.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Text.h"
#include "model/Es2_savelist.h"
#include "model/JsonWriter.h"
#include "net/QelPhoton_Manager.h"
#include "net/ports/NuTripeGetPlayerDataPort.h"
#include "platform/services/Services.h"
#include "social/NuTripe_Player.h"
#include "social/SocialWidgets.h"
#include "state/earth_sql.h"

namespace NuTripe {

// An optional without a value means not answered yet, while an empty list is an answer. Code that
// mixes the two would take a player without bought houses for one still waiting.
std::optional<Member_Item> GetPlayerData::M_Item;
std::optional<std::vector<Member_HouseSkin>> GetPlayerData::M_HouseSkin;
std::optional<std::vector<Member_House_Item>> GetPlayerData::M_House_Items;

namespace {

using E = Enum_QelEvent;

// Hands out references to the statics themselves, so whatever the link writes through the port is
// what GetPlayerData reads.
struct Records : NuTripeGetPlayerDataPort {
    std::optional<Member_Item>& M_Item() override { return GetPlayerData::M_Item; }
    std::optional<std::vector<Member_HouseSkin>>& M_HouseSkin() override { return GetPlayerData::M_HouseSkin; }
    std::optional<std::vector<Member_House_Item>>& M_House_Items() override { return GetPlayerData::M_House_Items; }
};

Guid memberGuid() {
    Guid g;
    Guid::parse(earth_sql::mbr_gu_id, g);
    return g;
}

// Sound switches of the app record, applied to the scene's sources.
void applySoundSwitches() {
    // The switches only turn sources off; with a switch on, the source stays as the scene has it.
    Es2_savelist record;
    Es2_savelist::load(platform::Services::current().saveStore, record);
    if (!record.sound_effect)
        if (engine::GameObject* club = engine::GameObject::find("audio_club"))
            for (auto* source : club->getComponentsInChildren<engine::AudioSource>(true)) source->setEnabled(false);
    if (!record.music)
        if (engine::Camera* camera = engine::Camera::main())
            if (auto* source = camera->gameObject()->getComponent<engine::AudioSource>()) source->setEnabled(false);
}

}  // namespace

// One instance serves for the whole run; it has no state of its own, so it needs no component to
// exist.
NuTripeGetPlayerDataPort& GetPlayerData::port() {
    static Records records;
    return records;
}

std::vector<Member_House_Item> GetPlayerData::defaultFurniture(const Guid& member) {
    // The code does not identify a piece: three entries share "StoneChair" and differ only in
    // their position text.
    static const char* const pieces[][2] = {
        {"StoneChair", "-4.17000008, -2.0999999, 0"},
        {"StoneChair", "4.21000004, -2.4000001, 0"},
        {"StoneChair", "-0.100000001, 1.66999936, 0"},
        {"StoneTable", "0, -2.3499999, 0"},
    };
    std::vector<Member_House_Item> list;
    for (const auto& piece : pieces) {
        Member_House_Item item;
        item.mbr_gu_id = member;
        item.mhi_code = piece[0];
        item.mhi_pos = piece[1];
        list.push_back(item);
    }
    return list;
}

void GetPlayerData::start() {
    if (allInMemory()) {
        showCounters();
        JudgeHouse();
    } else if (QelPhoton_Manager* l = social::link()) {
        // The callback holds a Ref, not a bare this, so an event that comes after the component is
        // gone does nothing.
        engine::Ref<GetPlayerData> me(this);
        subscription_ = l->QelEventCallBack.add([me](E e, Enum_EventStatus s, const std::string& t) {
            if (GetPlayerData* data = me.get()) data->QelEvent(e, s, t);
        });
    }
    applySoundSwitches();
}

void GetPlayerData::onDestroy() { unsubscribe(); }

// Can be called twice, after the last answer and again on destruction: the zero id marks that
// nothing is subscribed. Without a link only the id is dropped.
void GetPlayerData::unsubscribe() {
    if (QelPhoton_Manager* l = social::link(); l && subscription_) l->QelEventCallBack.remove(subscription_);
    subscription_ = 0;
}

// Expects the link to have filled the record before the event arrives, because a record still
// missing after success is taken as the player having none. Other statuses change nothing, so a
// failed request never leads to defaults being written over the server's records.
void GetPlayerData::QelEvent(Enum_QelEvent event, Enum_EventStatus status, const std::string&) {
    if (status != Enum_EventStatus::Success) return;
    QelPhoton_Manager* l = social::link();
    switch (event) {
        case E::GetMemberHouseItem:
            if (!M_House_Items) {
                M_House_Items = defaultFurniture(memberGuid());
                // The defaults also go to the server, so that they become the player's stored
                // furniture.
                if (l) l->WriteData(*M_House_Items, E::WriteMemberHouseItem);
            }
            SendData();
            break;
        case E::GetMemberHouseSkin:
            // An answer without records stands for no bought house.
            if (M_HouseSkin && !M_HouseSkin->empty() && M_HouseSkin->front() == Member_HouseSkin())
                M_HouseSkin->clear();
            // Gives the optional a value even without houses; otherwise allInMemory would stay
            // false and the subscription would last until destruction.
            if (!M_HouseSkin) M_HouseSkin.emplace();
            break;
        case E::GetMemberItem:
            if (!M_Item) {
                Member_Item item;
                // The new record carries only the member and the starter house; the other fields
                // keep the defaults of Member_Item.
                item.mbr_gu_id = memberGuid();
                item.mi_house = kStarterHouse;
                M_Item = item;
                if (l) l->WriteMemberItem({item});
            }
            showCounters();
            // Needs M_Item, which the lines above guarantee here, to know which house to place.
            JudgeHouse();
            break;
        default:
            return;
    }
    // The answers may come in any order, so each handled one checks whether it was the last.
    if (allInMemory()) unsubscribe();
}

std::string GetPlayerData::furnitureText(const std::vector<Member_House_Item>& pieces) {
    std::string out = "[";
    for (const Member_House_Item& piece : pieces) {
        // The opening bracket alone has length 1, so the first piece gets no comma: two pieces
        // give "[a,b]", none gives "[]".
        if (out.size() > 1) out += ',';
        out += JsonWriter::write(piece);
    }
    return out + "]";
}

void GetPlayerData::SendData() {
    Player* own = Player::GetPlayer.get();
    PhotonView* view = own ? own->PV.get() : nullptr;
    if (!M_Item || !view) return;
    // The receivers get the arguments by position: materials, furniture, member id. Furniture not
    // yet answered goes out as "[]".
    view->RPC(
        "DataSet", platform::RemoteCallTarget::All,
        {JsonWriter::write(*M_Item), furnitureText(M_House_Items ? *M_House_Items : std::vector<Member_House_Item>{}),
         social::self().mbr_id});
}

engine::GameObject* GetPlayerData::houseTemplate(const std::string& code) const {
    // Empty references in the list are passed over, and the code must match the template's name
    // exactly.
    for (const auto& house : Houses)
        if (house && house->name() == code) return house.get();
    return nullptr;
}

void GetPlayerData::JudgeHouse() {
    if (!M_Item) return;
    engine::GameObject* pos = engine::GameObject::find("YourHomePos");
    engine::GameObject* house = houseTemplate(M_Item->mi_house);
    if (!pos || !house) {
        // The place and the template are checked together, so the message stands for either one
        // missing.
        engine::Log::info("village: no place or no template for the house " + M_Item->mi_house);
        return;
    }
    engine::GameObject* made = engine::instantiate(*house, pos->transform());
    // A copy of a template kept inactive would stay hidden without this.
    if (made) made->setActive(true);
}

// Fills the texts below the bar in the order they are found: with 3 grass and 7 wood the first
// shows 3 and the second 7. Reordering the texts in the scene therefore puts the numbers beside
// the wrong materials.
void GetPlayerData::showCounters() {
    if (!M_Item) return;
    engine::GameObject* bar = engine::GameObject::find("Canvas/Up_Image");
    if (!bar) return;
    const std::int32_t counts[] = {M_Item->mi_grass, M_Item->mi_wood, M_Item->mi_rock, M_Item->mi_copper,
                                   M_Item->mi_iron};
    std::size_t i = 0;
    for (auto* text : bar->getComponentsInChildren<engine::Text>(true)) {
        // A text on the bar itself is no counter and must not use up a number.
        if (text->gameObject() == bar) continue;
        // Further texts keep their content; with fewer than five, the last counts are not shown.
        if (i == std::size(counts)) break;
        text->text = std::to_string(counts[i++]);
    }
}

void GetPlayerData::bind(engine::TypeBuilder<GetPlayerData>& type) {
    type.field("Houses", &GetPlayerData::Houses).method("JudgeHouse", &GetPlayerData::JudgeHouse);
}

}  // namespace NuTripe
