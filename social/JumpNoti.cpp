/*
 * Steps through a list of notices copied once at the start, with Next as the shared cursor.
 * ShowInfo draws the entry at Next, marks it read, makes a fresh button for it and then moves Next
 * on; that button calls NextInfo for another round or IsLastInfo to close. GetWWWPath carries the
 * shown notice's link from ShowInfo to MoreBut. The tick box is separate from this cycle and
 * changes just the locally stored info.
 */
#include "social/JumpNoti.h"

#include <algorithm>

#include "creature/Out_Info_Manager.h"
#include "engine/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/services/Services.h"
#include "social/MailRecords.h"
#include "state/earth_sql.h"
#include "ui/MorePosSet.h"
#include "ui/lerp_move_ani_public.h"

// The entries hold copies of the mails, so a later change to the hub's lists does not disturb the
// board. The price is that read marks must be set on the live record as well, as ShowInfo does.
std::vector<OrderUse> JumpNoti::notices() {
    std::vector<OrderUse> list;
    for (const Sys_Mail& m : earth_sql::pubSysMail)
        if (m.SysMailMain.smm_type == 3) list.push_back({m.SysMailMain.add_time, m});
    for (const Mbr_Mail& m : earth_sql::pubMemberMail)
        if (m.MbrMailMain.mmm_type == 3) list.push_back({m.MbrMailMain.add_time, m});
    // Two notices with the same add_time keep the order they were pushed in, so the system one
    // comes before the member one.
    std::stable_sort(list.begin(), list.end(), [](const OrderUse& a, const OrderUse& b) { return a.Time > b.Time; });
    return list;
}

void JumpNoti::start() {
    if (engine::Image* tick = Tick.get()) tick->sprite = earth_sql::LoadLoacalInfo().NoShowJumpNoti ? TickOn : TickOff;
    GetList = notices();
    ShowInfo();
}

void JumpNoti::ShowInfo() {
    // After the last notice Next equals the list's size, so a further call returns here and leaves
    // the board as it is. An empty list also stops here, before any button is made.
    if (GetList.empty() || Next < 0 || static_cast<std::size_t>(Next) >= GetList.size()) return;
    OrderUse& entry = GetList[static_cast<std::size_t>(Next)];
    std::string content, picture;
    if (auto* s = std::get_if<Sys_Mail>(&entry.Obj)) {
        s->IsRead = true;
        // The entry is a copy; the unread count reads the hub's list, so the live record is marked
        // too if it is still there.
        if (Sys_Mail* live = social::liveSysMail(s->SysMailMain.gu_id)) live->IsRead = true;
        content = s->SysMailMain.smm_content, picture = s->SysMailMain.smm_img, GetWWWPath = s->SysMailMain.smm_www;
    } else {
        auto& m = std::get<Mbr_Mail>(entry.Obj);
        m.MbrMailMain.mmm_read = true;
        if (Mbr_Mail* live = social::liveMbrMail(m.MbrMailMain.gu_id)) live->MbrMailMain.mmm_read = true;
        content = m.MbrMailMain.mmm_content, picture = m.MbrMailMain.mmm_img, GetWWWPath = m.MbrMailMain.mmm_www;
    }
    engine::Text* text = Text.get();
    if (text) text->text = content;
    // The line count is read after the new text is set, and 0 stands for no text to show. It
    // decides the frame chosen below.
    GetLine = content.empty() || !text ? 0 : text->lineCount();
    for (const auto& frame : ImageSize)
        if (engine::GameObject* f = frame.get()) f->setActive(false);
    // Frame index by text and link: text gives 1 with or without a link, a link without text gives
    // 0, and neither gives 4.
    std::size_t k = 0;
    if (GetWWWPath.empty()) {
        if (engine::GameObject* more = More.get()) more->setActive(false);
        k = GetLine != 0 ? 1 : 4;
    } else {
        k = GetLine != 0 ? 1 : 0;
        if (engine::GameObject* more = More.get()) {
            more->setActive(true);
            if (auto* place = more->getComponent<MorePosSet>()) place->Reset();
        }
    }
    if (!ImageSize.empty()) {
        // A shorter frame list falls back to its last frame: with 3 frames, index 4 becomes 2.
        k = std::min(k, ImageSize.size() - 1);
        if (engine::GameObject* frame = ImageSize[k].get()) {
            frame->setActive(true);
            if (auto* image = frame->getComponent<engine::Image>())
                startRoutine(social::loadMailPicture(image, picture));
        }
    }
    // The button is replaced for each notice shown, so its trigger gets one new entry from here
    // and does not keep the handler of the notice before.
    if (engine::GameObject* previous = NowBut.get()) engine::destroy(previous);
    NowBut = nullptr;
    if (engine::GameObject* templ = Button.get()) {
        engine::GameObject* button = engine::instantiate(*templ, transform());
        button->setActive(true);
        NowBut = button;
        ButtonEvent = button->getComponentInChildren<engine::EventTrigger>(true);
        b_text = button->getComponentInChildren<engine::Text>(true);
        // Worked out before Next moves on and captured by value: with 3 notices it is true when
        // Next is 2. The handler runs later, when Next has already changed.
        const bool last = static_cast<std::size_t>(Next) + 1 == GetList.size();
        engine::Ref<JumpNoti> self(this);
        if (engine::EventTrigger* trigger = ButtonEvent.get()) {
            trigger->add(engine::EventTriggerType::PointerUp, [self, last](engine::PointerEventData&) {
                if (JumpNoti* board = self.get()) last ? board->IsLastInfo() : board->NextInfo();
            });
        }
        if (engine::Text* label = b_text.get(); label && last) label->text = "OK";
    }
    ++Next;
}

