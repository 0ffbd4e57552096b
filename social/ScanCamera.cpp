/*
 * Turns texts from the QR camera into collected pieces and a server registration. start() takes
 * the event code from the object's name; while code_ is empty, scans, updates and server events
 * are ignored. CodeChek() sorts a text into new piece, repeated piece or final code. SaveCode
 * holds the collected pieces in memory beside the saved list, and the saved status decides whether
 * scans still count. The final code just sends the participation: the panel waits under Saving
 * until OnQelEvent() hears "ok", asks the server again, and shows the joined state on "repeat".
 */
#include "social/ScanCamera.h"

#include <algorithm>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/ImeiGet.h"
#include "model/Member_DataInfo.h"
#include "net/QelPhoton_Manager.h"
#include "net/ports/ScanCameraPort.h"
#include "platform/services/Services.h"
#include "social/PintoMove.h"
#include "state/HubContext.h"

// Static, so shared by all panels; InitCode() clears and refills both lists for the event being
// opened.
std::vector<std::string> ScanCamera::AllCode;
std::vector<std::string> ScanCamera::SaveCode;
Sys_Work_Event ScanCamera::GetEvent;

namespace {

constexpr const char* kCanvas = "Canvas (1)";
constexpr const char* kSlots = "Canvas (1)/Pinto";
// A slot's canvas is raised to 2001 while its piece flies in, and lowerCanvas() sets it to 1000
// afterwards.
constexpr int kRaisedOrder = 2001;
constexpr int kSlotOrder = 1000;

struct EventHolder : ScanCameraPort {
    // Hands out a reference to the static itself, so what is written through the port is what
    // OnQelEvent() reads for the join time.
    Sys_Work_Event& GetEvent() override { return ScanCamera::GetEvent; }
};

platform::SaveStore& store() { return platform::Services::current().saveStore; }

void setTextOf(engine::GameObject* g, const std::string& text) {
    if (!g) return;
    if (auto* t = g->getComponentInChildren<engine::Text>(true)) t->text = text;
}

void show(const engine::Ref<engine::GameObject>& g, bool on) {
    if (engine::GameObject* o = g.get()) o->setActive(on);
}

bool shown(const engine::Ref<engine::GameObject>& g) {
    const engine::GameObject* o = g.get();
    return o && o->activeSelf();
}

}  // namespace

ScanCameraPort& ScanCamera::port() {
    static EventHolder holder;
    return holder;
}

