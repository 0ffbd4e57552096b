/*
 * Shows one opened mail, held as a copy in GetSys or GetMbr, and carries out its claim. start()
 * notes where the attachment strip rests, then InitMail() fills the texts and picks the layout,
 * and InsProp() builds the tiles. A mail of kind 2 waits for GetButton(), which adds the goods to
 * the local member data, subscribes to link events and sends the writes; heard() gathers the
 * answers and endClaim() closes the wait, called from update() when time runs out. Other mails are
 * marked while they open. A non-zero subscription_ is what "claim in progress" means throughout.
 */
#include "social/InMail.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "creature/Out_Info_Manager.h"
#include "engine/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Enum_GameSource.h"
#include "model/Sys_Farm_Skin.h"
#include "net/QelPhoton_Manager.h"
#include "platform/services/Services.h"
#include "social/MailRecords.h"
#include "social/MailUpdate.h"
#include "social/Share.h"
#include "state/HubContext.h"
#include "state/NewGuid.h"
#include "state/earth_sql.h"
#include "state/ports/Message_PubPort.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "state/ports/block_massk_canPort.h"
#include "ui/PointerDrag.h"

// Entries are not erased when a panel goes away, so a key alone proves nothing; OpenWorkUI() and
// openSlot() test get() on the entry instead.
std::map<std::string, engine::Ref<engine::GameObject>> InMail::workPanels;

namespace {

using E = Enum_QelEvent;
using S = Enum_EventStatus;

// Divides the count() of a DateTime difference, which is therefore taken as microseconds. The LL
// factors matter: a day is 86,400,000,000, more than 32 bits hold.
constexpr std::int64_t kMicrosPerDay = 86400LL * 1000000LL;

// A missing tile, child or Text component is passed over in silence, so InsProp() can hand in the
// result of a failed instantiate, and a template without a "Name" label still works.
void setText(engine::GameObject* tile, const char* child, const std::string& value) {
    if (!tile) return;
    engine::Transform* t = tile->transform()->find(child);
    auto* text = t ? t->gameObject()->getComponent<engine::Text>() : nullptr;
    if (text) text->text = value;
}

void setActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* g = object.get()) g->setActive(on);
}

// Reaches the message box through its port interface, so this code needs no knowledge of the
// concrete box. If the box cannot be made, the message is dropped.
void notice(const std::string& message) {
    engine::GameObject* box = earth_sql::InsUI("Message/Message_Pub");
    auto* pub = box ? box->getComponent<Message_PubPort>() : nullptr;
    if (pub) pub->setMessage_(message);
}

}  // namespace

// Brings both mail models to one shape in their list order, so that grant() and InsProp() need no
// branch on the mail kind.
std::vector<InMail::Attachment> InMail::attachmentsOf(const Sys_Mail& mail) {
    std::vector<Attachment> out;
    for (const Sys_Mail_Sub& s : mail.SysMailSubList)
        out.push_back({s.sms_item, s.sms_item_name, s.sms_item_code, s.sms_item_count});
    return out;
}

std::vector<InMail::Attachment> InMail::attachmentsOf(const Mbr_Mail& mail) {
    std::vector<Attachment> out;
    for (const Mbr_Mail_Sub& s : mail.MbrMailSubList)
        out.push_back({s.mms_item, s.mms_item_name, s.mms_item_code, s.mms_item_count});
    return out;
}

std::string InMail::deadlineLine(const DateTime& start, const DateTime& end, const DateTime& now) {
    // Integer division cuts toward zero, so the sign of start - end does not matter here: a window
    // of 23 hours gives 0 and no line, one of 7 days gives -7 and passes. With 2.5 days left until
    // the end, the line then says 2.
    if ((start - end).count() / kMicrosPerDay == 0) return std::string();
    return "領取期限：還有" + std::to_string((end - now).count() / kMicrosPerDay) + "天";
}

std::string InMail::firstTwoParts(const std::string& code) {
    const std::size_t first = code.find('_');
    if (first == std::string::npos) return std::string();
    const std::size_t second = code.find('_', first + 1);
    // Without a second underscore, second is npos and substr takes the whole code, so "prop_1"
    // comes back unchanged, just as "prop_1_50" is cut to it.
    return code.substr(0, second);
}

