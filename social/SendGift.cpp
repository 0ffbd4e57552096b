/*
 * Carries a gift from choice to server answer. A tab fills ItemView with icons whose PropObj holds
 * an id, an amount and a mode; a tap makes one of them GetProp, and the count methods keep the
 * input field within its amount. ClickSendGift() deducts through take(), sends the mail, uploads
 * the reduced rows and queues a Taken record in pending_. OnQelEvent() settles the oldest record,
 * either leaving the deduction in place or reversing it with putBack(). The inventory is the
 * shared earth_sql data, so a deduction shows wherever those lists are read.
 */
#include "social/SendGift.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/Member_Farm_Skin.h"
#include "model/Member_Seed.h"
#include "model/Member_Tool.h"
#include "model/Sys_Farm_Skin.h"
#include "model/Sys_Seed.h"
#include "model/Sys_Tool.h"
#include "net/QelPhoton_Manager.h"
#include "platform/services/Services.h"
#include "social/GiftRecord.h"
#include "social/SocialWidgets.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "ui/BoxMsgJump.h"

namespace {

using E = Enum_QelEvent;
using Mode = PropObj::ItemMode;

// Seconds a button must be held before the count starts to run. A shorter press gets just the
// single step made on release.
constexpr double kHoldBeforeRepeat = 1.0;
constexpr double kRepeatStep = 0.03;
constexpr int kGiftDays = 7;

// The code's first two parts separated by "_" ("prop_1_50" gives "prop_1").
std::string firstTwoParts(const std::string& code) {
    const std::size_t first = code.find('_');
    // A code with one underscore also comes back whole: the second find() gives npos, and substr()
    // then runs to the end.
    if (first == std::string::npos) return code;
    return code.substr(0, code.find('_', first + 1));
}

std::optional<Sys_Seed> seedOf(const Member_Seed& row) {
    // The record attached to the row wins. Without it the whole catalogue is fetched and searched
    // by id, and callers replace a missing result with a blank Sys_Seed.
    if (row.Non_SysSeed) return row.Non_SysSeed;
    std::vector<Sys_Seed> all;
    HubContext::sysSeeds(all);
    for (const Sys_Seed& s : all)
        if (s.gu_id == row.ss_gu_id) return s;
    return std::nullopt;
}

std::optional<Sys_Farm_Skin> skinOf(const Member_Farm_Skin& row) {
    // Same order as seedOf(): the attached record first, then a search by sfs_gu_id.
    if (row.Non_MemberFarmSkin) return row.Non_MemberFarmSkin;
    std::vector<Sys_Farm_Skin> all;
    HubContext::sysFarmSkins(all);
    for (const Sys_Farm_Skin& s : all)
        if (s.gu_id == row.sfs_gu_id) return s;
    return std::nullopt;
}

std::vector<Member_Seed>& seeds() {
    // The list is created on first use, so callers can loop over it and index it without a null
    // test.
    if (!earth_sql::pubMemberSeeds) earth_sql::pubMemberSeeds = std::make_shared<std::vector<Member_Seed>>();
    return *earth_sql::pubMemberSeeds;
}

bool mobile() {
    const auto kind = platform::Services::current().device.platformKind();
    return kind == platform::PlatformKind::IPhone || kind == platform::PlatformKind::Android;
}

}  // namespace

std::vector<SendGift::PropClass> SendGift::giftableProps() {
    std::vector<PropClass> out;
    // The three lists are parallel, with one tool's id, code and name at the same index. The
    // shortest sets the limit, so no index runs past an end.
    const std::size_t n = std::min({earth_sql::st_gu.size(), earth_sql::st_code.size(), earth_sql::st_name.size()});
    for (std::size_t i = 0; i < n; ++i) {
        std::int32_t total = 0;
        // A tool may be spread over several rows: rows of 3 and 4 give one entry with Count 7, and
        // take() later draws on the same rows.
        for (const Member_Tool& t : earth_sql::pubMemberTool)
            if (t.st_gu_id.toString() == earth_sql::st_gu[i]) total += t.mt_count;
        const std::string& code = earth_sql::st_code[i];
        // These two codes are left out however many the player holds.
        if (total <= 0 || code == "prop_1_50" || code == "prop_1_100") continue;
        Sys_Tool tool;
        earth_sql::Sys_check(earth_sql::st_gu[i], tool);
        PropClass p;
        p.st_gu_id = earth_sql::st_gu[i];
        p.Code = code;
        p.ChName = earth_sql::st_name[i];
        p.Count = total;
        p.GameTarget = static_cast<std::int32_t>(tool.st_target);
        out.push_back(std::move(p));
    }
    return out;
}

