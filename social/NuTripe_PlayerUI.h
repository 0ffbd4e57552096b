#pragma once
// NuTripe.PlayerUI: the card over another player's avatar, opened by tapping it. It holds that
// player's village data as the avatar received it; from it the player asks for a friendship
// (the friend list searching the player's member id) or visits the player's house, which is
// built on the far stretch of street behind a fade. One card at a time; dragging the street
// closes it.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "model/Member_House_Item.h"
#include "model/Member_Item.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace NuTripe {

class PlayerUI : public engine::Component {
public:
    static void bind(engine::TypeBuilder<PlayerUI>& type);

    static constexpr float kGrowSeconds = 0.15f;
    static constexpr float kDragClose = 0.3f;

    static engine::Ref<engine::GameObject> UI;

    // Empty while the player's "DataSet" has not arrived.
    std::optional<Member_Item> GetItem;
    std::vector<Member_House_Item> house_Items;
    std::string m_name;
    std::string m_img;
    std::string PlayID;
    std::string NuruSkin;

    void AddFriend();
    void LookHouse();
    void ClickAddFriend() {}

protected:
    void start() override;
    void update() override;
    void onDestroy() override;
};

}  // namespace NuTripe
