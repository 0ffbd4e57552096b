/*
 * Carries an entered code through a chain of server events. CheckCode subscribes and asks whether
 * the code exists, a positive answer leads to SearchFriend, the member it finds starts sendRecord,
 * and the record's answer brings the new gold balance. subscription_ marks a check in progress and
 * waitingForRecord_ its second half. A failure reported along the way goes through refuse, which
 * resets both so the player can try again.
 */
#include "shell/InviteCodeCheck.h"

#include <algorithm>
#include <charconv>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "model/Member_Invite_Record.h"
#include "net/QelPhoton_Manager.h"
#include "platform/services/Services.h"
#include "shell/ports/InviteCodeCheckPort.h"
#include "shell/print_Etc.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/ports/Message_PubPort.h"
#include "ui/AddAction.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/save_last_ui.h"
#include "ui/ui_message.h"
#include "ui/ui_messageYesNoVer002.h"

namespace {

constexpr const char* kCampaignCode = "OpenShare";
constexpr double kDeclineSeconds = 3;

// Returns a reference into the live record, so the writes in onReport change that record and not a
// copy.
Member_DataInfo& member() {
    QelPhoton_Manager* link = QelPhoton_Manager::instance();
    return link ? link->CurrentMemberData : HubContext::member();
}

// Gives null both for an unset box and for one without a ui_message, so callers need a single
// test.
ui_message* panelOf(const engine::Ref<ui_messageYesNoVer002>& box) {
    ui_messageYesNoVer002* b = box.get();
    return b ? b->gameObject()->getComponent<ui_message>() : nullptr;
}

bool windowSliding() {
    for (int i = 0; i < static_cast<int>(save_last_ui::last_ui.size()); ++i)
        if (lerp_move_ani_public* slider = save_last_ui::slider(i); slider && slider->go_move) return true;
    return false;
}

struct OfferPrompt : InviteCodeCheckPort {
    // False means no prompt is up and startTutorial was not kept, so starting the tutorial stays
    // with the caller. True means the prompt holds it as NoInvite.
    bool offer(std::function<void()> startTutorial) override {
        if (!InviteCodeCheck::offered()) return false;
        engine::GameObject* prompt = earth_sql::InsUI(InviteCodeCheck::kResource, false);
        auto* check = prompt ? prompt->getComponent<InviteCodeCheck>() : nullptr;
        if (!check) {
            engine::Log::error("invitation: no prompt ", InviteCodeCheck::kResource);
            return false;
        }
        check->NoInvite = std::move(startTutorial);
        // The handlers capture this Ref and look it up when they run, because they can be called
        // after the prompt is gone.
        engine::Ref<InviteCodeCheck> held(check);
        if (auto* action = prompt->getComponent<AddAction>())
            action->StartAction = [held] {
                if (InviteCodeCheck* c = held.get()) c->startWaiting();
            };
        if (ui_messageYesNoVer002* box = check->SendInviteCode.get()) {
            if (engine::EventTrigger* no = box->m_EventTrigger_No.get())
                no->add(engine::EventTriggerType::PointerUp, [held](engine::PointerEventData&) {
                    if (InviteCodeCheck* c = held.get()) c->NoButton();
                });
            if (engine::EventTrigger* yes = box->m_EventTrigger.get())
                yes->add(engine::EventTriggerType::PointerUp, [held](engine::PointerEventData&) {
                    if (InviteCodeCheck* c = held.get()) c->CheckCode();
                });
        }
        return true;
    }
};

}  // namespace

InviteCodeCheckPort& InviteCodeCheck::port() {
    static OfferPrompt offer;
    return offer;
}

bool InviteCodeCheck::offered() {
    const Member_DataInfo& m = member();
    // The campaign counts as on while at least one system mail carries kCampaignCode as its work
    // code.
    const bool campaign =
        std::any_of(earth_sql::pubSysMail.begin(), earth_sql::pubSysMail.end(),
                    [](const Sys_Mail& mail) { return mail.SysMailMain.smm_work_code == kCampaignCode; });
    return campaign && m.mbr_new_player == 0 && m.enum_mbr_use_invite() == Member_DataInfo::Invite::Unuse &&
           m.mbr_type != static_cast<std::int32_t>(Member_DataInfo::Enum_MemberType::Guest);
}

void InviteCodeCheck::startWaiting() { startRoutine(waitForWindows()); }

// Looks for sliding windows only after half a second, then once per frame. UpdateAction stays set
// during the whole wait and is dropped once nothing slides.
engine::Routine InviteCodeCheck::waitForWindows() {
    co_await engine::waitSeconds(0.5);
    while (windowSliding()) {
        engine::Log::debug("wait...");
        co_await engine::nextFrame();
    }
    if (auto* action = gameObject()->getComponent<AddAction>()) action->UpdateAction = nullptr;
}

void InviteCodeCheck::YesButton() {
    openCodeBox(true);
    if (ui_message* ask = panelOf(AskInvite)) ask->touch = false;
}

// Closes both boxes and unsubscribes, so a late server answer cannot act on a declined prompt. The
// object stays for three more seconds, but NoInvite runs at once.
void InviteCodeCheck::NoButton() {
    if (ui_message* ask = panelOf(AskInvite)) ask->touch = false;
    openCodeBox(false);
    unsubscribe();
    engine::destroy(gameObject(), kDeclineSeconds);
    if (NoInvite) NoInvite();
}

void InviteCodeCheck::openCodeBox(bool open) {
    if (ui_message* box = panelOf(SendInviteCode)) box->touch = open;
}

