#pragma once

#include <string>

#include "net/QelEventCallBack.h"

class QelPhoton_Manager;

// The state hub's hold on the server link once start-up has ended: it subscribes to the
// link's status callback, reconnects after a lost connection, answers catalogue refreshes and
// upload confirmations, and readies the downloaded lists once per log-in. Static, main thread.
class earth_sql_link {
public:
    earth_sql_link() = delete;

    // Seconds between reconnection attempts while the connection stays lost.
    static constexpr double kReconnectDelay = 2.0;

    // Takes the link over: finds it on "PhotonManager", subscribes OnQelEvent and gives the
    // link a step table in which late start-up completions run nothing.
    static void photonLink();
    // Gives the link up on log-out.
    static void LogOutWithPhoton();
    // The hub's handler on the link's status callback.
    static void OnQelEvent(Enum_QelEvent event, Enum_EventStatus status, const std::string& text);
    // Once per log-in, over the lists the download filled: the creature's kind sets its
    // strength, and during the tutorial the creature is refilled in memory.
    static void initPubMember();
    // After a log-in: keeps the new token in the app record.
    static void es2LoadAndSave(const std::string& token);

    static bool subscribed();
    static void reset();

private:
    static void scheduleReconnect(QelPhoton_Manager& link);
    static QelEventCallBack::Subscription subscription_;
    static bool reconnectPending_;
};
