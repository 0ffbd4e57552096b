/*
 * Shows farm skins or creature skins, depending on GetMode, as a row that is paged sideways, and
 * sells the selected one. Load() builds the row once; SkinCode is the selected index and Target_X
 * the resting place of the row, and both must move together. refresh() copies the selected entry
 * into NowFarmSkin or Now_Mascot_Skin, which the purchase then reads. BuyItBefore() asks for
 * confirmation, BuyIt(int) carries it out through buy() and plays the pop animation, while the
 * BuyIt() without argument buys a farm skin directly.
 */
#include "economy/UI_Modeling.h"

#include <algorithm>
#include <cmath>

#include "economy/MoldingShop.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Member_DataInfo.h"
#include "model/Member_Farm_Skin.h"
#include "model/Member_Mascot.h"
#include "model/Member_Mascot_Skin.h"
#include "platform/SecureRandom.h"
#include "platform/services/Services.h"
#include "state/HubContext.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "state/earth_sql.h"
#include "ui/Message_Pub.h"
#include "ui/go_die_in_3ss.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/text_type_write_pro.h"
#include "ui/ui_messageYesNoVer002.h"
#include "ui/PointerDrag.h"

namespace {

// Gives each new ownership row an id of its own; the generator supplies text, which is parsed into
// a Guid.
Guid freshGuid() {
    Guid g;
    Guid::parse(platform::SecureRandom::guid(), g);
    return g;
}

void setText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->text = text;
}

// The templates may draw with a SpriteRenderer or with an Image, so whichever is present gets the
// picture.
void setPicture(engine::GameObject* item, const std::string& path) {
    if (auto* r = item->getComponent<engine::SpriteRenderer>()) r->sprite = engine::SpriteLoader::load(path);
    if (auto* i = item->getComponent<engine::Image>()) i->sprite = engine::SpriteLoader::load(path);
}

std::string priceText(std::int32_t price, std::int32_t unit) {
    if (unit == 2) return std::to_string(price) + " 豆幣";
    if (unit == 1) return std::to_string(price) + " 金幣";
    return "免費 >_O";
}

// Farm skins are matched by id, creature skins below by code. Both functions return a pointer into
// the shared list, which is valid only until that list grows or is replaced.
const Member_Farm_Skin* farmSkinOf(const Sys_Farm_Skin& row) {
    const auto& owned = earth_sql::pubMemberFarmSkin;
    auto it =
        std::find_if(owned.begin(), owned.end(), [&](const Member_Farm_Skin& s) { return s.sfs_gu_id == row.gu_id; });
    return it == owned.end() ? nullptr : &*it;
}

const Member_Mascot_Skin* creatureSkinOf(const Sys_Mascot_Skin& row) {
    const auto& owned = earth_sql::pubMemberMascotSkin;
    auto it = std::find_if(owned.begin(), owned.end(),
                           [&](const Member_Mascot_Skin& s) { return s.mms_code == row.sms_code; });
    return it == owned.end() ? nullptr : &*it;
}

bool fingerDown() { return engine::Input::getMouseButton(0) || engine::Input::touchCount() == 1; }

}  // namespace

// The row's resting height is read before anything moves it; GoMoveToTarGet() steers back to it.
// The shop must be found before Load(), which reaches say() through refresh() and would otherwise
// drop the first line. The leading :: is needed because the member has the same name as the class.
void UI_Modeling::start() {
    if (engine::GameObject* m = MoveTarGet.get()) O_y = m->transform()->localPosition().y;
    MoldingShop = getComponentInParent<::MoldingShop>();
    if (engine::Transform* parent = transform()->parent())
        Lerp = parent->gameObject()->getComponentInParent<lerp_move_ani_public>();
    Load();
}

// Creature skins come from a list shared by the shop class, farm skins from this object's own
// GetSkins, so every bounds check has to go through here.
std::size_t UI_Modeling::rows() const {
    return GetMode == LoadMode::Mascot_Skin ? ::MoldingShop::Mascot_Skins.size() : GetSkins.size();
}

