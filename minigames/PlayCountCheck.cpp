/*
 * Keeps the play count in step with the server record and restores plays over time. A room join
 * leads to request, whose answer reaches takeOver through OnQelEvent; from then on update,
 * PlayClick and AddPlay change NowCount and StartesRtore, and UpdateData copies both into the
 * record and uploads it. The record and pendingPlays are static, so they outlast the component. A
 * StartesRtore equal to DefaultTime means that no restore period is running.
 */
#include "minigames/PlayCountCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodCall.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "net/QelPhoton_Manager.h"
#include "net/ports/PlayCountCheckPort.h"
#include "platform/services/Services.h"
#include "social/SocialWidgets.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"

using E = Enum_QelEvent;

engine::Ref<PlayCountCheck> PlayCountCheck::CountCheck;
std::optional<Member_Play_Count> PlayCountCheck::GetPlay_Count;
int PlayCountCheck::pendingPlays = 0;

namespace {

// Creates the record on first access and hands out a reference into the static optional, so
// whatever is written through it is what takeOver reads.
struct Holder : PlayCountCheckPort {
    Member_Play_Count& GetPlay_Count() override {
        if (!PlayCountCheck::GetPlay_Count) PlayCountCheck::GetPlay_Count.emplace();
        return *PlayCountCheck::GetPlay_Count;
    }
};

// DateTime differences count in microseconds here, so a minute is 60 million.
constexpr std::int64_t kMinute = 60LL * 1000000LL;

void upload(const Member_Play_Count& record) {
    if (QelPhoton_Manager* link = QelPhoton_Manager::instance()) link->WriteMemberPlayCount({record});
}

}  // namespace

PlayCountCheckPort& PlayCountCheck::port() {
    static Holder holder;
    return holder;
}

void PlayCountCheck::start() {
    CountCheck = this;
    QelPhoton_Manager* link = QelPhoton_Manager::instance();
    if (!link) return;
    // The handlers hold a Ref and look it up on each event, so one that runs after the component
    // is gone does nothing.
    engine::Ref<PlayCountCheck> me(this);
    // Every join of a room asks for the record again, whatever is in memory.
    rooms_ = link->QelEventCallBack.add([me](E e, Enum_EventStatus s, const std::string&) {
        if (PlayCountCheck* c = me.get(); c && e == E::QelConnect && s == Enum_EventStatus::Success) c->request();
    });
    if (!link->inRoom()) return;
    // A record already in memory is used without asking again; update then catches up on the time
    // that has passed.
    if (GetPlay_Count) {
        NowCount = GetPlay_Count->mpc_count;
        StartesRtore = GetPlay_Count->mpc_start_restore;
    } else {
        request();
    }
}

void PlayCountCheck::request() {
    QelPhoton_Manager* link = QelPhoton_Manager::instance();
    if (!link) return;
    // A nonzero answer_ means the listener is already in place, so repeated joins do not add a
    // second one. It is added before the read is sent, so the answer finds it.
    if (!answer_) {
        engine::Ref<PlayCountCheck> me(this);
        answer_ = link->QelEventCallBack.add([me](E e, Enum_EventStatus s, const std::string& t) {
            if (PlayCountCheck* c = me.get()) c->OnQelEvent(e, s, t);
        });
    }
    link->GetMemberPlayCount();
}

void PlayCountCheck::onDestroy() {
    if (QelPhoton_Manager* link = QelPhoton_Manager::instance()) {
        if (rooms_) link->QelEventCallBack.remove(rooms_);
        if (answer_) link->QelEventCallBack.remove(answer_);
    }
    rooms_ = answer_ = 0;
    // Another instance may have taken over CountCheck in its own start, so only the current holder
    // clears it.
    if (CountCheck.get() == this) CountCheck = {};
}

void PlayCountCheck::OnQelEvent(E e, Enum_EventStatus s, const std::string&) {
    // A failed read leaves the count as it is; the next room join asks again.
    if (e != E::GetMemberPlayCount || s != Enum_EventStatus::Success || !GetPlay_Count) return;
    takeOver(*GetPlay_Count);
    // One successful answer ends the subscription, and the next request adds a new one. After a
    // failed answer it stays and serves the next read.
    if (QelPhoton_Manager* link = QelPhoton_Manager::instance(); link && answer_)
        link->QelEventCallBack.remove(answer_);
    answer_ = 0;
}