bool InMail::validWorkCode(const std::string& code) {
    // The code becomes part of a resource path in OpenWorkUI(), so "/" and "." must not pass. The
    // cast to unsigned char is needed because isalnum is undefined for negative values, which
    // bytes of non-ASCII text become where char is signed.
    return !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

// st_code and st_gu are parallel lists: the position of the first match in one is the index into
// the other. The kNoTool text is no Guid, and grant() relies on that to notice an unknown code.
std::string InMail::GetToolGu(const std::string& code) const {
    const auto& codes = earth_sql::st_code;
    const auto it = std::find(codes.begin(), codes.end(), code);
    const auto i = static_cast<std::size_t>(it - codes.begin());
    // The size test covers an id list shorter than the code list: a code found at index 3 with
    // only 3 ids gives kNoTool instead of a read past the end.
    return it == codes.end() || i >= earth_sql::st_gu.size() ? kNoTool : earth_sql::st_gu[i];
}

// Works as GetToolGu() does, over the parallel lists ss_code and ss_gu, with kNoSeed as the answer
// that cannot be parsed.
std::string InMail::GetSeedGu(const std::string& code) const {
    const auto& codes = earth_sql::ss_code;
    const auto it = std::find(codes.begin(), codes.end(), code);
    const auto i = static_cast<std::size_t>(it - codes.begin());
    return it == codes.end() || i >= earth_sql::ss_gu.size() ? kNoSeed : earth_sql::ss_gu[i];
}

// Only a code that matches exactly one catalogue row yields its id. No match, two matches or an
// unavailable catalogue all give the empty Guid, which grant() treats as unknown.
Guid InMail::GetSkinGu(const std::string& code) const {
    std::vector<Sys_Farm_Skin> rows;
    if (!HubContext::sysFarmSkins(rows)) return Guid();
    const Sys_Farm_Skin* found = nullptr;
    int n = 0;
    for (const Sys_Farm_Skin& row : rows) {
        if (row.sfs_code != code) continue;
        found = &row;
        ++n;
    }
    return n == 1 ? found->gu_id : Guid();
}

// GetSys wins if both mails are set. attachments(), taken(), InitMail() and markTaken() test in
// the same order, and must keep doing so, or the window would mix two mails.
std::int32_t InMail::kind() const {
    if (GetSys) return GetSys->SysMailMain.smm_type;
    if (GetMbr) return GetMbr->MbrMailMain.mmm_type;
    return 0;
}

std::vector<InMail::Attachment> InMail::attachments() const {
    if (GetSys) return attachmentsOf(*GetSys);
    if (GetMbr) return attachmentsOf(*GetMbr);
    return {};
}

// The mail here is a copy, so the record in the live list may have been marked since this one was
// made. Either mark is enough to count as taken; a mail no longer in the list is judged by the
// copy alone.
bool InMail::taken() const {
    if (GetSys) {
        const Sys_Mail* live = social::liveSysMail(GetSys->SysMailMain.gu_id);
        return GetSys->IsRead || (live && live->IsRead);
    }
    if (GetMbr) {
        const Mbr_Mail* live = social::liveMbrMail(GetMbr->MbrMailMain.gu_id);
        return GetMbr->MbrMailMain.mmm_read || (live && live->MbrMailMain.mmm_read);
    }
    return false;
}

void InMail::start() {
    // Begins at nothing, and update() grows it to full size.
    transform()->setLocalScale({0, 0, 0});
    // Has to come before InitMail(), which derives Min_x from inti_x.
    if (engine::GameObject* strip = MoveTarget.get()) {
        inti_x = strip->transform()->localPosition().x;
        inti_y = strip->transform()->localPosition().y;
    }
    InitMail();
    InsProp();
}

void InMail::update() {
    engine::Transform* t = transform();
    // Each frame covers kSpring of what is left, so the motion slows as it nears its goal: the
    // scale goes 0, 0.3, 0.51, 0.657 and on toward 1. The position closes in on (0, 83, 0) the
    // same way.
    t->setLocalScale(t->localScale() + (engine::Vector3{1, 1, 1} - t->localScale()) * kSpring);
    t->setLocalPosition(t->localPosition() + (engine::Vector3{0, 83, 0} - t->localPosition()) * kSpring);
    // Once released, a strip dragged beyond either end is drawn back to that end, while one
    // between Min_x and inti_x stays where it was left. With inti_x 0, a strip let go at x = 40 is
    // at 28 a frame later.
    if (engine::GameObject* strip = MoveTarget.get(); strip && !Intouch) {
        engine::Transform* s = strip->transform();
        const engine::Vector3 p = s->localPosition();
        if (p.x > inti_x)
            s->setLocalPosition(p + (engine::Vector3{inti_x, inti_y, 0} - p) * kSpring);
        else if (p.x < Min_x)
            s->setLocalPosition(p + (engine::Vector3{Min_x, inti_y, 0} - p) * kSpring);
    }
    // endClaim() clears subscription_, so the time-out can fire only once per claim.
    if (claiming() && static_cast<float>(engine::Time::time()) >= claimDeadline_) {
        engine::Log::warning("mail claim: no answer in time");
        endClaim(false);
    }
}

void InMail::onDestroy() {
    QelPhoton_Manager* link = QelPhoton_Manager::instance();
    if (subscription_ != 0 && link) link->QelEventCallBack.remove(subscription_);
    subscription_ = 0;
}

void InMail::InitMail() {
    // Cleared before the early return, so a window without a mail has no work code; only the
    // system branch below can set it.
    WorkCode = false;
    if (!GetSys && !GetMbr) return;
    const std::vector<Attachment> items = attachments();
    const std::size_t n = items.size();
    // The gift sprite replaces the tag only for a mail with at least one attachment; otherwise the
    // tag keeps the look it has in the scene.
    if (engine::Image* tag = Tag.get(); tag && n >= 1) {
        tag->sprite = GiftImg;
        tag->color = engine::Color::white();
    }
    DateTime added, start, end;
    std::string content, picture;
    if (GetSys) {
        const Sys_Mail_Main& m = GetSys->SysMailMain;
        added = m.add_time, start = m.smm_start, end = m.smm_end;
        // WWW_path is a member, unlike content and picture, because chooseLayout() reads it now
        // and OpenURl() later when the link is tapped.
        content = m.smm_content, picture = m.smm_img, WWW_path = m.smm_www;
        WorkCode = !m.smm_work_code.empty();
    } else {
        const Mbr_Mail_Main& m = GetMbr->MbrMailMain;
        added = m.add_time, start = m.mmm_start, end = m.mmm_end;
        content = m.mmm_content, picture = m.mmm_img, WWW_path = m.mmm_www;
    }
    if (engine::Text* date = Date.get()) date->text = social::mailDate(added);
    if (engine::Text* left = LeftDate.get()) left->text = deadlineLine(start, end, HubContext::now());
    if (engine::Text* body = Body.get()) body->text = content;
    // The leftmost rest position puts the last tile where the first one stood: 5 attachments with
    // Dis 85 and inti_x 0 give -340. With one attachment or none both ends coincide, and the strip
    // always springs back.
    Min_x = n >= 2 ? inti_x - Dis * static_cast<float>(n - 1) : inti_x;
    // Returns before markTaken(): a mail of this kind must stay unmarked until GetButton() has
    // added its goods, or taken() would block the claim.
    if (kind() == 2) {
        setActive(Mode1, true);
        showButtons();
        return;
    }
    // A letter (notices included) is read the moment it opens.
    markTaken();
    chooseLayout(content, picture);
}

// Follows taken(), so it has to be called again after each change of the mark. While the mail is
// open to claim, the close button is hidden along with the "taken" text.
void InMail::showButtons() {
    const bool open = !taken();
    setActive(GetBotton, open);
    setActive(GetedText, !open);
    setActive(CloseButton, !open);
}

void InMail::chooseLayout(const std::string& content, const std::string& picture) {
    const bool link = !WWW_path.empty();
    const bool text = !content.empty();
    // Mode4 is for text without a picture; everything else, even a mail with neither, uses Mode2.
    engine::GameObject* layout = (text && picture.empty() ? Mode4 : Mode2).get();
    if (!layout) return;
    engine::Transform* bodyAt = layout->transform()->find("Body");
    auto* body = bodyAt ? bodyAt->gameObject()->getComponent<engine::Text>() : nullptr;
    // The text must be in place before lineCount() is read below, since the frame is chosen by it.
    if (body) body->text = text ? content : std::string();
    if (engine::Transform* more = layout->transform()->find("More"); more && !link)
        more->gameObject()->setActive(false);
    layout->setActive(true);
    // Mode4 carries no picture frame, so there is nothing left to choose.
    if (layout == Mode4.get() || ImageSize.empty()) return;
    // k is the index of the frame in ImageSize. A picture without text takes 0 if there is a link
    // and 4 if not; beside text, the number of lines decides. With five frames, 3 lines take frame
    // 3 and 9 lines are held to frame 4.
    std::size_t k = 0;
    if (!text)
        k = link ? 0 : 4;
    else if (body)
        k = static_cast<std::size_t>(std::max(0, body->lineCount()));
    // With neither text nor picture the choice made above is overridden, and the first frame is
    // shown empty.
    if (!text && picture.empty()) k = 0;
    // A text longer than the frames takes the last one.
    k = std::min(k, ImageSize.size() - 1);
    engine::GameObject* frame = ImageSize[k].get();
    if (!frame) return;
    frame->setActive(true);
    if (picture.empty()) return;
    // The picture is loaded by a routine, so the frame is already active when the picture arrives.
    if (auto* image = frame->getComponent<engine::Image>()) startRoutine(social::loadMailPicture(image, picture));
}

// Seeds, tools and farm skins share the one template P000, whose sprite is overwritten on each
// call. The caller must therefore copy the result before asking for the next tile, as InsProp()
// does. A tool "prop_1_50" loads "prop/prop_1", while a seed uses its full code.
engine::GameObject* InMail::InsPropCheck(const std::string& kind, const std::string& code) {
    std::string picture;
    if (kind == "seed")
        picture = "100x100/" + code;
    else if (kind == "tool")
        picture = "prop/" + firstTwoParts(code);
    else if (kind == "farm_skin")
        picture = "Notian/" + firstTwoParts(code);
    else if (kind == "coin_farm")
        return Farm_Coin.get();
    else if (kind == "coin_gold")
        return Gold_Coin.get();
    else
        return nullptr;
    engine::GameObject* tile = P000.get();
    if (!tile) return nullptr;
    if (engine::Transform* img = tile->transform()->find("Img"))
        if (auto* image = img->gameObject()->getComponent<engine::Image>())
            image->sprite = engine::Resources::load<engine::Sprite>(picture);
    return tile;
}

void InMail::InsProp() {
    engine::GameObject* strip = MoveTarget.get();
    if (!strip) return;
    const std::vector<Attachment> items = attachments();
    const std::size_t n = items.size();
    // Copies the template at the given x. Fixed tiles sit at y = 0 and z = 0; tiles on the strip
    // keep the template's own y and z.
    const auto place = [](engine::GameObject* templ, engine::Transform* under, float x, bool keepY) {
        engine::GameObject* tile = engine::instantiate(*templ, under);
        if (!tile) return tile;
        engine::Vector3 p = templ->transform()->localPosition();
        tile->transform()->setLocalPosition({x, keepY ? p.y : 0, keepY ? p.z : 0});
        tile->setActive(true);
        return tile;
    };
    if (n >= 1 && n <= 3) {
        // Row n - 1 holds the x positions for n tiles, centred on 0: two tiles stand at -45 and
        // 45, three at -85, 0 and 85. Unused places are filled with 0 and not read.
        static const float kAt[3][3] = {{0, 0, 0}, {-45, 45, 0}, {-85, 0, 85}};
        // Fixed tiles hang beside the strip, under its parent, so dragging the strip does not move
        // them.
        engine::Transform* under = strip->transform()->parent();
        if (!under) return;
        for (std::size_t i = 0; i < n; ++i) {
            engine::GameObject* templ = InsPropCheck(items[i].kind, items[i].code);
            if (!templ) {
                engine::Log::warning("mail: an attachment of unknown kind ", items[i].kind, " has no tile");
                // The place of the unknown attachment stays empty; the others do not close up.
                continue;
            }
            engine::GameObject* tile = place(templ, under, kAt[n - 1][i], false);
            setText(tile, "Name", items[i].name);
            setText(tile, "Text", "X" + std::to_string(items[i].count));
        }
        return;
    }
    // Counts tiles placed, not attachments seen. It rises only after the template test in next, so
    // a missing template leaves no gap: the tiles stand at 0, 85, 170 with Dis 85.
    int i = 0;
    const auto next = [&](engine::GameObject* templ, const Attachment& a, const std::string& name) {
        if (!templ) return;
        engine::GameObject* tile = place(templ, strip->transform(), Dis * static_cast<float>(i++), true);
        setText(tile, "Name", name);
        setText(tile, "Text", "X" + std::to_string(a.count));
    };
    // On the strip the order is fixed by kind, not by the mail: gold coins, farm coins, then seeds
    // and tools, each of these two in mail order.
    for (const char* coin : {"coin_gold", "coin_farm"}) {
        const auto it = std::find_if(items.begin(), items.end(), [&](const Attachment& a) { return a.kind == coin; });
        if (it != items.end()) next(InsPropCheck(it->kind, it->code), *it, it->name);
    }
    for (const Attachment& a : items)
        if (a.kind == "seed") next(InsPropCheck(a.kind, a.code), a, a.name + "種子");
    for (const Attachment& a : items)
        if (a.kind == "tool") next(InsPropCheck(a.kind, a.code), a, a.name);
}

// Marks the copy and the live record alike, so this window and a list drawn later agree, then
// uploads the mark. The live record is the one sent when there is one. In a claim this upload is
// one of the writes heard() waits for, as SetSysMail or SetMemberMail.
void InMail::markTaken() {
    QelPhoton_ManagerPort& link = HubContext::link();
    if (GetSys) {
        Guid me;
        Guid::parse(earth_sql::mbr_gu_id, me);
        GetSys->IsRead = true;
        // A system mail also records who took it, by id and alias; a member mail needs only its
        // read flag.
        GetSys->MemberID = me;
        GetSys->MemberName = link.CurrentMemberData().mbr_alias;
        Sys_Mail* live = social::liveSysMail(GetSys->SysMailMain.gu_id);
        if (live) {
            live->IsRead = true;
            live->MemberID = me;
            live->MemberName = GetSys->MemberName;
        }
        link.WriteSysMail(live ? *live : *GetSys);
    } else if (GetMbr) {
        GetMbr->MbrMailMain.mmm_read = true;
        Mbr_Mail* live = social::liveMbrMail(GetMbr->MbrMailMain.gu_id);
        if (live) live->MbrMailMain.mmm_read = true;
        link.WriteMbrMail(live ? *live : *GetMbr);
    }
}

// Changes local data only; GetButton() does the uploading once every attachment has been through
// here. Goods the member already has are added to the existing row, and a new row gets a fresh id.
void InMail::grant(const Attachment& a) {
    Member_DataInfo& member = HubContext::link().CurrentMemberData();
    Guid me;
    Guid::parse(earth_sql::mbr_gu_id, me);
    if (a.kind == "coin_gold") {
        member.mbr_gold_coin += a.count;
    } else if (a.kind == "coin_farm") {
        member.mbr_farm_coin += a.count;
    } else if (a.kind == "tool") {
        Guid tool;
        // An unknown code fails to parse here. Only this attachment is skipped; the rest of the
        // mail is still granted.
        if (!Guid::parse(GetToolGu(a.code), tool)) {
            engine::Log::warning("mail claim: no catalogue prop ", a.code, "; skipped");
            return;
        }
        constexpr auto kMail = static_cast<std::int32_t>(Enum_GameSource::Source10);
        auto& rows = earth_sql::pubMemberTool;
        // Tools are matched by source as well as by id. With 3 of a tool from mail and 4 from
        // another source, a mail bringing 2 makes the mail row 5 and leaves the other at 4.
        auto it = std::find_if(rows.begin(), rows.end(),
                               [&](const Member_Tool& r) { return r.st_gu_id == tool && r.mt_source == kMail; });
        if (it != rows.end()) {
            it->mt_count += a.count;
            return;
        }
        Member_Tool row;
        row.gu_id = NewGuid::make();
        row.mbr_gu_id = me;
        row.st_gu_id = tool;
        row.mt_count = a.count;
        row.mt_source = kMail;
        rows.push_back(row);
    } else if (a.kind == "seed") {
        Guid seed;
        if (!Guid::parse(GetSeedGu(a.code), seed)) {
            engine::Log::warning("mail claim: no catalogue seed ", a.code, "; skipped");
            return;
        }
        // The seed list is held by pointer and may not exist yet, so it has to be made before it
        // is dereferenced below.
        if (!earth_sql::pubMemberSeeds) earth_sql::pubMemberSeeds = std::make_shared<std::vector<Member_Seed>>();
        auto& rows = *earth_sql::pubMemberSeeds;
        // Unlike tools, seeds have no source in the match: all of one seed are counted in a single
        // row.
        auto it = std::find_if(rows.begin(), rows.end(), [&](const Member_Seed& r) { return r.ss_gu_id == seed; });
        if (it != rows.end()) {
            it->ms_count += a.count;
            return;
        }
        Member_Seed row;
        row.gu_id = NewGuid::make();
        row.mbr_gu_id = me;
        row.ss_gu_id = seed;
        row.ms_count = a.count;
        rows.push_back(row);
    } else if (a.kind == "farm_skin") {
        const Guid skin = GetSkinGu(a.code);
        // Empty also when several catalogue rows share the code, since GetSkinGu() refuses to pick
        // one.
        if (skin.isEmpty()) {
            engine::Log::warning("mail claim: no catalogue farm skin ", a.code, "; skipped");
            return;
        }
        auto& rows = earth_sql::pubMemberFarmSkin;
        auto it =
            std::find_if(rows.begin(), rows.end(), [&](const Member_Farm_Skin& r) { return r.sfs_gu_id == skin; });
        if (it != rows.end()) {
            it->mfs_count += a.count;
            return;
        }
        Member_Farm_Skin row;
        row.gu_id = NewGuid::make();
        row.sfs_gu_id = skin;
        row.mfs_count = a.count;
        row.mbr_gu_id = me;
        rows.push_back(row);
    } else {
        engine::Log::warning("mail claim: an attachment of unknown kind ", a.kind, "; skipped");
    }
}

void InMail::GetButton() {
    if (!GetSys && !GetMbr) return;
    // A taken mail (a second tap, or one a stale list still shows unclaimed) is not claimed again.
    if (taken() || claiming()) {
        engine::Log::warning("mail claim: the mail is already taken");
        showButtons();
        return;
    }
    // Must precede the writes below, because they send the whole member record and the whole lists
    // as they stand at that moment.
    for (const Attachment& a : attachments()) grant(a);
    // Listening before anything is sent: a write that cannot leave fails at once.
    watchClaim();
    markTaken();
    // Reset before heard() can count the first answer of this claim.
    MailUpdate::SaveStage = 0;
    earth_sql::loading_Pro(earth_sql::LoadingMode::MailGet, 132, std::string());
    QelPhoton_ManagerPort& link = HubContext::link();
    // These four writes and the mark make up the five answers awaited. All go out even for a mail
    // that holds nothing but coins; leaving one out would keep the count short and end the claim
    // by time-out.
    link.WriteMemberData();
    link.WriteMemberTool(earth_sql::pubMemberTool);
    // A member without a seed list sends an empty one, so that the seed write still takes place.
    link.WriteMemberSeed(earth_sql::pubMemberSeeds ? *earth_sql::pubMemberSeeds : std::vector<Member_Seed>());
    link.WriteMemberFarmSkin(earth_sql::pubMemberFarmSkin);
    // The mail is marked by now, so this swaps the claim button for the "taken" text and the close
    // button.
    showButtons();
}

void InMail::watchClaim() {
    // Answers kept from an earlier claim would otherwise count toward this one.
    acknowledged_.clear();
    claimDeadline_ = static_cast<float>(engine::Time::time()) + kClaimTimeout;
    QelPhoton_Manager* link = QelPhoton_Manager::instance();
    if (!link) {
        // No server link: nothing can be acknowledged; the time-out ends the wait.
        subscription_ = ~std::uint64_t(0);
        return;
    }
    // The callback holds a Ref instead of a bare pointer, so an event that arrives after the
    // window is destroyed finds null and does nothing.
    engine::Ref<InMail> self(this);
    subscription_ = link->QelEventCallBack.add([self](E event, S status, const std::string&) {
        if (InMail* m = self.get()) m->heard(event, status == S::Success);
    });
}

void InMail::heard(E event, bool success) {
    // Events that arrive after the claim has ended, by failure or time-out, change nothing.
    if (!claiming()) return;
    // The mark is answered under a different event for each mail kind, and the other kind's event
    // does not count.
    const E mark = GetSys ? E::SetSysMail : E::SetMemberMail;
    // A write's success is reported under the number the hub listens to, its failure under its own.
    E write = E::None;
    if (success) {
        if (event == mark || event == E::WriteMemberData || event == E::WriteMemberToolToSQLite ||
            event == E::WriteMemberSeedToSQLite || event == E::WriteMemberFarmSkinToSQLite)
            write = event;
    } else if (event == mark || event == E::WriteMemberData || event == E::WriteMemberTool ||
               event == E::WriteMemberSeed || event == E::WriteMemberFarmSkin) {
        write = event;
    }
    // The link reports many other events through the same callback; they must neither advance nor
    // fail the claim.
    if (write == E::None) return;
    // One failed write ends the claim at once, however many have succeeded.
    if (!success) return endClaim(false);
    // Only distinct writes count. A second success of the same write finds its event already in
    // the set and is ignored, so five answers cannot come from fewer than five writes.
    if (!acknowledged_.insert(write).second) return;
    MailUpdate::SaveStage = static_cast<int>(acknowledged_.size());
    if (MailUpdate::SaveStage >= MailUpdate::kWrites) endClaim(true);
}

// The single exit of a claim, for success, failure and time-out: it stops listening, removes the
// overlay, restores the mask order and tells the player.
void InMail::endClaim(bool success) {
    // The all-ones value is the one watchClaim() sets when there is no link; it stands for no
    // callback, so there is nothing to remove.
    if (QelPhoton_Manager* link = QelPhoton_Manager::instance(); link && subscription_ != ~std::uint64_t(0))
        link->QelEventCallBack.remove(subscription_);
    // Makes claiming() false, which stops the time-out check in update().
    subscription_ = 0;
    if (engine::GameObject* overlay = engine::GameObject::find(earth_sql::kOverlayObject)) engine::destroy(overlay);
    earth_sql::setMaskOrder(block_massk_canPort::kNormalOrder);
    if (success)
        engine::Log::info("mail claim: its five writes acknowledged");
    else
        engine::Log::warning("mail claim: failed");
    notice(success ? kClaimed : kClaimFailed);
}

void InMail::CloseBut() { engine::destroy(gameObject()); }

void InMail::OpenURl() {
    // The address comes out of the mail, so it is handed to the platform only after this check.
    if (!Out_Info_Manager::openableLink(WWW_path)) {
        engine::Log::warning("mail: a link that is neither http nor https was not opened");
        return;
    }
    platform::Services::current().links.openLink(WWW_path);
}

void InMail::GetTouchDown() {
    // Keeps update() from pulling the strip back while the finger holds it.
    Intouch = true;
    if (engine::GameObject* strip = MoveTarget.get()) downPos = strip->transform()->localPosition();
}

// From the next frame update() draws the strip back if it lies beyond either end.
void InMail::GetTouchUp() { Intouch = false; }

void InMail::GetDrag() { ui::dragSideways(MoveTarget.get()); }

void InMail::WorkCodeAdd() {
    engine::GameObject* button = BottonGet.get();
    if (!button) return;
    // The layouts keep the button hidden for mails without a work code.
    button->setActive(true);
    if (auto* label = button->getComponentInChildren<engine::Text>(true)) label->text = "開啟";
    if (auto* trigger = button->getComponentInChildren<engine::EventTrigger>(true)) {
        engine::Ref<InMail> self(this);
        trigger->add(engine::EventTriggerType::PointerUp, [self](engine::PointerEventData&) {
            if (InMail* m = self.get()) m->OpenWorkUI();
        });
    }
}

void InMail::OpenWorkUI() {
    // Member mails carry no work code, so there is nothing to open for them.
    if (!GetSys) return;
    const std::string code = GetSys->SysMailMain.smm_work_code;
    if (!validWorkCode(code)) {
        engine::Log::warning("mail: a work code of other signs than letters, digits, _ and - was not run");
        return;
    }
    // Handled before the panel lookup because this code starts a share and opens no panel of its
    // own.
    if (code == Share::kShareCode) return Share::referralShare();
    // operator[] adds an empty entry for a code not seen before; that does no harm, as an empty
    // Ref reads as "not open".
    if (workPanels[code].get()) {
        engine::Log::debug("mail: the panel of work code ", code, " is open already");
        return;
    }
    if (code == kSlotCode) {
        openSlot();
        return;
    }
    auto prefab = engine::Resources::load<engine::Prefab>("Work/" + code);
    if (!prefab) {
        engine::Log::error("mail: missing panel resource Work/", code);
        return;
    }
    engine::GameObject* panel = engine::instantiate(*prefab);
    if (panel) panel->setName(code);
    workPanels[code] = panel;
}

engine::GameObject* InMail::openSlot(const std::string& panel) {
    // A reference into the map, so the assignment below also records the new panel for later calls
    // and for OpenWorkUI().
    engine::Ref<engine::GameObject>& live = workPanels[kSlotCode];
    if (!live.get()) live = earth_sql::InsUI(panel, true);
    return live.get();
}

// GetSys and GetMbr are not bound here, so whoever opens the window has to set one of them in code
// before start() runs.
void InMail::bind(engine::TypeBuilder<InMail>& type) {
    type.field("Date", &InMail::Date)
        .field("LeftDate", &InMail::LeftDate)
        .field("Body", &InMail::Body)
        .field("Tag", &InMail::Tag)
        .field("GiftImg", &InMail::GiftImg)
        .field("Mode1", &InMail::Mode1)
        .field("Mode2", &InMail::Mode2)
        .field("Mode3", &InMail::Mode3)
        .field("Mode4", &InMail::Mode4)
        .field("ImageSize", &InMail::ImageSize)
        .field("GetBotton", &InMail::GetBotton)
        .field("GetedText", &InMail::GetedText)
        .field("CloseButton", &InMail::CloseButton)
        .field("WWW_path", &InMail::WWW_path)
        .field("WorkCode", &InMail::WorkCode)
        .field("BottonGet", &InMail::BottonGet)
        .field("MoveTarget", &InMail::MoveTarget)
        .field("Dis", &InMail::Dis)
        .field("inti_x", &InMail::inti_x)
        .field("inti_y", &InMail::inti_y)
        .field("Min_x", &InMail::Min_x)
        .field("Intouch", &InMail::Intouch)
        .field("P000", &InMail::P000)
        .field("Gold_Coin", &InMail::Gold_Coin)
        .field("Farm_Coin", &InMail::Farm_Coin)
        .method("GetButton", &InMail::GetButton)
        .method("CloseBut", &InMail::CloseBut)
        .method("OpenURl", &InMail::OpenURl)
        .method("GetTouchDown", &InMail::GetTouchDown)
        .method("GetTouchUp", &InMail::GetTouchUp)
        .method("GetDrag", &InMail::GetDrag)
        .method("GetTouchBut", &InMail::GetTouchBut)
        .method("OpenWorkUI", &InMail::OpenWorkUI);
}