void UI_Modeling::Load() {
    // The flag is set before the work, so later calls return at once and the row is not built
    // twice.
    if (loaded_) return;
    loaded_ = true;
    engine::Transform* club = SkinClub ? SkinClub->transform() : nullptr;
    // A missing template or parent skips just the picture; the entry stays in the catalogue and
    // can still be paged to.
    const auto copy = [&](const engine::Ref<engine::GameObject>& tpl, const std::string& picture, engine::Vector3 at) {
        if (!tpl || !club) return;
        engine::GameObject* item = engine::instantiate(*tpl.get(), club);
        item->setActive(true);
        setPicture(item, picture);
        item->transform()->setLocalPosition(at);
    };
    if (GetMode == LoadMode::Mascot_Skin) {
        const auto& skins = ::MoldingShop::Mascot_Skins;
        for (std::size_t i = 0; i < skins.size(); ++i)
            copy(Mascot_Skin_Orangenal, "Nuru_Skin/Shop/" + skins[i].sms_code,
                 {Dis * static_cast<float>(i), 45.26f, 0});
        if (!skins.empty()) Now_Mascot_Skin = skins.front();
    } else {
        GetSkins.clear();
        HubContext::sysFarmSkins(GetSkins);
        for (std::size_t i = 0; i < GetSkins.size(); ++i)
            copy(Farm_Skin_Orangenal, "notian/" + GetSkins[i].sfs_code, {Dis * static_cast<float>(i), 0, 0});
        if (!GetSkins.empty()) NowFarmSkin = GetSkins.front();
    }
    refresh();
    // An empty catalogue (not received yet) leaves an empty row resting at 0.
    min_x = rows() > 1 ? -Dis * static_cast<float>(rows() - 1) : 0;
}

// The row is active only while Lerp reports go_move, and stays hidden when no Lerp was found.
// Comparing first avoids calling setActive on every frame.
void UI_Modeling::update() {
    if (engine::GameObject* club = SkinClub.get()) {
        const bool shown = Lerp && Lerp->go_move;
        if (club->activeSelf() != shown) club->setActive(shown);
    }
    GoMoveToTarGet();
}

// Does nothing while a finger or button is down, so easing does not fight the drag; the arrows
// keep their state meanwhile.
void UI_Modeling::GoMoveToTarGet() {
    if (fingerDown()) return;
    if (engine::GameObject* m = MoveTarGet.get()) {
        engine::Transform* t = m->transform();
        const engine::Vector3 p = t->localPosition();
        if (!Intouch) {
            // A row dragged past an end returns to that end, otherwise it heads for Target_X. With
            // min_x at -300, an x of 40 goes back to 0 and an x of -350 to -300. Each frame covers
            // 30% of what is left, so a gap of 100 becomes 70, then 49.
            const float x = p.x > 0 ? 0 : p.x < min_x ? min_x : Target_X;
            const engine::Vector3 goal{x, O_y, 0};
            t->setLocalPosition(p + (goal - p) * 0.3f);
        }
    }
    // arrow2 shows while there are entries after the selected one, arrow1 while there are entries
    // before it.
    if (engine::GameObject* a = arrow2.get()) a->setActive(min_x < Target_X);
    if (engine::GameObject* a = arrow1.get()) a->setActive(Target_X < 0);
}

void UI_Modeling::GetTouchDown() {
    Intouch = true;
    if (engine::GameObject* m = MoveTarGet.get()) downPos = m->transform()->localPosition();
}

void UI_Modeling::GetDrag() { ui::dragSideways(MoveTarGet.get()); }

// Intouch is cleared before the early returns, otherwise the row would never ease back. A drag to
// the right by more than ChangeDis selects the previous entry, one to the left the next; a shorter
// drag changes nothing and the row slides back.
void UI_Modeling::GetTouchUp() {
    Intouch = false;
    engine::GameObject* m = MoveTarGet.get();
    if (!m) return;
    const float d = m->transform()->localPosition().x - downPos.x;
    if (std::fabs(d) <= ChangeDis) return;
    d > 0 ? previous() : next();
}

void UI_Modeling::GetTouchBut(int i) { i == 1 ? next() : previous(); }

// Keeps Target_X at -Dis times SkinCode. With Dis 100, entry 2 rests at -200 and moves to -100 as
// entry 1. From entry 0 the target would be 100, so it is set back to 0 and SkinCode is left
// alone; next() mirrors this at min_x.
void UI_Modeling::previous() {
    Target_X += Dis;
    if (Target_X > 0) {
        Target_X = 0;
        return;
    }
    --SkinCode;
    refresh();
}