void SendGift::start() {
    if (QelPhoton_Manager* l = social::link()) {
        // The callback outlives start(), so it holds a Ref and tests it before passing the event
        // on.
        engine::Ref<SendGift> me(this);
        subscription_ = l->QelEventCallBack.add([me](E e, Enum_EventStatus s, const std::string& t) {
            if (SendGift* gift = me.get()) gift->OnQelEvent(e, s, t);
        });
    }
}

void SendGift::onDestroy() {
    // Zero means no subscription, so nothing is removed when start() found no link.
    if (QelPhoton_Manager* l = social::link(); l && subscription_) l->QelEventCallBack.remove(subscription_);
    subscription_ = 0;
}

engine::Transform* SendGift::box() const {
    // Messages attach to the parent panel, or to this object when it has no parent.
    auto* panel = transform()->parent();
    return panel ? panel : transform();
}

std::int32_t SendGift::count() const {
    const engine::InputField* field = CountValue.get();
    if (!field) return 0;
    const std::string& text = field->text;
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
    std::int32_t n = 0;
    // A row of digits can still be too large: "99999999999" passes the test above, but
    // from_chars() reports an error and the count becomes 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    return error == std::errc() && end == text.data() + text.size() ? n : 0;
}

void SendGift::setCount(std::int32_t n) {
    // Writing without notification keeps a handler that corrects the count from triggering itself
    // again.
    if (engine::InputField* field = CountValue.get()) field->setTextWithoutNotify(std::to_string(n));
}

void SendGift::PropUpdate() { props = giftableProps(); }

void SendGift::ShowProp(int tab) {
    if (engine::GameObject* coins = FarmCoin.get()) coins->setActive(false);
    if (engine::ScrollRect* strip = GetScrollRect.get()) strip->setHorizontalNormalizedPosition(0);
    // Count and selection are dropped before the new icons are built, so a number entered for one
    // tab cannot be applied to an item of the next.
    setCount(0);
    GetProp = nullptr;
    engine::Transform* view = ItemView.get() ? ItemView->transform() : nullptr;
    social::destroyChildren(view);
    const auto icon = [&](const std::string& guid, std::int32_t n, Mode mode, const std::string& sprite,
                          const std::string& label) -> PropObj* {
        engine::GameObject* g = social::addRow(ItemObj.get(), view);
        if (!g) return nullptr;
        // Uses the PropObj the icon already has and adds one only when it is missing.
        auto* item = g->getComponent<PropObj>() ? g->getComponent<PropObj>() : g->addComponent<PropObj>();
        item->guid = guid;
        item->count = n;
        item->Mode = mode;
        social::setSprite(*g, "Img", sprite);
        social::setText(*g, "Text", label + "\n" + std::to_string(n));
        auto* trigger = g->getComponent<engine::EventTrigger>() ? g->getComponent<engine::EventTrigger>()
                                                                : g->addComponent<engine::EventTrigger>();
        // The click comes long after this call has returned, so the handler keeps its own Refs to
        // the box and the icon and tests both.
        engine::Ref<SendGift> me(this);
        engine::Ref<engine::GameObject> tapped(g);
        trigger->add(engine::EventTriggerType::PointerClick, [me, tapped](engine::PointerEventData&) {
            if (SendGift* gift = me.get(); gift && tapped.get()) gift->ObjOnclick(*tapped.get());
        });
        return item;
    };
    switch (tab) {
        case 1:
            // Props carry their PropClass along because giftMail() reads code and name from it.
            // Seeds and skins are looked up again there by guid.
            for (const PropClass& p : props)
                if (PropObj* item = icon(p.st_gu_id, p.Count, Mode::Prop, "prop/" + firstTwoParts(p.Code), p.ChName))
                    item->Prop = p;
            break;
        case 2:
            for (Member_Seed& row : seeds()) {
                // A gift can empty a row without removing it from the list, so rows at 0 are
                // skipped here.
                if (row.ms_count <= 0) continue;
                // A seed with no catalogue record still gets an icon, built from a blank record.
                const Sys_Seed seed = seedOf(row).value_or(Sys_Seed());
                icon(row.ss_gu_id.toString(), row.ms_count, Mode::Seed, "100x100/" + firstTwoParts(seed.ss_code),
                     seed.ss_name);
            }
            break;
        case 3:
            for (Member_Farm_Skin& row : earth_sql::pubMemberFarmSkin) {
                if (row.mfs_count <= 0) continue;
                const Sys_Farm_Skin skin = skinOf(row).value_or(Sys_Farm_Skin());
                icon(row.sfs_gu_id.toString(), row.mfs_count, Mode::Skin, "Notian/" + firstTwoParts(skin.sfs_code),
                     skin.sfs_name);
            }
            break;
        case 4: {
            if (engine::GameObject* coins = FarmCoin.get()) coins->setActive(true);
            // Coins have no icon to tap, so opening the tab makes the selection itself. The holder
            // object is created once and reused at later visits.
            if (!Coin.get()) {
                engine::GameObject* holder = engine::GameObject::create("CoinPro");
                holder->transform()->setParent(transform());
                Coin = holder;
            }
            auto* item = Coin->getComponent<PropObj>() ? Coin->getComponent<PropObj>() : Coin->addComponent<PropObj>();
            // Read again at each showing, as the upper limit for the count buttons.
            item->count = social::self().mbr_farm_coin;
            item->Mode = Mode::farm_coin;
            GetProp = item;
            break;
        }
        default:
            break;
    }
}

