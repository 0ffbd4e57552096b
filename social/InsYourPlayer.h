#pragma once
// InsYourPlayer: the village scene's receiver of the room. Once the village room is joined it
// creates the own avatar for everyone in the room and asks for the village data; when another
// player enters it introduces the own avatar to them. It also builds the copies of the other
// players' avatars, removes those of players who left, and hands the remote calls to the avatar
// they name (a call for an avatar that is gone is ignored). Avatar templates are named by plain
// avatar codes of shipped templates only; any other code shows the first avatar.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "platform/messaging/MessagingCallbacks.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

class InsYourPlayer : public engine::Component, public platform::MessagingCallbacks {
public:
    static void bind(engine::TypeBuilder<InsYourPlayer>& type);

    static constexpr const char* kAvatarFolder = "PlayerBody/";
    static constexpr const char* kFirstAvatar = "A0";
    static constexpr const char* kRunnerController = "RunRun3.PlayerControl";

    engine::Vector3 InsPos;
    engine::Ref<engine::GameObject> m_Obj;

    void OnJoinedRoom();
    void OnPlayerEnteredRoom(const platform::Player& player);
    // Every runner player object of the scene turned into a village avatar (no caller of the
    // game's; a scene may bind it).
    void InitPlayer();
    // The one turn of a runner player object into a village avatar: the avatar component, a
    // kinematic body, the street's scale, and the runner's controller taken off. The templates'
    // controller runs it when it is created in the village.
    static void makeAvatar(engine::GameObject& body);
    // The template of an avatar code: "PlayerBody/" + the code when it is a plain code of a
    // shipped template, else the first avatar's.
    static std::string avatarPath(const std::string& code);

    void onJoinedRoom() override { OnJoinedRoom(); }
    void onPlayerEnteredRoom(const platform::Player& player) override { OnPlayerEnteredRoom(player); }
    void onObjectCreated(const platform::NetworkedObject& object) override;
    void onObjectDestroyed(int objectId) override;
    void onRemoteCall(int objectId, const std::string& method,
                      const std::vector<platform::RemoteCallArgument>& arguments, int senderActor) override;

protected:
    void awake() override;
    void onDestroy() override;

private:
    // This client's copy of a networked avatar.
    engine::GameObject* build(const platform::NetworkedObject& object);
    bool listening_ = false;
};