void UI_Modeling::next() {
    Target_X -= Dis;
    if (Target_X < min_x) {
        Target_X = min_x;
        return;
    }
    ++SkinCode;
    refresh();
}

void UI_Modeling::say(const std::string& line) {
    text_type_write_pro* boss = MoldingShop ? MoldingShop->BossSay.get() : nullptr;
    if (!boss) return;
    boss->string_ = line;
    boss->SetBreak();
    boss->ShowText = false;
}

void UI_Modeling::refresh() {
    // Covers an empty catalogue too: labels and selected entry then stay as they were.
    if (SkinCode < 0 || static_cast<std::size_t>(SkinCode) >= rows()) return;
    if (GetMode == LoadMode::Mascot_Skin) {
        Now_Mascot_Skin = ::MoldingShop::Mascot_Skins[static_cast<std::size_t>(SkinCode)];
        say(Now_Mascot_Skin.sms_desc);
        setText(Title, Now_Mascot_Skin.sms_name);
        setText(Price, priceText(Now_Mascot_Skin.sms_price, Now_Mascot_Skin.price_unit));
        setText(HaveCount, creatureSkinOf(Now_Mascot_Skin) ? "已擁有" : "尚未擁有");
    } else {
        NowFarmSkin = GetSkins[static_cast<std::size_t>(SkinCode)];
        say(NowFarmSkin.sfs_desc);
        setText(Title, NowFarmSkin.sfs_name);
        setText(Price, priceText(NowFarmSkin.sfs_price, NowFarmSkin.price_unit));
        const Member_Farm_Skin* owned = farmSkinOf(NowFarmSkin);
        setText(HaveCount, owned ? "已擁有：" + std::to_string(owned->mfs_count) : "尚未擁有");
    }
}

bool UI_Modeling::ownsCreatureSkin() const { return creatureSkinOf(Now_Mascot_Skin) != nullptr; }

void UI_Modeling::BuyItBefore() {
    if (rows() == 0) return;
    if (GetMode == LoadMode::Mascot_Skin && ownsCreatureSkin()) {
        if (engine::GameObject* notice = earth_sql::InsUI("Message/Message_Pub"))
            if (auto* pub = notice->getComponent<Message_Pub>()) pub->Message = "已擁有此造型";
        return;
    }
    // A second press is ignored while the question is open. A box named des_in_3_time does not
    // count as open, so a new one may be created beside it.
    if (engine::GameObject* open = MessageY_N.get(); open && open->name() != "des_in_3_time") return;
    engine::GameObject* box = earth_sql::InsUI("ui/ui_messageYesNoVer002");
    if (!box) return;
    MessageY_N = box;
    auto* yesNo = box->getComponent<ui_messageYesNoVer002>();
    if (!yesNo) return;
    setText(yesNo->Body, "確定要購買嗎？");
    if (engine::EventTrigger* yes = yesNo->m_EventTrigger.get()) {
        // The box can outlive this panel, so the handler holds a reference and does nothing once
        // the panel is gone; a captured plain pointer would dangle.
        engine::Ref<UI_Modeling> self(this);
        yes->add(engine::EventTriggerType::PointerUp, [self](engine::PointerEventData&) {
            if (UI_Modeling* m = self.get()) m->BuyIt(0);
        });
    }
}