void PlayCountCheck::takeOver(Member_Play_Count& record) {
    // An empty member id is treated as a player without a record: a full count with no running
    // period is built and uploaded at once.
    if (record.mbr_gu_id.isEmpty()) {
        record = Member_Play_Count();
        Guid::parse(earth_sql::mbr_gu_id, record.mbr_gu_id);
        record.mpc_count = kMaxRestored;
        record.mpc_start_restore = QelShare::DefaultTime;
        upload(record);
    }
    engine::Log::info("Loading Finish");
    StartesRtore = record.mpc_start_restore;
    NowCount = record.mpc_count;
    // This must be noted before pendingPlays is cleared, or the granted plays would be added
    // without being saved.
    bool save = pendingPlays > 0;
    NowCount += pendingPlays;
    pendingPlays = 0;
    if (restoring()) {
        const std::int64_t minutes = (HubContext::now() - StartesRtore).count() / kMinute;
        // A count that is already full ends the period but is not cut, so 3 stored plays plus 1
        // granted stay 4. Only time-restored plays are capped, further down.
        if (NowCount >= kMaxRestored) {
            StartesRtore = QelShare::DefaultTime;
            save = true;
        } else {
            const std::int64_t periods = minutes / kRestoreMinutes;
            NowCount += static_cast<int>(periods);
            if (periods > 0) {
                // The start moves by whole periods, so the remainder still counts. With 0 plays
                // and a start 25 minutes ago, 2 plays are added and the start moves 20 minutes,
                // leaving 5 minutes of the next period elapsed.
                StartesRtore = StartesRtore + DateTime::Duration(periods * kRestoreMinutes * kMinute);
                save = true;
            }
            if (NowCount >= kMaxRestored) {
                NowCount = kMaxRestored;
                StartesRtore = QelShare::DefaultTime;
                save = true;
            }
        }
    }
    if (save) UpdateData();
}

// Fractions of a second are cut and zero parts left out: 125.7 gives "2分5秒" before the suffix, 120
// gives "2分", and zero or less gives the suffix alone.
std::string PlayCountCheck::countdown(double left) {
    std::string text;
    if (left > 0) {
        const long long whole = static_cast<long long>(left);
        const long long minutes = whole / 60;
        const long long secondsLeft = whole % 60;
        if (minutes > 0) text += std::to_string(minutes) + "分";
        if (secondsLeft > 0) text += std::to_string(secondsLeft) + "秒";
    }
    return text + "後恢復1次";
}

void PlayCountCheck::update() {
    // Stays empty while no period runs, which clears the label.
    std::string timeText;
    if (restoring()) {
        const double elapsed = static_cast<double>((HubContext::now() - StartesRtore).count()) / 1e6;
        timeText = countdown(kRestoreMinutes * 60 - elapsed);
        if (elapsed > kRestoreMinutes * 60) {
            // At most one play is restored per frame. The start moves by exactly one period, so a
            // longer backlog is worked off over the following frames.
            StartesRtore = StartesRtore + DateTime::Duration(kRestoreMinutes * kMinute);
            NowCount += 1;
            if (NowCount >= kMaxRestored) StartesRtore = QelShare::DefaultTime;
            if (GetPlay_Count) UpdateData();
        }
    }
    if (engine::Text* t = GetTimeText.get()) t->text = timeText;
    for (engine::Text* t : {GetCountText.get(), GetRunCountText.get()})
        if (t) t->text = std::to_string(NowCount);
}

bool PlayCountCheck::PlayClick() {
    if (NowCount > 0) {
        NowCount -= 1;
        // Without a record, the spent play is also taken off the pending ones, or takeOver would
        // add it again.
        if (!GetPlay_Count && pendingPlays > 0) pendingPlays -= 1;
        // A period starts only when the count falls below 3 and none is running: going from 4 to 3
        // starts nothing, 3 to 2 does, and 2 to 1 keeps the current countdown.
        if (NowCount <= kMaxRestored - 1 && !restoring()) StartesRtore = HubContext::now();
        UpdateData();
        return true;
    }
    engine::GameObject* canvas = engine::GameObject::find("Canvas");
    social::messageBox(canvas ? canvas->transform() : nullptr, "觀看廣告\n可以恢復1點體力", true, [] {
        platform::Services::current().analytics.logEvent("點擊廣告");
        if (engine::GameObject* ads = engine::GameObject::find("AdsManager")) engine::sendMessage(*ads, "ShowAd");
    });
    return false;
}

// Granted plays may go beyond kMaxRestored. NowCount rises at once either way, but takeOver
// overwrites it from the record, which is why pendingPlays has to remember the grant.
void PlayCountCheck::AddPlay() {
    NowCount += 1;
    if (GetPlay_Count)
        UpdateData();
    else
        pendingPlays += 1;
}

void PlayCountCheck::UpdateData() {
    if (!GetPlay_Count) return;
    GetPlay_Count->mpc_count = NowCount;
    GetPlay_Count->mpc_start_restore = StartesRtore;
    upload(*GetPlay_Count);
}

void PlayCountCheck::bind(engine::TypeBuilder<PlayCountCheck>& type) {
    type.field("GetTimeText", &PlayCountCheck::GetTimeText)
        .field("GetCountText", &PlayCountCheck::GetCountText)
        .field("GetRunCountText", &PlayCountCheck::GetRunCountText)
        .method("UpdateData", &PlayCountCheck::UpdateData);
}