void SendGift::ObjOnclick(engine::GameObject& icon) {
    // The old number may exceed what the newly chosen item holds, so counting starts again at 0.
    setCount(0);
    GetProp = icon.getComponent<PropObj>();
    engine::GameObject* frame = ColonBoxLine.get();
    if (!frame) {
        // Without a frame template the item is still selected, just not outlined.
        if (!LineBox.get()) return;
        frame = engine::instantiate(*LineBox.get(), icon.transform());
        frame->setActive(true);
        ColonBoxLine = frame;
    } else {
        // One frame serves all icons and moves to the one tapped last.
        frame->transform()->setParent(icon.transform());
    }
    frame->transform()->setPosition(icon.transform()->position());
}

void SendGift::ObjTouchDown() {
    Intouch = true;
    // While the strip is held its elastic pull is off, so it does not work against the shifts made
    // by ObjOnDrag(). ObjTouchUp() turns it on again.
    if (engine::ScrollRect* strip = GetScrollRect.get())
        strip->movementType = engine::ScrollRect::MovementType::Unrestricted;
}

void SendGift::ObjTouchUp() {
    Intouch = false;
    if (engine::ScrollRect* strip = GetScrollRect.get())
        strip->movementType = engine::ScrollRect::MovementType::Elastic;
}

void SendGift::ObjOnDrag() {
    engine::Transform* view = ItemView.get() ? ItemView->transform() : nullptr;
    if (!view) return;
    float dx = 0;
    if (mobile()) {
        // On a phone exactly one finger drags; with none, or with several, the strip stays where
        // it is.
        if (engine::Input::touchCount() != 1) return;
        dx = engine::Input::getTouch(0).deltaPosition.x * earth_sql::TouchSpeed;
    } else {
        dx = engine::Input::getAxis("Mouse X");
    }
    engine::Vector3 p = view->localPosition();
    p.x += dx;
    view->setLocalPosition(p);
}