// Carries out one purchase, or returns false with nothing changed: every test comes before the
// first write. On success the count, the coins and the server copies are updated in that order.
bool UI_Modeling::buy(bool farm) {
    std::int32_t price = farm ? NowFarmSkin.sfs_price : Now_Mascot_Skin.sms_price;
    std::int32_t unit = farm ? NowFarmSkin.price_unit : Now_Mascot_Skin.price_unit;
    Member_DataInfo& member = HubContext::member();
    // Unit 2 pays from the farm coins and unit 1 from the gold coins; any other leaves the pointer
    // null and is refused below. A negative price is refused as well, since subtracting it would
    // add coins.
    std::int32_t* coins = unit == 2 ? &member.mbr_farm_coin : unit == 1 ? &member.mbr_gold_coin : nullptr;
    if (!coins || price < 0) {
        say(kNotForSale);
        return false;
    }
    // A balance equal to the price is enough and leaves 0.
    if (*coins < price) {
        say(kTooFew);
        return false;
    }
    std::int32_t owned = 0;
    if (farm) {
        auto& list = earth_sql::pubMemberFarmSkin;
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const Member_Farm_Skin& s) { return s.sfs_gu_id == NowFarmSkin.gu_id; });
        // Works out the new count without storing it: 3 owned gives 4. At the 32-bit limit the
        // addition overflows and the purchase ends before any coins are taken.
        if (it != list.end() && __builtin_add_overflow(it->mfs_count, 1, &owned)) return false;
        if (it == list.end()) {
            Member_Farm_Skin s;
            s.gu_id = freshGuid();
            Guid::parse(earth_sql::mbr_gu_id, s.mbr_gu_id);
            s.sfs_gu_id = NowFarmSkin.gu_id;
            list.push_back(s);
            // push_back may move the list to new memory, so the iterator has to be fetched again
            // before the count is written through it.
            it = list.end() - 1;
            owned = 1;
        }
        it->mfs_count = owned;
        *coins -= price;
        HubContext::link().WriteMemberFarmSkin(list);
    } else {
        auto& list = earth_sql::pubMemberMascotSkin;
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const Member_Mascot_Skin& s) { return s.mms_code == Now_Mascot_Skin.sms_code; });
        if (it != list.end() && __builtin_add_overflow(it->mms_count, 1, &owned)) return false;
        // Same steps as for farm skins, except that the new row refers to the skin by its code.
        if (it == list.end()) {
            Member_Mascot_Skin s;
            s.gu_id = freshGuid();
            Guid::parse(earth_sql::mbr_gu_id, s.mbr_gu_id);
            s.mms_code = Now_Mascot_Skin.sms_code;
            list.push_back(s);
            it = list.end() - 1;
            owned = 1;
        }
        it->mms_count = owned;
        *coins -= price;
        HubContext::link().WriteMemberMascotSkin(list);
    }
    // The coins go up with the ownership, so closing the game now cannot keep both.
    HubContext::link().WriteMemberData();
    say(kBought);
    setText(HaveCount, "已擁有：" + std::to_string(owned));
    return true;
}

// The argument is not used; it tells this confirmed purchase apart from the overload without one.
void UI_Modeling::BuyIt(int) {
    if (rows() == 0) return;
    const bool creature = GetMode == LoadMode::Mascot_Skin;
    // buy() has to stand first: with the operands swapped, farm skins would never be bought,
    // because && stops at a false left side. Only creature skins are followed by the question
    // whether to wear them.
    if (buy(!creature) && creature) {
        if (engine::GameObject* box = earth_sql::InsUI("ui/ui_messageYesNoVer002")) {
            auto* yesNo = box->getComponent<ui_messageYesNoVer002>();
            if (yesNo) setText(yesNo->Body, "要直接穿上嗎？");
            if (engine::EventTrigger* yes = yesNo ? yesNo->m_EventTrigger.get() : nullptr) {
                engine::Ref<UI_Modeling> self(this);
                yes->add(engine::EventTriggerType::PointerUp, [self](engine::PointerEventData&) {
                    if (UI_Modeling* m = self.get()) m->wearNow();
                });
            }
        }
    }
    // Closes the confirmation and clears the reference so that BuyItBefore() can open the next
    // one. The wearing question is a separate box that is not stored in MessageY_N, so it stays
    // open.
    if (engine::GameObject* box = MessageY_N.get()) engine::destroy(box);
    MessageY_N = nullptr;
    const engine::Ref<engine::GameObject>& tpl = creature ? Mascot_Skin_Orangenal : Farm_Skin_Orangenal;
    if (!tpl || !SkinClub) return;
    engine::GameObject* item = engine::instantiate(*tpl.get(), SkinClub->transform());
    item->setActive(true);
    // Placed at the x of the selected entry, using the same spacing as Load(), so the copy rises
    // from the picture it belongs to.
    item->transform()->setLocalPosition({Dis * static_cast<float>(SkinCode), 0, 0});
    item->setName("pop");
    startRoutine(pop(item, creature ? "Nuru_Skin/Shop/" + Now_Mascot_Skin.sms_code : "notian/" + NowFarmSkin.sfs_code));
}

