/*
 * Puts the players' avatars into the village room and keeps them matched to the objects the
 * messaging client reports. awake() registers for the client's callbacks; OnJoinedRoom() then
 * makes the player's own avatar and onObjectCreated() those of the others, both through build().
 * build() gives each avatar a PhotonView with the network id, by which later destroy events and
 * remote calls find it. InitPlayer() separately turns bodies already in the scene that carry the
 * runner controller into avatars.
 */
#include "social/InsYourPlayer.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "model/Member_DataInfo.h"
#include "model/Member_Mascot.h"
#include "net/PhotonTransformView.h"
#include "net/PhotonView.h"
#include "net/QelPhoton_Manager.h"
#include "social/NuTripe_GetPlayerData.h"
#include "social/NuTripe_Player.h"
#include "social/SocialWidgets.h"
#include "state/HubContext.h"

namespace {

// The negative x mirrors the avatar left to right; its size is the same on all axes.
constexpr engine::Vector3 kAvatarScale{-0.21739f, 0.21739f, 0.21739f};

platform::MessagingClient* client() {
    QelPhoton_Manager* link = social::link();
    return link ? link->client() : nullptr;
}

}  // namespace

// Falls back to the first avatar when the code is not plain or has no template. The plain test
// comes first, so a code that fails it is never used to load a resource.
std::string InsYourPlayer::avatarPath(const std::string& code) {
    if (NuTripe::Player::plainCode(code) && engine::Resources::load<engine::Prefab>(kAvatarFolder + code))
        return kAvatarFolder + code;
    return std::string(kAvatarFolder) + kFirstAvatar;
}

void InsYourPlayer::awake() {
    platform::MessagingClient* c = client();
    if (!c) return;
    c->addCallbacks(*this);
    listening_ = true;
    // The room may have been joined before the scene was in place.
    if (c->state() != platform::ClientState::InRoom) return;
    // Catches up on what the callbacks would have brought. The own avatar is made by
    // OnJoinedRoom(), so the loop after it takes only objects of other actors.
    OnJoinedRoom();
    for (const auto& [id, object] : c->objects())
        if (object.ownerActor != c->localActor()) onObjectCreated(object);
}

void InsYourPlayer::onDestroy() {
    // Only a registration that awake() really made is taken back; with no client at that time
    // listening_ stayed false.
    if (platform::MessagingClient* c = client(); c && listening_) c->removeCallbacks(*this);
    listening_ = false;
}

engine::GameObject* InsYourPlayer::build(const platform::NetworkedObject& object) {
    // The path arrives over the network, so it is not loaded as it stands. Its folder is cut off
    // and the rest goes through avatarPath() again; a path outside the avatar folder gives the
    // first avatar. rfind with position 0 tests the beginning only.
    const std::string path = object.resourcePath.rfind(kAvatarFolder, 0) == 0
                                 ? avatarPath(object.resourcePath.substr(std::string(kAvatarFolder).size()))
                                 : avatarPath(std::string());
    auto prefab = engine::Resources::load<engine::Prefab>(path);
    if (!prefab) {
        engine::Log::error("village: no avatar template " + path);
        return nullptr;
    }
    const engine::Vector3 at{object.position[0], object.position[1], object.position[2]};
    engine::GameObject* avatar = engine::instantiate(*prefab, at, engine::Quaternion::identity());
    if (!avatar) return nullptr;
    // A template may bring its own view. It must be assigned the id and owner, since
    // onObjectCreated(), onObjectDestroyed() and onRemoteCall() look avatars up by that id.
    PhotonView* view = avatar->getComponent<PhotonView>();
    if (!view) view = avatar->addComponent<PhotonView>();
    view->assign(object.id, object.ownerActor);
    // The copies walk where the owner walks.
    if (!avatar->getComponent<PhotonTransformView>()) avatar->addComponent<PhotonTransformView>();
    return avatar;
}

void InsYourPlayer::makeAvatar(engine::GameObject& body) {
    engine::Engine* e = engine::Engine::current();
    const engine::ComponentType* runner = e ? e->registry().find(kRunnerController) : nullptr;
    if (!body.getComponent<NuTripe::Player>()) body.addComponent<NuTripe::Player>();
    // A kinematic body is not moved by gravity or collisions, so physics does not compete with the
    // avatar's own movement.
    if (auto* rig = body.getComponent<engine::Rigidbody2D>()) rig->setType(engine::BodyType2D::Kinematic);
    body.transform()->setLocalScale(kAvatarScale);
    // If the runner controller is not registered there is no type to look for, and the avatar is
    // ready as it is.
    if (!runner) return;
    for (const auto& c : body.components())
        if (e->registry().typeOf(*c) == runner) engine::destroy(c.get());
}