engine::Routine SendGift::stepCount(bool up) {
    if (!GetProp.get()) co_return;
    down_time = engine::Time::time();
    // Pressed at 10.0, the count stands still until the clock passes 11.0. After that it changes
    // by one whenever more than 0.03 seconds have gone by, which at 60 frames per second is every
    // second frame.
    double next = down_time + kRepeatStep;
    while (up ? AddDown : ReduceDown) {
        const double now = engine::Time::time();
        // Read again in each frame, because ShowProp() can clear the selection while the button is
        // still held.
        const PropObj* item = GetProp.get();
        if (!item) co_return;
        if (now - down_time > kHoldBeforeRepeat && now > next) {
            const std::int32_t n = count() + (up ? 1 : -1);
            // A step beyond the limit is dropped: with 5 held, the field stays at 5 however long
            // the button is down.
            if (up ? n <= item->count : n >= 0) setCount(n);
            next = now + kRepeatStep;
        }
        co_await engine::nextFrame();
    }
}

void SendGift::AddCountDown() {
    // The flag goes up before the routine starts, since stepCount() ends as soon as it finds the
    // flag down.
    AddDown = true;
    startRoutine(stepCount(true));
}

void SendGift::AddCountUp() {
    const PropObj* item = GetProp.get();
    if (!item) return;
    // Lowering the flag ends the running stepCount(true) at its next check. The step below is the
    // one a short press gets; after a long press it comes on top of the repeats.
    AddDown = false;
    if (count() + 1 <= item->count) setCount(count() + 1);
}

void SendGift::ReduceCountDown() {
    ReduceDown = true;
    startRoutine(stepCount(false));
}

void SendGift::ReduceCountUp() {
    if (!GetProp.get()) return;
    ReduceDown = false;
    // Mirrors AddCountUp() with 0 as the limit, so a release at 0 changes nothing.
    if (count() - 1 >= 0) setCount(count() - 1);
}

// Rewrites the field as a plain number in range. With 7 held, "12" becomes 7, "abc" becomes 0 and
// "007" becomes 7, because even an allowed value is written back in parsed form.
void SendGift::MaxCountJudge() {
    const PropObj* item = GetProp.get();
    const std::int32_t n = count();
    if (!item)
        setCount(0);
    else if (n > item->count)
        setCount(item->count);
    else
        setCount(n);
}

// Deducts up to n and returns what was really taken, which can be less. For n = 5 and matching
// rows of 3 and 4 it takes 3 and 2, leaves 0 and 2, and notes both amounts with their row index.
// Emptied rows stay in the list, so the noted positions remain usable by putBack() as long as the
// list keeps its order.
std::int32_t SendGift::take(Mode mode, const std::string& guid, std::int32_t n, Taken& taken) {
    taken.mode = mode;
    std::int32_t left = n;
    // The held parameter refers to the row's own field, so the subtraction changes the shared
    // inventory directly.
    const auto from = [&](std::size_t index, std::int32_t& held) {
        if (left <= 0 || held <= 0) return;
        const std::int32_t given = std::min(held, left);
        held -= given;
        left -= given;
        taken.rows.emplace_back(index, given);
    };
    // Every kind is taken across its rows in list order, never more than a row holds.
    switch (mode) {
        case Mode::Prop:
            for (std::size_t i = 0; i < earth_sql::pubMemberTool.size(); ++i)
                if (earth_sql::pubMemberTool[i].st_gu_id.toString() == guid)
                    from(i, earth_sql::pubMemberTool[i].mt_count);
            break;
        case Mode::Seed:
            for (std::size_t i = 0; i < seeds().size(); ++i)
                if (seeds()[i].ss_gu_id.toString() == guid) from(i, seeds()[i].ms_count);
            break;
        case Mode::Skin:
            for (std::size_t i = 0; i < earth_sql::pubMemberFarmSkin.size(); ++i)
                if (earth_sql::pubMemberFarmSkin[i].sfs_gu_id.toString() == guid)
                    from(i, earth_sql::pubMemberFarmSkin[i].mfs_count);
            break;
        case Mode::farm_coin: {
            // The balance may have changed since the tab was shown.
            std::int32_t& beans = social::self().mbr_farm_coin;
            // With 30 beans and n = 50, 30 are taken. The inner max() keeps the upper bound at 0
            // or more, as clamp() needs, so a negative balance gives nothing.
            taken.beans = std::clamp(n, 0, std::max(beans, 0));
            beans -= taken.beans;
            return taken.beans;
        }
        default:
            return 0;
    }
    return n - left;
}

