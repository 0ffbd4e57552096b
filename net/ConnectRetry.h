#pragma once

namespace net {

// When the link tries the game server again after an attempt to connect that failed before the
// master was reached (the server busy, away or flooded): after a second, then twice as long each
// time up to half a minute, so that a game started during an outage connects by itself once the
// server answers, without hammering it meanwhile. Reaching the master starts the delays over.
// Times are in seconds of the engine's unscaled clock.
class ConnectRetry {
public:
    static constexpr double kFirstDelay = 1.0;
    static constexpr double kLongestDelay = 30.0;

    // An attempt to connect has begun.
    void attempting() { attempting_ = true; }
    // The master was reached.
    void connected();
    // The connection went at `now`; `retryable` when the cause may pass by itself. Schedules a
    // retry only when it went during an attempt.
    void disconnected(double now, bool retryable);
    // Whether the scheduled retry is due; true once for each.
    bool due(double now);
    // The delay the next failure waits.
    double nextDelay() const { return delay_; }

    // The link's own.
    static ConnectRetry link;

private:
    bool attempting_ = false;
    bool scheduled_ = false;
    double at_ = 0;
    double delay_ = kFirstDelay;
};

}  // namespace net
