#pragma once
// NuTripe.GetPlayerData: the village's hold on the player's village records, which live on the
// game server only: the materials and current house, the bought houses and the room's
// furniture. They are static for the whole run (never stored on the device) and empty until the
// server has answered; every reader checks for that. The component on "GetPlayerData" takes the
// answers of the village room's requests, makes the defaults for a player who has none, shows
// the counters and places the house.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "model/Member_HouseSkin.h"
#include "model/Member_House_Item.h"
#include "model/Member_Item.h"
#include "net/QelEventCallBack.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine
class NuTripeGetPlayerDataPort;

namespace NuTripe {

class GetPlayerData : public engine::Component {
public:
    static void bind(engine::TypeBuilder<GetPlayerData>& type);

    static constexpr const char* kStarterHouse = "House_LV1";

    static std::optional<Member_Item> M_Item;
    static std::optional<std::vector<Member_HouseSkin>> M_HouseSkin;
    static std::optional<std::vector<Member_House_Item>> M_House_Items;

    // The house templates, each named by its house code.
    std::vector<engine::Ref<engine::GameObject>> Houses;

    // The first template named `code`, or null.
    engine::GameObject* houseTemplate(const std::string& code) const;
    // A copy of the template of the house lived in, under "YourHomePos"; nothing while the
    // materials record is missing or no template has its code.
    void JudgeHouse();
    void QelEvent(Enum_QelEvent event, Enum_EventStatus status, const std::string& text);
    // "DataSet" on the own avatar to every client: the materials record, the furniture list and
    // the member id; nothing while the materials record or the own avatar is missing.
    static void SendData();
    // The furniture as one JSON text (an array of the records).
    static std::string furnitureText(const std::vector<Member_House_Item>& pieces);
    // The furniture of a player who has none.
    static std::vector<Member_House_Item> defaultFurniture(const Guid& member);
    static bool allInMemory() { return M_Item && M_HouseSkin && M_House_Items; }

    // What the server link fills.
    static NuTripeGetPlayerDataPort& port();

protected:
    void start() override;
    void onDestroy() override;

private:
    void showCounters();
    void unsubscribe();
    QelEventCallBack::Subscription subscription_ = 0;
};

}  // namespace NuTripe