void SendGift::putBack(const Taken& taken) {
    for (const auto& [index, given] : taken.rows) {
        // The index tests skip a row whose position lies past the end of a list that has become
        // shorter.
        if (taken.mode == Mode::Prop && index < earth_sql::pubMemberTool.size())
            earth_sql::pubMemberTool[index].mt_count += given;
        if (taken.mode == Mode::Seed && index < seeds().size()) seeds()[index].ms_count += given;
        if (taken.mode == Mode::Skin && index < earth_sql::pubMemberFarmSkin.size())
            earth_sql::pubMemberFarmSkin[index].mfs_count += given;
    }
    // This stays 0 in the record for the other kinds, so it changes the balance for a coin gift
    // only.
    social::self().mbr_farm_coin += taken.beans;
    // The reduced amounts were uploaded when the gift was sent, so the restored ones must follow.
    upload(taken.mode);
}

void SendGift::upload(Mode mode) {
    QelPhoton_ManagerPort& l = HubContext::link();
    // The whole list of the kind is handed over, not just the rows a gift touched.
    switch (mode) {
        case Mode::Prop:
            return l.WriteMemberTool(earth_sql::pubMemberTool);
        case Mode::Seed:
            return l.WriteMemberSeed(seeds());
        case Mode::Skin:
            return l.WriteMemberFarmSkin(earth_sql::pubMemberFarmSkin);
        case Mode::farm_coin:
            return l.WriteMemberData();
        default:
            return;
    }
}

Mbr_Mail SendGift::giftMail(const PropObj& item, std::int32_t n) const {
    const Member_DataInfo& me = social::self();
    const DateTime now = HubContext::now();
    Mbr_Mail mail;
    Mbr_Mail_Main& main = mail.MbrMailMain;
    main.from_gu_id = me.gu_id;
    main.from_name = me.mbr_alias;
    main.mbr_gu_id = FriendInfo.mf_gu_id;
    main.mbr_name = FriendInfo.mf_mbr_alias;
    main.mmm_type = 2;
    main.mmm_subject = main.mmm_content = "來自" + me.mbr_alias + "好友的禮物";
    main.mmm_start = now;
    // The end lies 24 * 7 = 168 hours after the start, and both come from one reading of the
    // clock.
    main.mmm_end = now + std::chrono::hours(24 * kGiftDays);
    Mbr_Mail_Sub sub;
    sub.mms_item_count = n;
    switch (item.Mode) {
        case Mode::Prop:
            sub.mms_item = "tool";
            sub.mms_item_code = item.Prop.Code;
            sub.mms_item_name = item.Prop.ChName;
            break;
        case Mode::Seed:
            sub.mms_item = "seed";
            // This runs after take(), but a row emptied by it is still in the list, so code and
            // name can be found even when the last seed is given away.
            for (const Member_Seed& row : seeds())
                if (row.ss_gu_id.toString() == item.guid) {
                    const Sys_Seed seed = seedOf(row).value_or(Sys_Seed());
                    sub.mms_item_code = seed.ss_code;
                    sub.mms_item_name = seed.ss_name;
                    break;
                }
            break;
        case Mode::Skin:
            sub.mms_item = "farm_skin";
            for (const Member_Farm_Skin& row : earth_sql::pubMemberFarmSkin)
                if (row.sfs_gu_id.toString() == item.guid) {
                    const Sys_Farm_Skin skin = skinOf(row).value_or(Sys_Farm_Skin());
                    sub.mms_item_code = skin.sfs_code;
                    sub.mms_item_name = skin.sfs_name;
                    break;
                }
            break;
        // Coins need no code or name; the item kind and the count describe them.
        default:
            sub.mms_item = "coin_farm";
            break;
    }
    mail.MbrMailSubList.push_back(std::move(sub));
    return mail;
}

