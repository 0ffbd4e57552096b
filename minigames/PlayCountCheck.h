#pragma once
// PlayCountCheck: the runner's play counter on the object "PlayCountCheck". At most three plays
// come back by themselves, one for every full ten minutes after the restore period started; a
// run spends one and a watched video gives one. The record lives on the game server (read with
// event 112, written with 113) and in GetPlay_Count for as long as the game runs. A failed read
// changes nothing (no plays until a later answer), and a play granted while no record has come
// is kept and saved once it does.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "model/DateTime.h"
#include "model/Enum_QelEvent.h"
#include "model/Member_Play_Count.h"
#include "model/QelShare.h"
#include "net/Enum_EventStatus.h"
#include "net/QelEventCallBack.h"

class PlayCountCheckPort;

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

class PlayCountCheck : public engine::Component {
public:
    static void bind(engine::TypeBuilder<PlayCountCheck>& type);

    static constexpr int kMaxRestored = 3;
    static constexpr int kRestoreMinutes = 10;

    static engine::Ref<PlayCountCheck> CountCheck;
    static std::optional<Member_Play_Count> GetPlay_Count;
    // What the server link fills on an answer of event 112.
    static PlayCountCheckPort& port();
    // Plays granted by videos before any record was in memory.
    static int pendingPlays;

    int NowCount = 0;
    DateTime StartesRtore = QelShare::DefaultTime;
    engine::Ref<engine::Text> GetTimeText;
    engine::Ref<engine::Text> GetCountText;
    engine::Ref<engine::Text> GetRunCountText;

    // True: a play was spent and the run may start. False: the offer of a video is shown.
    bool PlayClick();
    void UpdateData();
    // A watched video: one play more, saved into the record (kept until a record arrives).
    void AddPlay();
    bool restoring() const { return StartesRtore != QelShare::DefaultTime; }
    // The countdown text for `left` seconds of the running period.
    static std::string countdown(double left);

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void subscribe();
    void request();
    void OnQelEvent(Enum_QelEvent e, Enum_EventStatus s, const std::string& text);
    void takeOver(Member_Play_Count& record);

    QelEventCallBack::Subscription rooms_ = 0;
    QelEventCallBack::Subscription answer_ = 0;
};