void InsYourPlayer::InitPlayer() {
    engine::Engine* e = engine::Engine::current();
    const engine::ComponentType* runner = e ? e->registry().find(kRunnerController) : nullptr;
    if (!runner) return;
    // Bodies are gathered first and changed afterwards, because makeAvatar() adds and destroys
    // components, which would disturb the lists this walk is reading.
    std::vector<engine::GameObject*> bodies;
    std::vector<engine::Transform*> open;
    for (engine::GameObject* root : e->rootObjects()) open.push_back(root->transform());
    // Walks the whole scene tree with a stack of its own in place of recursion. The break above
    // the children's step keeps a body with two runner components from being listed twice.
    while (!open.empty()) {
        engine::Transform* t = open.back();
        open.pop_back();
        for (const auto& c : t->gameObject()->components())
            if (e->registry().typeOf(*c) == runner) {
                bodies.push_back(t->gameObject());
                break;
            }
        for (engine::Transform* child : t->children()) open.push_back(child);
    }
    for (engine::GameObject* body : bodies) makeAvatar(*body);
}

void InsYourPlayer::OnJoinedRoom() {
    platform::MessagingClient* c = client();
    QelPhoton_Manager* link = social::link();
    // Joining a room other than the village makes no avatar.
    if (!c || !link || c->roomName() != QelPhoton_Manager::kVillageRoom) return;
    // The client creates the networked object first; build() then makes the local body under the
    // id it returned.
    const auto object = c->instantiate(avatarPath(link->CurrentMemberData.mbr_sys_img), {InsPos.x, InsPos.y, InsPos.z});
    if (!object) return;
    engine::GameObject* avatar = build(*object);
    if (!avatar) return;
    m_Obj = avatar;
    avatar->transform()->setLocalScale(kAvatarScale);
    link->GetMemberitem();
    link->GetMemberHouseSkin();
    link->GetMemberHouseItem();
}

// A newcomer has not heard what was sent before, so the own name, creature skin, player data and
// position are sent again. Without an own avatar and its view there is nothing to tell.
void InsYourPlayer::OnPlayerEnteredRoom(const platform::Player&) {
    NuTripe::Player* own = NuTripe::Player::GetPlayer.get();
    PhotonView* view = own ? own->PV.get() : nullptr;
    if (!view) return;
    const Member_Mascot* mascot = HubContext::creature();
    QelPhoton_Manager* link = social::link();
    view->RPC("SetName", platform::RemoteCallTarget::Others,
              {link ? link->CurrentMemberData.mbr_alias : std::string(), mascot ? mascot->mm_skin : std::string()});
    NuTripe::GetPlayerData::SendData();
    if (auto* place = own->getComponent<PhotonTransformView>()) place->resend();
}

void InsYourPlayer::onObjectCreated(const platform::NetworkedObject& object) {
    platform::MessagingClient* c = client();
    // The id test prevents a second body for an object already built, for instance when awake()
    // and a later event both report it.
    if (!c || c->roomName() != QelPhoton_Manager::kVillageRoom || PhotonView::find(object.id)) return;
    build(object);
}

void InsYourPlayer::onObjectDestroyed(int objectId) {
    // An object that never got a body here is simply passed over.
    if (PhotonView* view = PhotonView::find(objectId)) engine::destroy(view->gameObject());
}

void InsYourPlayer::onRemoteCall(int objectId, const std::string& method,
                                 const std::vector<platform::RemoteCallArgument>& arguments, int senderActor) {
    PhotonView* view = PhotonView::find(objectId);
    NuTripe::Player* avatar = view ? view->getComponent<NuTripe::Player>() : nullptr;
    // Calls for an object without a body, or whose body has no Player component, are dropped.
    if (!avatar) return;
    avatar->remoteCall(method, arguments, senderActor);
}

void InsYourPlayer::bind(engine::TypeBuilder<InsYourPlayer>& type) {
    type.field("InsPos", &InsYourPlayer::InsPos)
        .field("m_Obj", &InsYourPlayer::m_Obj)
        .method("InitPlayer", &InsYourPlayer::InitPlayer);
}