// The slide is optional; the destruction is set for 3 s later in either case, which leaves the
// slide time to be seen.
void JumpNoti::IsLastInfo() {
    if (auto* slide = getComponent<lerp_move_ani_public>()) {
        slide->speed = 1;
        slide->set_go_move();
        slide->UI_lv_judge();
    }
    engine::destroy(gameObject(), 3);
}

void JumpNoti::TickBut() {
    // The whole local record is loaded, one flag is flipped and the record is written back, so its
    // other values are kept.
    LocalInfo local = earth_sql::LoadLoacalInfo();
    local.NoShowJumpNoti = !local.NoShowJumpNoti;
    earth_sql::ChangeLocalInfo(local);
    if (engine::Image* tick = Tick.get()) tick->sprite = local.NoShowJumpNoti ? TickOn : TickOff;
}

void JumpNoti::MoreBut() {
    // The link comes from mail data, so it has to pass this check before it is handed to the
    // platform to open.
    if (!Out_Info_Manager::openableLink(GetWWWPath)) {
        engine::Log::warning("notice board: a link that is neither http nor https was not opened");
        return;
    }
    platform::Services::current().links.openLink(GetWWWPath);
}

void JumpNoti::ButtonEventSet() {
    if (static_cast<std::size_t>(Next) + 1 >= GetList.size()) return;
    if (engine::EventTrigger* trigger = ButtonEvent.get()) trigger->triggers.clear();
}

void JumpNoti::debugInfo(const OrderUse& entry) {
    if (const auto* s = std::get_if<Sys_Mail>(&entry.Obj)) {
        const Sys_Mail_Main& m = s->SysMailMain;
        engine::Log::debug("（系統）彈出事件 ", m.smm_content, " ", m.smm_www, " ", m.smm_img);
    } else {
        const Mbr_Mail_Main& m = std::get<Mbr_Mail>(entry.Obj).MbrMailMain;
        engine::Log::debug("（玩家）彈出事件 ", m.mmm_content, " ", m.mmm_www, " ", m.mmm_img);
    }
}

void JumpNoti::bind(engine::TypeBuilder<JumpNoti>& type) {
    type.field("Next", &JumpNoti::Next)
        .field("Text", &JumpNoti::Text)
        .field("GetLine", &JumpNoti::GetLine)
        .field("ImageSize", &JumpNoti::ImageSize)
        .field("More", &JumpNoti::More)
        .field("GetWWWPath", &JumpNoti::GetWWWPath)
        .field("Button", &JumpNoti::Button)
        .field("NowBut", &JumpNoti::NowBut)
        .field("ButtonEvent", &JumpNoti::ButtonEvent)
        .field("b_text", &JumpNoti::b_text)
        .field("Tick", &JumpNoti::Tick)
        .field("TickOn", &JumpNoti::TickOn)
        .field("TickOff", &JumpNoti::TickOff)
        .method("TickBut", &JumpNoti::TickBut)
        .method("MoreBut", &JumpNoti::MoreBut)
        .method("NextInfo", &JumpNoti::NextInfo)
        .method("IsLastInfo", &JumpNoti::IsLastInfo)
        .method("ButtonEventSet", &JumpNoti::ButtonEventSet);
}
