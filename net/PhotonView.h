#pragma once
// PhotonView: the identity of a networked object of the room on its copy in this client's
// scene: the object's id and the actor that owns it. Remote calls go out through the server
// link's messaging client; the village's receiver hands the calls that arrive to the view of
// their object, which runs the handler registered under the call's name with the sender.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/messaging/MessagingTypes.h"

namespace engine {
template <class T> class TypeBuilder;
}

class PhotonView : public engine::Component {
public:
    static void bind(engine::TypeBuilder<PhotonView>& type);

    using Arguments = std::vector<platform::RemoteCallArgument>;
    using Handler = std::function<void(const Arguments&, int senderActor)>;

    int ViewID = 0;
    int OwnerActor = 0;

    // Sets the identity and makes the view findable by its id.
    void assign(int viewId, int ownerActor);
    // The view of a live object with this id, or null.
    static PhotonView* find(int viewId);
    // Owned by this client's actor in the current room.
    bool IsMine() const;
    // Raises a remote call on this object; false when there is no room to send it in.
    bool RPC(const std::string& method, platform::RemoteCallTarget target, const Arguments& arguments) const;
    void onCall(const std::string& method, Handler handler);
    // Runs the handler of `method`; false when there is none.
    bool deliver(const std::string& method, const Arguments& arguments, int senderActor) const;

    static std::map<int, engine::Ref<PhotonView>> views;

protected:
    void onDestroy() override;

private:
    std::map<std::string, Handler> handlers_;
};
