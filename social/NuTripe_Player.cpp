/*
 * Runs one avatar in two roles, chosen by whether its PhotonView is the client's own. The own copy
 * builds its label, creature and door marker in start, then walks after the camera and sends
 * "AniSet" from update. The other copies do nothing by themselves: remoteCall checks the sender
 * and delivers to the handlers of registerCalls, which check the argument types and call SetName,
 * AniSet, SendText or DataSet. What those store is handed to the player card when GetHit opens it.
 */
#include "social/NuTripe_Player.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletalPuppet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "model/JsonSettings.h"
#include "model/Member_DataInfo.h"
#include "model/Member_Mascot.h"
#include "social/ChatBox.h"
#include "social/NuTripe_GetPlayerData.h"
#include "social/NuTripe_PlayerUI.h"
#include "social/SocialWidgets.h"
#include "state/HubContext.h"

namespace NuTripe {

// The own avatar, set in start and reset when it is destroyed; null in between, so users have to
// check it.
engine::Ref<Player> Player::GetPlayer;

namespace {

using Target = platform::RemoteCallTarget;

// The same number as Message::kScale. Keep the two equal, or a bubble changes size once
// Message::update takes over.
constexpr float kBubbleScale = 4.600028f;

engine::GameObject* make(const char* resource, engine::Transform* parent) {
    auto prefab = engine::Resources::load<engine::Prefab>(resource);
    if (!prefab) {
        engine::Log::error(std::string("village: no template ") + resource);
        return nullptr;
    }
    return engine::instantiate(*prefab, parent);
}

// Null stands both for a missing argument and for one of another type, so a handler needs a single
// check per argument.
const std::string* textAt(const PhotonView::Arguments& a, std::size_t i) {
    return i < a.size() ? std::get_if<std::string>(&a[i]) : nullptr;
}
const double* numberAt(const PhotonView::Arguments& a, std::size_t i) {
    return i < a.size() ? std::get_if<double>(&a[i]) : nullptr;
}

}  // namespace

bool Player::plainCode(const std::string& code) {
    if (code.empty()) return false;
    // The parameter is unsigned because std::isalnum is undefined for negative char values.
    // Refusing "/" and "." keeps a code from leading to another resource folder.
    return std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

std::string Player::shippedSkin(const std::string& code) {
    if (!plainCode(code)) return kPlainSkin;
    engine::Resources* r = engine::Resources::current();
    // The code "m_skin_3", for example, is looked up as "Nuru_Skin/m_skin_3_45"; an empty result
    // means there is no such picture.
    if (r && r->findPicture("Nuru_Skin/" + code + "_45").empty()) return kPlainSkin;
    return code;
}

std::string Player::avatarCode() const {
    const std::string& name = gameObject()->name();
    // "abc(Clone)" gives "abc"; a name without "(" is returned whole, because find then yields
    // npos.
    return name.substr(0, name.find('('));
}

void Player::awake() {
    // The runner's template draws its body for the runner's camera; on the street the avatar is
    // three times as tall, which is the figure its shadow, label and door marker are placed for.
    for (const char* part : {"Root Unit 0", "PlayerCollider"})
        if (engine::Transform* t = transform()->find(part)) t->setLocalScale(t->localScale() * kStreetBody);
    if (engine::GameObject* shadow = make(kShadow, transform())) {
        shadow->transform()->setLocalPosition({0.11f, -2.98f, 0});
        shadow->transform()->setLocalScale({0.8216124f, 0.3108077f, 0.8216124f});
    }
}

void Player::start() {
    if (engine::Camera* camera = engine::Camera::main()) m_Camera = camera->gameObject();
    // Must come before the ownership check: it fills in the PhotonView that check reads, and
    // copies of other players need the handlers as well.
    registerCalls();
    if (!PV || !PV->IsMine()) return;
    GetPlayer = this;
    const Member_DataInfo& me = social::self();
    makeLabel(me.mbr_alias);
    const Member_Mascot* mascot = HubContext::creature();
    const std::string skin = mascot ? mascot->mm_skin : std::string();
    // The creature rides along only if its health rounds to more than 0: 0.5 rounds to 1 and shows
    // it, 0.4 rounds to 0 and does not.
    if (mascot && mascot->mm_hp.roundedHalfAwayFromZero(0).toDouble() > 0) makePuppet(skin);
    if (engine::Transform* elf = transform()->find("ElfMove")) engine::destroy(elf->gameObject());
    if (engine::GameObject* door = make(kDoorMarker, transform())) {
        Door = door;
        door->setActive(false);
        if (auto* trigger = door->getComponentInChildren<engine::EventTrigger>(true)) {
            // The click handler may outlive the avatar, so it holds a Ref and checks it at the
            // time of the click.
            engine::Ref<Player> me(this);
            trigger->add(engine::EventTriggerType::PointerClick, [me](engine::PointerEventData&) {
                if (Player* p = me.get()) p->CallEnterDoor();
            });
        }
    }
    // The order of the arguments is a contract with the "SetName" handler in registerCalls: name
    // first, then skin.
    PV->RPC("SetName", Target::Others, {PhotonView::Arguments::value_type(me.mbr_alias), skin});
    if (GetPlayerData::M_Item) GetPlayerData::SendData();
}

void Player::onDestroy() {
    // Resets the shared reference only if it still points here, so a copy of another player
    // leaving does not clear it.
    if (GetPlayer.get() == this) GetPlayer.reset();
}

void Player::makeLabel(const std::string& name) {
    engine::GameObject* label = make(kNameLabel, transform());
    if (!label) return;
    label->transform()->setLocalPosition({0, 4.7f, 0});
    GetName = label->getComponentInChildren<engine::Text>(true);
    if (engine::Text* text = GetName.get()) {
        // Remembers the template's scale; walk and AniSet derive the label's scale from it rather
        // than from the current one, so the sign does not build up.
        m_Text_Scale = text->transform()->localScale();
        text->text = name;
    }
}

void Player::makePuppet(const std::string& skin) {
    engine::GameObject* puppet = make(kPuppet, transform());
    if (!puppet) return;
    NURU_apPortrait = puppet->getComponent<engine::SkeletalPuppet>();
    const std::string texture = "Nuru_Skin/" + shippedSkin(skin) + "_45";
    if (engine::SkeletalPuppet* p = NURU_apPortrait.get()) {
        engine::Ref<engine::SkeletalPuppet> held(p);
        p->whenReady([held, texture] {
            if (engine::SkeletalPuppet* q = held.get()) q->setSlotTexture("Image", texture);
        });
    }
}

void Player::registerCalls() {
    // Reached from start and from remoteCall, whichever comes first. The flag is set only after
    // the view was found, so a try without one is repeated on the next call, while handlers are
    // registered just once.
    if (callsRegistered_) return;
    // Calls may come in the pass that created the copy, before its start.
    m_Scale = transform()->localScale();
    ani = getComponent<engine::Animator>();
    PV = getComponent<PhotonView>();
    PhotonView* view = PV.get();
    if (!view) return;
    callsRegistered_ = true;
    engine::Ref<Player> me(this);
    // Each handler drops a call whole if an argument it needs is missing or of another type;
    // nothing is applied in part. The handlers hold a Ref since the view could call them after the
    // avatar is gone.
    view->onCall("SetName", [me](const PhotonView::Arguments& a, int) {
        const std::string *name = textAt(a, 0), *skin = textAt(a, 1);
        if (Player* p = me.get(); p && name && skin) p->SetName(*name, *skin);
    });
    view->onCall("AniSet", [me](const PhotonView::Arguments& a, int) {
        const double *speed = numberAt(a, 0), *scale = numberAt(a, 1);
        if (Player* p = me.get(); p && speed && scale)
            p->AniSet(static_cast<float>(*speed), static_cast<float>(*scale));
    });
    view->onCall("SendText", [me](const PhotonView::Arguments& a, int sender) {
        const double *x = numberAt(a, 0), *y = numberAt(a, 1), *z = numberAt(a, 2), *id = numberAt(a, 4);
        const std::string* text = textAt(a, 3);
        if (!x || !y || !z || !text || !id) return;
        // The speaker's avatar must be the sender's own too.
        const PhotonView* speaker = PhotonView::find(static_cast<int>(*id));
        if (!speaker || speaker->OwnerActor != sender) return;
        if (Player* p = me.get())
            p->SendText({static_cast<float>(*x), static_cast<float>(*y), static_cast<float>(*z)}, *text,
                        static_cast<int>(*id));
    });
    view->onCall("DataSet", [me](const PhotonView::Arguments& a, int) {
        const std::string *data = textAt(a, 0), *items = textAt(a, 1), *id = textAt(a, 2);
        if (Player* p = me.get(); p && data && items && id) p->DataSet(*data, *items, *id);
    });
}

void Player::remoteCall(const std::string& method, const PhotonView::Arguments& arguments, int senderActor) {
    // A call can arrive before start has run, when neither the view nor the handlers are set up
    // yet.
    registerCalls();
    PhotonView* view = PV.get();
    // The one gate for ownership: the handlers for "SetName", "AniSet" and "DataSet" ignore the
    // sender they get, so calls must come through here.
    if (!view || view->OwnerActor != senderActor) {
        engine::Log::info("village: call " + method + " on an avatar its sender does not own ignored");
        return;
    }
    view->deliver(method, arguments, senderActor);
}

void Player::update() {
    if (PhotonView* view = PV.get(); view && view->IsMine()) walk();
}

void Player::walk() {
    engine::GameObject* camera = m_Camera.get();
    if (!camera) return;
    engine::Transform* t = transform();
    const engine::Vector3 p = t->position();
    const float cx = camera->transform()->position().x;
    const float x = p.x;
    // The part of the remaining distance covered in this frame. With MoveSPeed 1.25 and a frame of
    // 0.02 s it is 0.025, so a gap of 4 shrinks by 0.1. The clamp stops a long frame from
    // overshooting: 1 s would give 1.25.
    const float share = std::clamp(MoveSPeed * static_cast<float>(engine::Time::deltaTime()), 0.0f, 1.0f);
    const float target = x + (cx - x) * share;
    if (std::fabs(x - cx) > 0.01f)
        t->setPosition({target, p.y, 0});
    else if (std::fabs(x - cx) < 0.01f)
        t->setPosition({cx, p.y, 0});
    engine::Text* label = GetName.get();
    engine::GameObject* door = Door.get();
    // The body is mirrored through a negative x scale, and the label gets the same sign so that
    // its name still reads the right way round. With equal positions neither branch runs and the
    // last facing stays.
    if (cx > x) {
        t->setLocalScale(m_Scale);
        if (label) label->transform()->setLocalScale(m_Text_Scale);
        if (door) door->transform()->setLocalScale({-1, 1, 1});
    } else if (cx < x) {
        t->setLocalScale({-m_Scale.x, m_Scale.y, m_Scale.z});
        if (label) label->transform()->setLocalScale({-m_Text_Scale.x, m_Text_Scale.y, m_Text_Scale.z});
        if (door) door->transform()->setLocalScale({1, 1, 1});
    }
    // Taken after the step, from the distance still to go: 0.5 left with AniSPeed 3 gives 1.5. The
    // facing sent along is the one just set above.
    const float speed = std::fabs(t->position().x - cx) * AniSPeed;
    if (PhotonView* view = PV.get())
        view->RPC("AniSet", Target::Others, {static_cast<double>(speed), static_cast<double>(t->localScale().x)});
    if (engine::Animator* a = ani.get()) a->setFloat("NowSpeed", speed);
}

void Player::AniSet(float Speed, float Scale) {
    if (engine::Animator* a = ani.get()) a->setFloat("NowSpeed", Speed);
    // Only x, which carries the facing, comes from the owner; y and z are taken from this copy's
    // own starting scale.
    transform()->setLocalScale({Scale, m_Scale.y, m_Scale.z});
    if (engine::Text* label = GetName.get())
        label->transform()->setLocalScale(
            {Scale < 0 ? m_Text_Scale.x : -m_Text_Scale.x, m_Text_Scale.y, m_Text_Scale.z});
}

void Player::SetName(const std::string& Name, const std::string& Skin) {
    // An existing label shows that the avatar was set up before. A repeated call then changes the
    // name only, so no second label or creature is created.
    if (engine::Text* label = GetName.get()) {
        label->text = Name;
        return;
    }
    makeLabel(Name);
    // Kept as received, for the player card; shippedSkin is applied only where the texture name is
    // built.
    NuruSkn = Skin;
    engine::GameObject* puppet = make(kPuppet, transform());
    if (puppet) NURU_apPortrait = puppet->getComponent<engine::SkeletalPuppet>();
    if (engine::Transform* elf = transform()->find("ElfMove")) engine::destroy(elf->gameObject());
    const std::string texture = "Nuru_Skin/" + shippedSkin(Skin) + "_45";
    engine::Ref<engine::SkeletalPuppet> held = NURU_apPortrait;
    startRoutine(SkinCheange([held, texture] {
        if (engine::SkeletalPuppet* q = held.get()) q->setSlotTexture("Image", texture);
    }));
}

// The action is taken by value so that it lives in the routine across the wait; a reference to the
// caller's temporary would dangle by then.
engine::Routine Player::SkinCheange(std::function<void()> action) {
    co_await engine::waitSeconds(0.1);
    action();
}

void Player::SendText(engine::Vector3 pos, const std::string& t, int PvID) {
    PhotonView* speakerView = PhotonView::find(PvID);
    if (!speakerView) return;
    engine::GameObject* speaker = speakerView->gameObject();
    engine::GameObject* bubble = make(kBubble, nullptr);
    if (!bubble) return;
    bubble->transform()->setPosition(pos);
    // Every public line is shown through the word filter.
    if (auto* text = bubble->getComponentInChildren<engine::Text>(true)) text->text = ChatBox::TextCheck(t);
    // The position is set first and the parent second, with the world position kept, so the bubble
    // starts at the sent place and then moves with the speaker.
    bubble->transform()->setParent(speaker->transform(), true);
    const float sign = speaker->transform()->localScale().x < 0 ? -1.0f : 1.0f;
    bubble->transform()->setLocalScale({sign * kBubbleScale, kBubbleScale, kBubbleScale});
    engine::destroy(bubble, 3);
    if (ChatBox* box = ChatBox::m_ChatBox.get()) box->NutChat(*speaker, t);
}

void Player::DataSet(const std::string& Data, const std::string& HouseItems, const std::string& ID) {
    JsonSettings settings;
    Member_Item item;
    // A record that cannot be read leaves the former data in place, whereas the furniture list
    // below is replaced on every call.
    if (settings.readRecord(Data, item)) m_itemdata = item;
    std::vector<Member_House_Item> pieces;
    // With exceptions turned off, broken text parses to a discarded value that is no array, so the
    // list just ends up empty. Within a good array, an unreadable element is left out and the rest
    // are kept.
    const auto list = nlohmann::json::parse(HouseItems, nullptr, false);
    if (list.is_array())
        for (const auto& element : list) {
            Member_House_Item piece;
            if (element.is_object() && settings.readRecord(element.dump(), piece)) pieces.push_back(piece);
        }
    m_houseitem = std::move(pieces);
    PlayerID = ID;
}

void Player::GetHit() {
    if (PhotonView* view = PV.get(); !view || view->IsMine()) return;
    engine::GameObject* card = make(kCard, nullptr);
    if (!card) return;
    card->transform()->setPosition(transform()->position() + engine::Vector3{0.7f, 0.2f, 0});
    auto* ui = card->getComponent<PlayerUI>();
    if (!ui) return;
    ui->GetItem = m_itemdata;
    ui->PlayID = PlayerID;
    ui->house_Items = m_houseitem;
    ui->m_img = avatarCode();
    ui->m_name = GetName.get() ? GetName->text : std::string();
    ui->NuruSkin = NuruSkn;
}

void Player::CallEnterDoor() {
    // Empty while no place offers its entry; calling an empty std::function would throw.
    if (Event) Event();
}

void Player::offerDoor(DoorEvent action, const engine::Component& place) {
    Event = std::move(action);
    doorPlace_ = &place;
    if (engine::GameObject* door = Door.get()) door->setActive(true);
}

void Player::withdrawDoor(const engine::Component& place) {
    // The pointer serves as an identity and is only compared. If place B offers before place A is
    // left, it holds B, so A's withdrawal ends here and B's marker stays.
    if (doorPlace_ != &place) return;
    Event = nullptr;
    doorPlace_ = nullptr;
    if (engine::GameObject* door = Door.get()) door->setActive(false);
}

Player* Player::ownAvatarOf(engine::Collider2D& other) {
    Player* own = GetPlayer.get();
    // The parent search covers colliders on child objects. Without the check of own first, a
    // collider belonging to no avatar would compare null with null.
    return own && other.gameObject()->getComponentInParent<Player>() == own ? own : nullptr;
}

void Player::bind(engine::TypeBuilder<Player>& type) {
    type.field("MoveSPeed", &Player::MoveSPeed)
        .field("AniSPeed", &Player::AniSPeed)
        .method("CallEnterDoor", &Player::CallEnterDoor)
        .method("GetHit", &Player::GetHit);
}

}  // namespace NuTripe
