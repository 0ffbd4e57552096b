#pragma once
// NuTripe.Player: a player's avatar in the village room, on every client. The owner's copy
// follows the street camera (dragging the street walks the player), tells the others its speed
// and facing every frame, carries the name label, the riding creature and the door marker;
// the others' copies take the owner's remote calls: its name and creature, its speed and
// facing, its speech and its village data (for the player card). A call runs only when its
// sender owns the avatar, and a speech only when the speaker's avatar is the sender's too.
// Codes from peers name resources only when they are plain codes of shipped resources.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "model/Member_House_Item.h"
#include "model/Member_Item.h"
#include "net/PhotonView.h"
#include "social/NuTripe_I_HitPro.h"

namespace engine {
class Animator;
class Collider2D;
class GameObject;
class SkeletalPuppet;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

namespace NuTripe {

class Player : public engine::Component, public I_HitPro {
public:
    static void bind(engine::TypeBuilder<Player>& type);

    using DoorEvent = std::function<void()>;

    static constexpr const char* kNameLabel = "PlayerBody/NameText";
    static constexpr const char* kPuppet = "PlayerBody/NURU45";
    static constexpr const char* kShadow = "NutribeObj/Shadow";
    static constexpr const char* kDoorMarker = "NutribeObj/DoorMark";
    static constexpr const char* kBubble = "NutribeObj/Message";
    static constexpr const char* kPlainSkin = "m_skin_0";
    static constexpr const char* kCard = "NutribeObj/PlayerUI";
    // How much taller the street draws the runner's avatar body.
    static constexpr float kStreetBody = 3;

    static engine::Ref<Player> GetPlayer;

    engine::Ref<engine::GameObject> m_Camera;
    engine::Ref<engine::SkeletalPuppet> NURU_apPortrait;
    float MoveSPeed = 1.25f;
    float AniSPeed = 3;
    std::string PlayerID;
    engine::Vector3 m_Scale{1, 1, 1};
    engine::Ref<engine::Animator> ani;
    engine::Ref<engine::Text> GetName;
    engine::Vector3 m_Text_Scale{1, 1, 1};
    engine::Ref<PhotonView> PV;
    // Empty until "DataSet" has brought the owner's village data.
    std::optional<Member_Item> m_itemdata;
    std::vector<Member_House_Item> m_houseitem;
    engine::Ref<engine::GameObject> Door;
    DoorEvent Event;
    std::string NuruSkn;

    void SetName(const std::string& Name, const std::string& Skin);
    void AniSet(float Speed, float Scale);
    void SendText(engine::Vector3 pos, const std::string& t, int PvID);
    void DataSet(const std::string& Data, const std::string& HouseItems, const std::string& ID);
    engine::Routine SkinCheange(std::function<void()> action);
    void CallEnterDoor();
    // A tap on another player's avatar opens that player's card; the own avatar takes none.
    void GetHit() override;
    // A place the own avatar touches offers its entry (shows the marker), or takes it back;
    // leaving a place takes back only its own offer, whatever order the contacts end and begin in.
    void offerDoor(DoorEvent action, const engine::Component& place);
    void withdrawDoor(const engine::Component& place);
    // The own avatar when `other` is one of its colliders (on the body or a child), else null.
    static Player* ownAvatarOf(engine::Collider2D& other);
    // A remote call that arrived for this avatar, with its sender.
    void remoteCall(const std::string& method, const PhotonView::Arguments& arguments, int senderActor);

    // The avatar code of a created avatar: its object name up to the first "(".
    std::string avatarCode() const;
    // A skin code from a peer that names a shipped "_45" texture, else the plain skin.
    static std::string shippedSkin(const std::string& code);
    // Letters, digits and "_" only, at least one.
    static bool plainCode(const std::string& code);

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void makeLabel(const std::string& name);
    void makePuppet(const std::string& skin);
    void registerCalls();
    void walk();
    bool callsRegistered_ = false;
    const engine::Component* doorPlace_ = nullptr;
};

}  // namespace NuTripe