// Load() fills GetSkins in farm mode only, so a panel showing creature skins stops here. There is
// no confirmation, no animation and no question afterwards.
void UI_Modeling::BuyIt() {
    if (GetSkins.empty()) return;
    buy(true);
}

// Puts the selected skin on the current creature and sends the creature list; without a creature
// nothing is written.
void UI_Modeling::wearNow() {
    Member_Mascot* m = HubContext::creature();
    if (!m) return;
    m->mm_skin = Now_Mascot_Skin.sms_code;
    HubContext::link().WriteMemberMascot(earth_sql::pubMemberMascot);
}

// Lifts the copy by Boom, holds it for wait seconds and then lets it drop. The picture path is
// taken by value because the caller's temporary string is gone once the routine has suspended.
engine::Routine UI_Modeling::pop(engine::GameObject* item, std::string picture) {
    engine::Ref<engine::GameObject> ref(item);
    setPicture(item, picture);
    // One step higher in the sorting order, so the copy is drawn over the entry it came from.
    if (auto* r = item->getComponent<engine::SpriteRenderer>()) ++r->sortingOrder;
    const auto effect = [&ref] {
        engine::GameObject* g = ref.get();
        engine::Transform* e = g ? g->transform()->find("Effect") : nullptr;
        if (auto* ps = e ? e->gameObject()->getComponent<engine::ParticleSystem>() : nullptr) ps->play();
    };
    effect();
    const engine::Vector3 target = item->transform()->localPosition() + engine::Vector3{0, Boom, 0};
    // Limited to 1 so that a step cannot overshoot the target. With Boom 100 and speed 0.5 the
    // copy stands at 50, 75, 87.5 and so on; it only gets closer and closer, which is why the loop
    // ends within 0.1 of the target.
    const float f = std::clamp(speed, 0.0f, 1.0f);
    while (ref) {
        engine::Transform* t = ref->transform();
        const engine::Vector3 p = t->localPosition();
        if (engine::Vector3::distance(target, p) <= 0.1f) break;
        t->setLocalPosition(p + (target - p) * f);
        co_await engine::nextFrame();
    }
    co_await engine::waitSeconds(wait);
    // The copy may have been destroyed during the wait, so it is tested again before components
    // are added.
    if (!ref) co_return;
    effect();
    ref->addComponent<engine::Rigidbody2D>()->gravityScale = grave;
    ref->addComponent<go_die_in_3ss>();
}

// BuyIt is overloaded, so the cast is needed to pick the version without an argument; the
// confirmed purchase is wired up in code by BuyItBefore().
void UI_Modeling::bind(engine::TypeBuilder<UI_Modeling>& type) {
    type.field("Farm_Skin_Orangenal", &UI_Modeling::Farm_Skin_Orangenal)
        .field("Mascot_Skin_Orangenal", &UI_Modeling::Mascot_Skin_Orangenal)
        .field("SkinClub", &UI_Modeling::SkinClub)
        .field("Title", &UI_Modeling::Title)
        .field("Price", &UI_Modeling::Price)
        .field("HaveCount", &UI_Modeling::HaveCount)
        .field("Dis", &UI_Modeling::Dis)
        .field("MoveTarGet", &UI_Modeling::MoveTarGet)
        .field("ChangeDis", &UI_Modeling::ChangeDis)
        .field("arrow1", &UI_Modeling::arrow1)
        .field("arrow2", &UI_Modeling::arrow2)
        .field("GetMode", &UI_Modeling::GetMode)
        .field("LvCheck", &UI_Modeling::LvCheck)
        .field("grave", &UI_Modeling::grave)
        .field("Boom", &UI_Modeling::Boom)
        .field("speed", &UI_Modeling::speed)
        .field("wait", &UI_Modeling::wait)
        .method("GetTouchDown", &UI_Modeling::GetTouchDown)
        .method("GetDrag", &UI_Modeling::GetDrag)
        .method("GetTouchUp", &UI_Modeling::GetTouchUp)
        .method("GetTouchBut", &UI_Modeling::GetTouchBut)
        .method("BuyItBefore", &UI_Modeling::BuyItBefore)
        .method("BuyIt", static_cast<void (UI_Modeling::*)()>(&UI_Modeling::BuyIt));
}