void SendGift::ClickSendGift() {
    const PropObj* item = GetProp.get();
    if (!item) {
        social::messageBox(box(), "請先選擇贈送的禮物唷~~", true);
        return;
    }
    // An empty or unreadable field ends here too, since count() reports it as 0.
    if (count() <= 0) {
        social::messageBox(box(), "贈送數量為0", true);
        return;
    }
    Taken taken;
    // The mail carries n and not the number in the field, so the friend receives no more than the
    // player gave up.
    const std::int32_t n = take(item->Mode, item->guid, count(), taken);
    if (n <= 0) {
        putBack(taken);
        social::messageBox(box(), "贈送數量為0", true);
        return;
    }
    if (QelPhoton_Manager* l = social::link()) l->SendGift(giftMail(*item, n), FriendInfo.mf_mbr_id);
    upload(item->Mode);
    pending_.push_back(std::move(taken));
    if (engine::GameObject* loading = loadingUI.get()) loading->setActive(true);
    // With the field at 0, another click stops at the count test until a new number is entered.
    setCount(0);
}

void SendGift::OnQelEvent(Enum_QelEvent event, Enum_EventStatus status, const std::string&) {
    if (event != E::WriteMemberMail || pending_.empty()) return;
    if (engine::GameObject* loading = loadingUI.get()) loading->setActive(false);
    // Answers are matched to gifts in sending order, oldest first. The record is copied because
    // erase() would invalidate a reference to it.
    const Taken taken = pending_.front();
    pending_.erase(pending_.begin());
    if (status == Enum_EventStatus::Success) {
        social::messageBox(box(), "已送出禮物！", false);
    } else {
        putBack(taken);
        social::messageBox(box(), "禮物沒有送出，物品已退回", false);
    }
    // Either outcome closes the box. From its next run update() sees it closed and clears the
    // icons and the mask.
    if (BoxMsgJump* jump = GetBox.get()) jump->JumpOut = false;
    // The amounts have changed, so the list is rebuilt for the next time the prop tab is shown.
    PropUpdate();
}

void SendGift::update() {
    const bool open = GetBox.get() && GetBox->JumpOut;
    // Opening the box fills props just once; later refreshes come from OnQelEvent().
    if (open && !initIsok) {
        PropUpdate();
        initIsok = true;
    }
    if (!open) {
        if (ItemView.get() && ItemView->transform()->childCount() > 0) social::destroyChildren(ItemView->transform());
        if (engine::GameObject* coins = FarmCoin.get()) coins->setActive(false);
    }
    if (engine::GameObject* mask = BlackMask.get()) mask->setActive(open);
}

void SendGift::bind(engine::TypeBuilder<SendGift>& type) {
    // Lists the members that can be reached by name. Those the code fills while running, such as
    // Coin, GetProp and ColonBoxLine, are left out.
    type.field("GetBox", &SendGift::GetBox)
        .field("Name", &SendGift::Name)
        .field("ID", &SendGift::ID)
        .field("Img", &SendGift::Img)
        .field("ItemView", &SendGift::ItemView)
        .field("ItemObj", &SendGift::ItemObj)
        .field("LineBox", &SendGift::LineBox)
        .field("GetScrollRect", &SendGift::GetScrollRect)
        .field("CountValue", &SendGift::CountValue)
        .field("loadingUI", &SendGift::loadingUI)
        .field("FarmCoin", &SendGift::FarmCoin)
        .field("BlackMask", &SendGift::BlackMask)
        .method("ShowProp", &SendGift::ShowProp)
        .method("ObjTouchDown", &SendGift::ObjTouchDown)
        .method("ObjTouchUp", &SendGift::ObjTouchUp)
        .method("ObjOnDrag", &SendGift::ObjOnDrag)
        .method("AddCountDown", &SendGift::AddCountDown)
        .method("AddCountUp", &SendGift::AddCountUp)
        .method("ReduceCountDown", &SendGift::ReduceCountDown)
        .method("ReduceCountUp", &SendGift::ReduceCountUp)
        .method("MaxCountJudge", &SendGift::MaxCountJudge)
        .method("ClickSendGift", &SendGift::ClickSendGift);
}
