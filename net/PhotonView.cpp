/*
 * Keeps a static index from object id to view and routes remote calls by method name. A view
 * enters the index through assign and leaves it on destruction. Outgoing calls need the link's
 * messaging client; incoming ones run the handler registered with onCall.
 */
#include "net/PhotonView.h"

#include "engine/core/Registry.h"
#include "net/QelPhoton_Manager.h"

std::map<int, engine::Ref<PhotonView>> PhotonView::views;

void PhotonView::assign(int viewId, int ownerActor) {
    // The old id is dropped first, or the index would go on finding this view under it; 0 counts
    // as not yet assigned.
    if (ViewID != 0) views.erase(ViewID);
    ViewID = viewId;
    OwnerActor = ownerActor;
    views[viewId] = engine::Ref<PhotonView>(this);
}

PhotonView* PhotonView::find(int viewId) {
    auto it = views.find(viewId);
    return it == views.end() ? nullptr : it->second.get();
}

bool PhotonView::IsMine() const {
    QelPhoton_Manager* link = QelPhoton_Manager::instance();
    platform::MessagingClient* client = link ? link->client() : nullptr;
    // Outside a room no view is ours, whatever OwnerActor says.
    return client && client->state() == platform::ClientState::InRoom && OwnerActor == client->localActor();
}

bool PhotonView::RPC(const std::string& method, platform::RemoteCallTarget target, const Arguments& arguments) const {
    QelPhoton_Manager* link = QelPhoton_Manager::instance();
    platform::MessagingClient* client = link ? link->client() : nullptr;
    return client && client->remoteCall(ViewID, method, target, arguments);
}

// A second handler for the same method replaces the first.
void PhotonView::onCall(const std::string& method, Handler handler) { handlers_[method] = std::move(handler); }

bool PhotonView::deliver(const std::string& method, const Arguments& arguments, int senderActor) const {
    auto it = handlers_.find(method);
    if (it == handlers_.end()) return false;
    it->second(arguments, senderActor);
    return true;
}

void PhotonView::onDestroy() {
    auto it = views.find(ViewID);
    // Another view may have taken over this id since, and its entry must stay.
    if (it != views.end() && it->second.get() == this) views.erase(it);
}

void PhotonView::bind(engine::TypeBuilder<PhotonView>& type) {
    type.field("ViewID", &PhotonView::ViewID).field("OwnerActor", &PhotonView::OwnerActor);
}