// The listener owns its copy of `then`, so it still runs when the prompt has been destroyed, as
// happens after kPaid. With an empty `then` the button reopens the code box, provided the prompt
// still exists.
void InviteCodeCheck::notice(const std::string& text, std::function<void()> then) {
    engine::GameObject* box = earth_sql::InsUI("Message/Message_Pub");
    auto* pub = box ? box->getComponent<Message_PubPort>() : nullptr;
    if (!pub) return;
    pub->setMessage_(text);
    engine::Ref<InviteCodeCheck> held(this);
    if (auto* button = box->getComponentInChildren<engine::Button>(true))
        button->onClick.addListener([held, then = std::move(then)] {
            if (then) return then();
            if (InviteCodeCheck* check = held.get()) check->openCodeBox(true);
        });
}

// Unsubscribing zeroes subscription_, the value CheckCode tests, so the next press is let through
// again.
void InviteCodeCheck::refuse() {
    unsubscribe();
    waitingForRecord_ = false;
    notice(kWrongCode);
}

void InviteCodeCheck::CheckCode() {
    // One check at a time: presses while the server is asked are passed over.
    if (subscription_) return;
    const std::string code = Input ? Input->text : std::string();
    openCodeBox(false);
    if (code.empty()) return notice(kEmptyCode);
    QelPhoton_Manager* link = QelPhoton_Manager::instance();
    // An own code pays nobody: refused as a wrong one.
    if (!link || code == member().mbr_id) return notice(kWrongCode);
    engine::Ref<InviteCodeCheck> held(this);
    // Subscribed before the request goes out, so that an answer reported immediately is not
    // missed.
    subscription_ = link->QelEventCallBack.add([held](Enum_QelEvent e, Enum_EventStatus s, const std::string& t) {
        if (InviteCodeCheck* check = held.get()) check->onReport(e, s, t);
    });
    link->ExistMemberAuthID(
        code,
        [held, code] {
            if (QelPhoton_Manager* l = QelPhoton_Manager::instance(); l && held.get()) l->SearchFriend(code);
        },
        [held] {
            if (InviteCodeCheck* check = held.get()) check->refuse();
        });
}

// Events are matched against the stage of the check: GetMemberData2 counts only before the record
// stage and WriteMemberInviteRecord only during it, so other reports of these kinds are ignored.
void InviteCodeCheck::onReport(Enum_QelEvent event, Enum_EventStatus status, const std::string& text) {
    using E = Enum_QelEvent;
    const bool ok = status == Enum_EventStatus::Success;
    if (event == E::ExistMemberAuthID && !ok) return refuse();
    if (event == E::GetMemberData2 && !waitingForRecord_) {
        QelPhoton_Manager* link = QelPhoton_Manager::instance();
        // A search can succeed and still have found nobody, which shows as an empty gu_id.
        if (!ok || !link || link->SearchedMember.gu_id.isEmpty()) return refuse();
        // Set before the routine starts, so a further GetMemberData2 cannot send a second record.
        waitingForRecord_ = true;
        startRoutine(sendRecord(link->SearchedMember.gu_id.toString()));
        return;
    }
    if (event != E::WriteMemberInviteRecord || !waitingForRecord_) return;
    std::int32_t gold = 0;
    // The whole text must be one number: "120" gives 120, while "120x" leaves `end` before the end
    // of the text and is refused. Empty text and values too large for 32 bits come back as errors.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), gold);
    if (!ok || error != std::errc() || end != text.data() + text.size()) return refuse();
    unsubscribe();
    waitingForRecord_ = false;
    Member_DataInfo& m = member();
    // The server's figure replaces the local balance; it is a total, not an amount to add.
    m.mbr_gold_coin = gold;
    m.set_enum_mbr_use_invite(Member_DataInfo::Invite::Use);
    notice(kPaid, NoInvite);
    engine::destroy(gameObject());
}

// The id is taken by value because the routine suspends at co_await, when the caller's temporary
// string no longer exists.
engine::Routine InviteCodeCheck::sendRecord(std::string ownerGuid) {
    platform::Services& services = platform::Services::current();
    platform::WebGetPtr get = services.web.getAsync(services.settings.ipEchoAddress());
    co_await get;
    const platform::WebResponse& response = get->response();
    std::string address = response.body;
    address.erase(std::remove_if(address.begin(), address.end(),
                                 [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }),
                  address.end());
    Member_Invite_Record record;
    Guid::parse(ownerGuid, record.mir_invite);
    // mir_invite names the code's owner and mir_use the player who entered it.
    record.mir_use = member().gu_id;
    // Only a real address is reported; a failed or odd answer reports none.
    if (response.ok() && print_Etc::isPublicAddressText(address)) record.mir_ip = address;
    if (QelPhoton_Manager* link = QelPhoton_Manager::instance())
        link->WriteInviteRecord({record});
    else
        refuse();
}

// May be called with no subscription held, as onDestroy does after NoButton. The handle is zeroed
// even when the link is gone and there is nothing to remove it from.
void InviteCodeCheck::unsubscribe() {
    if (QelPhoton_Manager* link = QelPhoton_Manager::instance(); link && subscription_)
        link->QelEventCallBack.remove(subscription_);
    subscription_ = 0;
}

// Covers a prompt destroyed in the middle of a check, before refuse, NoButton or a paid reward has
// unsubscribed.
void InviteCodeCheck::onDestroy() { unsubscribe(); }

void InviteCodeCheck::bind(engine::TypeBuilder<InviteCodeCheck>& type) {
    type.field("AskInvite", &InviteCodeCheck::AskInvite)
        .field("SendInviteCode", &InviteCodeCheck::SendInviteCode)
        .field("Input", &InviteCodeCheck::Input)
        .method("YesButton", &InviteCodeCheck::YesButton)
        .method("NoButton", &InviteCodeCheck::NoButton)
        .method("CheckCode", &InviteCodeCheck::CheckCode);
}