// Rejecting "?", "/" and "," also means that a valid code cannot break the "?tag=" keys, the slot
// path or the comma-separated list.
bool ScanCamera::validCode(std::string_view code) {
    if (code.empty()) return false;
    for (const char c : code)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

std::vector<std::string> ScanCamera::storedCodes(const std::string& code) {
    std::vector<std::string> codes;
    if (!validCode(code)) return codes;
    const std::string text = store().load(code + "?tag=info_json").value_or(std::string());
    std::size_t from = 0;
    // Codes are saved with a comma after each. "ev-1,ev-3," yields [0,4) and [5,9); then from is
    // 10, the text's size, the empty tail is skipped, and from = 11 ends the loop. min() turns
    // "not found" into the text's end, so a last code without a comma still counts.
    while (from <= text.size()) {
        const std::size_t comma = std::min(text.find(',', from), text.size());
        if (comma > from) codes.push_back(text.substr(from, comma - from));
        from = comma + 1;
    }
    return codes;
}

std::optional<std::string> ScanCamera::eventCode() const {
    const std::string& name = gameObject()->name();
    if (!validCode(name)) return std::nullopt;
    return name;
}

std::string ScanCamera::codesKey() const { return code_ + "?tag=info_json"; }
std::string ScanCamera::statusKey() const { return code_ + "?tag=SaveStatus"; }

std::string ScanCamera::stored(const std::string& key) const {
    // Without a code the key would be a bare "?tag=..." belonging to no event. A missing entry
    // reads as empty too, so uploaded() is false for it.
    if (code_.empty()) return std::string();
    return store().load(key).value_or(std::string());
}

bool ScanCamera::uploaded() const { return stored(statusKey()) == kUploaded; }

Sys_Work_Event ScanCamera::participation() const {
    Sys_Work_Event event;
    event.mbr_id = HubContext::member().mbr_id;
    platform::DeviceFacts& device = platform::Services::current().device;
    // On an iPhone no interface is read and mbr_imei keeps its default.
    if (device.platformKind() != platform::PlatformKind::IPhone) {
        std::vector<NetworkInterfaceInfo> interfaces;
        for (const platform::NetworkInterface& i : device.networkInterfaces())
            interfaces.push_back({i.name, i.hardwareAddress});
        event.mbr_imei = ImeiGet::GetMacAddress(interfaces);
    }
    event.smm_work_code = code_;
    return event;
}

void ScanCamera::start() {
    // An object name that cannot be a code names no file and no server record.
    const std::optional<std::string> code = eventCode();
    if (!code) {
        engine::Log::error("ScanCamera: not an event code: ", gameObject()->name());
        return;
    }
    code_ = *code;
    // The callbacks hold a Ref and test it when they run, because they can outlive the panel.
    engine::Ref<ScanCamera> self(this);
    platform::Services::current().camera.setScanFinished([self](const std::string& text) {
        if (ScanCamera* panel = self.get()) panel->qrScanFinished(text);
    });
    InitCode();
    // Remembered so that onDestroy() removes the subscription from the same link it was added to.
    link_ = QelPhoton_Manager::instance();
    if (QelPhoton_Manager* link = link_.get())
        subscription_ = link->QelEventCallBack.add([self](Enum_QelEvent e, Enum_EventStatus s, const std::string& t) {
            if (ScanCamera* panel = self.get()) panel->OnQelEvent(e, s, t);
        });
}

void ScanCamera::onDestroy() {
    if (subscription_ != 0)
        if (QelPhoton_Manager* link = link_.get()) link->QelEventCallBack.remove(subscription_);
    subscription_ = 0;
    // An empty code_ means start() returned before installing the scan handler, so the camera is
    // left alone.
    if (!code_.empty()) {
        platform::QrCamera& camera = platform::Services::current().camera;
        camera.setScanFinished(nullptr);
        camera.stop();
    }
}

void ScanCamera::InitCode() {
    AllCode.clear();
    SaveCode.clear();
    engine::Transform* slots = transform()->find(kSlots);
    const int n = slots ? slots->childCount() : 0;
    if (store().fileExists(code_)) {
        SaveCode = storedCodes(code_);
    } else {
        // First opening of this event on the device: both entries are written, so the save starts
        // as not uploaded with no pieces.
        store().save(statusKey(), kNotUploaded);
        store().save(codesKey(), "");
    }
    for (int i = 0; i < n; ++i) {
        // Slots take their names from their position, counted from 1: for the code "ev" the third
        // child becomes "ev-3". slot() looks them up by that name, so this must come before
        // showPicture().
        const std::string piece = code_ + "-" + std::to_string(i + 1);
        slots->child(i)->gameObject()->setName(piece);
        AllCode.push_back(piece);
    }
    for (const std::string& c : SaveCode) showPicture(c);
    // Asks whether the member has already taken part; a "repeat" answer completes the panel even
    // when this device has collected nothing.
    if (QelPhoton_Manager* link = QelPhoton_Manager::instance()) link->CheckSysWorkEvent(participation());
    show(ResetObj, HubContext::member().mbr_type == 2);
}

engine::GameObject* ScanCamera::slot(const std::string& code) const {
    // A slot is named by its code; a text with a "/" would reach further down.
    if (!validCode(code)) return nullptr;
    engine::Transform* t = transform()->find(std::string(kSlots) + "/" + code);
    return t ? t->gameObject() : nullptr;
}

void ScanCamera::showPicture(const std::string& code) {
    engine::GameObject* s = slot(code);
    // A saved code with no slot, or a slot with no picture child, is passed over.
    if (!s || s->transform()->childCount() == 0) return;
    s->transform()->child(0)->gameObject()->setActive(true);
}

void ScanCamera::play(const std::string& clip) const {
    if (clip.empty()) return;
    // The source belongs to the scene's "audio_open" object, looked up at each call; without it
    // the clip is skipped.
    if (engine::GameObject* g = engine::GameObject::find("audio_open"))
        if (auto* source = g->getComponent<engine::AudioSource>()) source->playOneShot(clip);
}

void ScanCamera::qrScanFinished(const std::string& text) {
    if (code_.empty() || uploaded()) return;
    CodeChek(text);
    // Scanning resumes whatever the text was, including one CodeChek() did not recognise.
    startRoutine(ReScan());
}

engine::Routine ScanCamera::ReScan() {
    // The pause spaces out scans, as the same poster may still be in view.
    co_await engine::waitSeconds(3);
    Play();
}

// A piece code is handled first and returns; the final code is tried next, and other texts have no
// effect. Being a piece depends on AllCode, so a panel without slots accepts none.
void ScanCamera::CodeChek(const std::string& text) {
    if (code_.empty()) return;
    const bool piece = std::find(AllCode.begin(), AllCode.end(), text) != AllCode.end();
    if (piece) {
        const std::string codes = stored(codesKey());
        play(audioClip);
        engine::GameObject* target = slot(text);
        engine::Transform* canvas = transform()->find(kCanvas);
        PintoMove* flying = nullptr;
        // Made for a repeated piece as well; Die is then set further down, before the piece's wait
        // is over.
        if (engine::GameObject* tpl = InsPinTo.get(); tpl && canvas && target) {
            engine::GameObject* made = engine::instantiate(*tpl, canvas);
            made->setActive(true);
            flying = made->getComponent<PintoMove>();
            if (flying) flying->target = target;
            // The slot's own picture, perhaps still hidden, lends its sprite, so the piece in
            // flight looks like what will appear on landing.
            auto* from = target->transform()->childCount() > 0
                             ? target->transform()->child(0)->gameObject()->getComponent<engine::Image>()
                             : nullptr;
            if (auto* image = made->getComponent<engine::Image>(); image && from) image->sprite = from->sprite;
        }
        if (target)
            if (auto* c = target->getComponent<engine::Canvas>()) {
                // The piece waits 1.5 seconds and flies for 0.5, so it lands about 2 seconds from
                // now; lowering after 4.5 leaves some 2.5 seconds with the slot still raised.
                c->sortingOrder = kRaisedOrder;
                startRoutine(lowerCanvas(target));
            }
        if (std::find(SaveCode.begin(), SaveCode.end(), text) == SaveCode.end()) {
            SaveCode.push_back(text);
            // Appends to the text read above: "ev-2," and a new "ev-5" are saved as "ev-2,ev-5,",
            // the form storedCodes() splits.
            store().save(codesKey(), codes + text + ",");
        } else {
            if (flying) flying->Die = true;
            if (engine::GameObject* result = Result.get()) {
                engine::GameObject* notice = engine::instantiate(*result, result->transform()->parent());
                notice->setActive(true);
                setTextOf(notice, kRepeatNotice);
            }
            play(RepeatCode);
        }
        return;
    }
    // For the code "ev" this is "ev-end". It counts once nine different pieces are in SaveCode and
    // no upload is recorded; before that it is ignored.
    if (text == code_ + "-end" && static_cast<int>(SaveCode.size()) >= kPieces && !uploaded()) {
        show(Text, false);
        show(But, false);
        if (engine::GameObject* stamp = PassImg.get()) {
            stamp->setActive(true);
            stamp->transform()->setLocalScale({8, 8, 8});
            if (auto* tweens = engine::TweenSystem::current()) tweens->scale(*stamp->transform(), {3, 3, 3}, 0.5f);
        }
        // The saved status stays not uploaded until OnQelEvent() hears "ok", so if no answer comes
        // the final code can be scanned again.
        if (QelPhoton_Manager* link = QelPhoton_Manager::instance()) link->WriteSysWorkEnent(participation());
        show(ScanFrameImage, false);
        show(Mask, true);
        show(Saving, true);
        // No piece flies here; the template is opened just to borrow its pop-up effect.
        if (engine::GameObject* tpl = InsPinTo.get())
            if (auto* move = tpl->getComponent<PintoMove>(); move && move->InsEffect)
                if (engine::Transform* canvas = transform()->find(kCanvas))
                    engine::instantiate(*move->InsEffect, canvas)->setActive(true);
        play(FinishPinto);
    }
}

engine::Routine ScanCamera::lowerCanvas(engine::Ref<engine::GameObject> slotObject) {
    // The slot may be gone after the wait, hence the Ref.
    co_await engine::waitSeconds(4.5);
    if (engine::GameObject* s = slotObject.get())
        if (auto* c = s->getComponent<engine::Canvas>()) c->sortingOrder = kSlotOrder;
}

void ScanCamera::update() {
    if (code_.empty()) return;
    platform::Services::current().camera.update();
    if (!IsFinish) FinishCheck();
    if (Test) {
        Test = false;
        WriteTest();
    }
    // Runs after the scan and test handling, so the cover reflects what they changed in this
    // frame.
    Mask2Check();
}

void ScanCamera::FinishCheck() {
    if (static_cast<int>(SaveCode.size()) < kPieces) return;
    // Set so that the texts are written once. The count comes from SaveCode, so a panel reopened
    // with nine saved pieces also gets here.
    IsFinish = true;
    setTextOf(Text.get(), kCompleteText);
    setTextOf(But.get(), "說明");
}

void ScanCamera::WriteTest() {
#if NURUFARM_DEVELOPER
    Sys_Work_Event event;
    event.mbr_id = TestID;
    event.mbr_imei = TestImei;
    event.smm_work_code = code_;
    if (QelPhoton_Manager* link = QelPhoton_Manager::instance()) link->WriteSysWorkEnent(event);
#endif
}

void ScanCamera::Mask2Check() {
    // Recomputed on each update, so this has the last word on ScanFrameImage: hiding the frame
    // elsewhere lasts just as long as one of these three is showing.
    const bool cover = shown(Saving) || shown(Joined) || shown(JoinTime);
    show(Mask2, cover);
    show(ScanFrameImage, !cover);
}

void ScanCamera::OnQelEvent(Enum_QelEvent event, Enum_EventStatus, const std::string& text) {
    if (code_.empty()) return;
    if (event == Enum_QelEvent::SysWorkEventRepteat && text == "repeat") {
        store().save(statusKey(), kUploaded);
        // The server's answer outweighs the local list: all nine pieces are shown and saved as
        // "ev-1," to "ev-9,", whatever was scanned on this device.
        std::string all;
        for (int i = 1; i <= kPieces; ++i) {
            const std::string piece = code_ + "-" + std::to_string(i);
            showPicture(piece);
            all += piece + ",";
        }
        store().save(codesKey(), all);
        show(Text, false);
        show(But, false);
        if (engine::GameObject* stamp = PassImg.get()) {
            stamp->setActive(true);
            // The size at which the stamping tween in CodeChek() ends, set directly because
            // nothing is animated here.
            stamp->transform()->setLocalScale({3, 3, 3});
        }
        show(Saving, false);
        show(Joined, true);
        show(JoinTime, true);
        setTextOf(JoinTime.get(), joinTimeText(GetEvent.add_time));
    } else if (event == Enum_QelEvent::SysWorkEventWrite && text == "ok") {
        store().save(statusKey(), kUploaded);
        // The joined view is filled in by the "repeat" branch above, so a successful write is
        // followed by another check.
        GetJoinTime();
    }
}

void ScanCamera::GetJoinTime() {
    if (QelPhoton_Manager* link = QelPhoton_Manager::instance()) link->CheckSysWorkEvent(participation());
}

std::string ScanCamera::joinTimeText(const DateTime& t) {
    char text[48];
    // Twelve-hour clock in which 0 is written as 12: hour 0 gives 上午12, hour 12 gives 下午12 and
    // hour 13 gives 下午01.
    const int hour12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    std::snprintf(text, sizeof text, "%04d.%02d.%02d %s%02d:%02d", t.year(), t.month(), t.day(),
                  t.hour() < 12 ? "上午" : "下午", hour12, t.minute());
    return text;
}

void ScanCamera::Play() {
    platform::QrCamera& camera = platform::Services::current().camera;
    // Clears the busy mark left from the previous scan before starting again.
    camera.clearBusy();
    camera.start();
}

void ScanCamera::Reset() { platform::Services::current().camera.clearBusy(); }

void ScanCamera::CloseCamera() {
    platform::Services::current().camera.stop();
    // Destroying the panel also runs onDestroy(), which drops the scan handler and the link
    // subscription.
    engine::destroy(gameObject());
}

// Returns this device's record and the panel's pictures to the uncollected state. Nothing is sent
// to the server, so a participation registered there is not withdrawn.
void ScanCamera::ResetCode() {
    // The button shows only for test accounts; the reset itself asks again.
    if (code_.empty() || HubContext::member().mbr_type != 2) return;
    SaveCode.clear();
    show(Saving, false);
    show(Joined, false);
    show(JoinTime, false);
    show(PassImg, false);
    show(ScanFrameImage, true);
    show(Text, true);
    // The same two values InitCode() writes for a new event; with the status back to not uploaded,
    // scans count again.
    store().save(codesKey(), "");
    store().save(statusKey(), kNotUploaded);
    // Goes over the slots themselves, since SaveCode is already empty and the "repeat" branch can
    // show pictures that were never in it.
    if (engine::Transform* slots = transform()->find(kSlots))
        for (int i = 0; i < slots->childCount(); ++i)
            if (slots->child(i)->childCount() > 0) slots->child(i)->child(0)->gameObject()->setActive(false);
}

// Called by a PintoMove when it lands in its slot.
void ScanCamera::PlayDownPinto() { play(DownClip); }

void ScanCamera::OnComplete() {
    // The landing effect is borrowed from the piece template and placed at the stamp; the sound
    // plays even when either is absent.
    if (engine::GameObject* tpl = InsPinTo.get())
        if (auto* move = tpl->getComponent<PintoMove>(); move && move->Effecct)
            if (engine::GameObject* stamp = PassImg.get()) {
                engine::GameObject* fx = engine::instantiate(*move->Effecct, stamp->transform()->parent());
                fx->setActive(true);
                fx->transform()->setPosition(stamp->transform()->position());
            }
    play(DownClip);
    engine::Log::info("完成蓋章");
}

void ScanCamera::bind(engine::TypeBuilder<ScanCamera>& type) {
    // The code, the link and the subscription are not bound, as start() sets them.
    type.field("Result", &ScanCamera::Result)
        .field("InsPinTo", &ScanCamera::InsPinTo)
        .field("Text", &ScanCamera::Text)
        .field("But", &ScanCamera::But)
        .field("PassImg", &ScanCamera::PassImg)
        .field("IsFinish", &ScanCamera::IsFinish)
        .field("audioClip", &ScanCamera::audioClip)
        .field("DownClip", &ScanCamera::DownClip)
        .field("RepeatCode", &ScanCamera::RepeatCode)
        .field("FinishPinto", &ScanCamera::FinishPinto)
        .field("ScanFrameImage", &ScanCamera::ScanFrameImage)
        .field("Mask", &ScanCamera::Mask)
        .field("Mask2", &ScanCamera::Mask2)
        .field("Saving", &ScanCamera::Saving)
        .field("JoinTime", &ScanCamera::JoinTime)
        .field("Joined", &ScanCamera::Joined)
        .field("ResetObj", &ScanCamera::ResetObj)
        .field("TestID", &ScanCamera::TestID)
        .field("TestImei", &ScanCamera::TestImei)
        .field("Test", &ScanCamera::Test)
        .method("Play", &ScanCamera::Play)
        .method("Reset", &ScanCamera::Reset)
        .method("CloseCamera", &ScanCamera::CloseCamera)
        .method("ResetCode", &ScanCamera::ResetCode)
        .method("PlayDownPinto", &ScanCamera::PlayDownPinto)
        .method("OnComplete", &ScanCamera::OnComplete);
}
