/*
 * Keeps a map of sessions by number, and each ENet peer carries its session's number so that
 * events can be led back to it. A connection is counted as half-open until settle() takes it out
 * of the counts, and connect() and expire() drop those over the bounds or out of time. Outgoing
 * frames are queued directly in plaintext mode. Otherwise they gather in the session's secure
 * object until a packet fills or sendAllGathered() empties it, so that call has to follow the
 * sends of a pass. Everything but the shutdown leaves through queue(), which hands it to the
 * session's socket.
 */
#include "server/HostSessions.h"

#include <algorithm>
#include <utility>

#include "platform/messaging/EnetLibrary.h"
#include "platform/messaging/MessagingProtocol.h"
#include "platform/messaging/SecureSession.h"
#include "platform/messaging/WireWriter.h"

namespace server {

using platform::RefusalCode;

HostSessions::HostSessions(const HostConfig& config, HostSockets& sockets) : config_(config), sockets_(sockets) {}

// The peer holds a number, not a pointer to the session, so a peer whose session was erased gives
// null here instead of a dangling pointer. Numbers start at 1 and are not handed out twice.
HostSessions::Session* HostSessions::of(ENetPeer* peer) {
    return find(static_cast<SessionId>(reinterpret_cast<std::uintptr_t>(peer->data)));
}

HostSessions::Session* HostSessions::find(SessionId id) {
    const auto found = sessions_.find(id);
    return found == sessions_.end() ? nullptr : &found->second;
}

const HostSessions::Session* HostSessions::find(SessionId id) const {
    const auto found = sessions_.find(id);
    return found == sessions_.end() ? nullptr : &found->second;
}

void HostSessions::connect(ENetPeer* peer, std::size_t socket) {
    const SessionId id = nextSession_++;
    peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
    platform::applyPeerTimeout(peer, config_.timeoutMs);
    // ENet narrows a peer's reliable window each time a round trip comes back longer than the
    // last: on a busy host, every round trip does, and within a second the window was one
    // datagram, so a large table took a round trip per datagram (four tenths of a second under a
    // thousand players). The window stays at its full size; it only ever widens again.
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
    Session& session = sessions_[id];
    session.info.id = id;
    session.info.listener = sockets_.listenerOf(socket);
    session.socket = socket;
    session.peer = peer;
    session.connectedAtMs = config_.nowMs();
    session.address = peer->address.host;
    // The next expiry pass may only move earlier here, or the newcomer's deadline could be missed.
    nextExpiryMs_ = std::min(nextExpiryMs_, session.connectedAtMs + halfOpenLimitMs());
    // Plaintext sessions are outside the half-open counts and bounds, but they start in the
    // Handshake phase too, so expire() still drops them if they stay there.
    if (config_.plaintext) return;
    std::size_t& fromAddress = halfOpenByAddress_[session.address];
    // The newcomer is not counted yet: with a bound of 4, the fourth is let in and the fifth
    // refused. Its own halfOpen is still false, so dropping it leaves the counts as they were.
    if (fromAddress >= config_.maxHalfOpenPerAddress) {
        char ip[64] = {};
        enet_address_get_host_ip(&peer->address, ip, sizeof ip);
        logRefusal(std::string("too many unfinished handshakes from ") + ip);
        return dropHalfOpen(id, RefusalCode::NotAllowed, "too many unfinished handshakes from its address");
    }
    // The newcomer is not marked half-open before this search, so it cannot be picked as the
    // oldest. Erasing another entry of the map leaves the reference to its session valid.
    if (halfOpen_ >= config_.maxHalfOpen) {
        // Sessions are numbered in the order they came: the first half-open one is the oldest.
        const auto oldest =
            std::find_if(sessions_.begin(), sessions_.end(), [](const auto& entry) { return entry.second.halfOpen; });
        if (oldest != sessions_.end()) {
            logRefusal("too many unfinished handshakes in all; the oldest gave way");
            dropHalfOpen(oldest->first, RefusalCode::NotAllowed, "too many unfinished handshakes in all");
        }
    }
    session.halfOpen = true;
    // Looked up afresh instead of through fromAddress: if the oldest session came from the same
    // address and was its only one, settle() has just erased that entry.
    ++halfOpenByAddress_[session.address];
    ++halfOpen_;
}

// Does nothing the second time, so each session is taken off the counts once, however many paths
// lead here. An address is erased when its count reaches zero, which keeps the map to addresses
// being counted.
void HostSessions::settle(Session& session) {
    if (!session.halfOpen) return;
    session.halfOpen = false;
    --halfOpen_;
    const auto found = halfOpenByAddress_.find(session.address);
    if (found != halfOpenByAddress_.end() && --found->second == 0) halfOpenByAddress_.erase(found);
}

void HostSessions::dropHalfOpen(SessionId id, RefusalCode code, const std::string& reason) {
    const auto found = sessions_.find(id);
    if (found == sessions_.end()) return;
    Session& session = found->second;
    // NotAllowed comes from connect(), which has already reported it through logRefusal(); a line
    // for each one here would defeat that limit.
    if (code != RefusalCode::NotAllowed)
        config_.logLine("dropping session " + std::to_string(id) + " (" + platform::refusalName(code) + "): " + reason);
    // The counts have to be settled while the session still exists; after the erase below, the
    // reference is dangling.
    settle(session);
    queue(session,
          {.disconnect = true, .data = static_cast<std::uint32_t>(code), .bytes = {}, .seal = nullptr, .now = true});
    sessions_.erase(found);
}

// Counts each refusal but writes at most one line a second, with the latest reason. After a line
// at 0 ms, refusals at 400 and 900 are only counted, and one at 1000 logs "refused 3".
void HostSessions::logRefusal(const std::string& reason) {
    ++refusalsUnlogged_;
    const std::int64_t current = config_.nowMs();
    // The minimum value means nothing was logged yet; it is tested first because subtracting it
    // would overflow.
    if (refusalLoggedAtMs_ != std::numeric_limits<std::int64_t>::min() && current - refusalLoggedAtMs_ < 1000) return;
    config_.logLine("refused " + std::to_string(refusalsUnlogged_) + " connection(s) since the last report: " + reason);
    refusalsUnlogged_ = 0;
    refusalLoggedAtMs_ = current;
}

void HostSessions::close(Session& session, RefusalCode code) {
    // Must come before the disconnection is queued, so that the last frames go ahead of it. The
    // session stays in the map as Closing, which send() passes over, until it is erased.
    sendGathered(session);
    settle(session);
    session.phase = Phase::Closing;
    queue(session, {.disconnect = true, .data = static_cast<std::uint32_t>(code), .bytes = {}, .seal = nullptr});
}

void HostSessions::shutDown() {
    for (auto& [id, session] : sessions_) {
        if (session.peer != nullptr && session.phase != Phase::Closing) {
            enet_peer_disconnect_now(session.peer, static_cast<std::uint32_t>(RefusalCode::ServerShutdown));
        }
    }
    sessions_.clear();
}

void HostSessions::expire(std::int64_t current) {
    if (current < nextExpiryMs_) return;
    // Worked out again from the sessions still waiting, and left at the maximum if there are none.
    // With a limit of 5000 ms, a session connected at 1000 is due at 6000. One that has since
    // finished its handshake costs at most a needless look.
    nextExpiryMs_ = std::numeric_limits<std::int64_t>::max();
    std::vector<SessionId> silent;
    for (auto& [id, session] : sessions_) {
        if (session.phase != Phase::Handshake) continue;
        if (current - session.connectedAtMs >= halfOpenLimitMs())
            silent.push_back(id);
        else
            nextExpiryMs_ = std::min(nextExpiryMs_, session.connectedAtMs + halfOpenLimitMs());
    }
    // Dropped after the loop, since dropHalfOpen() erases from the map being walked.
    for (SessionId id : silent)
        dropHalfOpen(id, RefusalCode::HandshakeTimeout, "the handshake was not finished in time");
}

// Fills in the session's number and peer, so callers leave both unset.
void HostSessions::queue(Session& session, HostSockets::Outgoing out) {
    if (session.peer == nullptr) return;
    out.session = session.info.id;
    out.peer = session.peer;
    sockets_.queue(session.socket, std::move(out));
}

// The count includes frames that are only gathered so far. A frame over the limit goes to no one,
// and sessions that are unknown, closing or without keys are skipped.
std::size_t HostSessions::send(const std::vector<SessionId>& sessions, const std::vector<std::uint8_t>& bytes,
                               std::uint8_t channel, bool reliable) {
    if (bytes.size() > config_.maxFrameBytes) {
        config_.logLine("frame of " + std::to_string(bytes.size()) + " bytes is over the limit; not sent");
        return 0;
    }
    std::size_t queued = 0;
    for (SessionId id : sessions) {
        const auto found = sessions_.find(id);
        if (found == sessions_.end() || found->second.peer == nullptr || found->second.phase == Phase::Closing)
            continue;
        Session& session = found->second;
        if (config_.plaintext) {
            queue(session, {.channel = channel, .reliable = reliable, .bytes = bytes, .seal = nullptr});
            ++queued;
        } else if (session.secure) {  // each peer its own sealing, at the end of the pass; nothing goes out unsealed
            // Listed only when its first frame is gathered, so further frames do not list it
            // again.
            if (!session.secure->pending()) gathering_.push_back(id);
            // The limit leaves room for the length bytes on top of the largest frame allowed. A
            // packet handed back is queued at once, and the rest waits for sendGathered().
            auto full =
                session.secure->add(channel, bytes, config_.maxFrameBytes + platform::SecureSession::kLengthBytes);
            if (full)
                queue(session,
                      {.channel = channel, .reliable = reliable, .bytes = std::move(*full), .seal = session.secure});
            ++queued;
        }
    }
    return queued;
}

std::size_t HostSessions::sendEvent(const std::vector<SessionId>& sessions, std::uint8_t code, int sender,
                                    const platform::EventPayload& payload, bool reliable) {
    platform::WireWriter out(platform::protocol::Kind::Event);
    out.u8(code).i32(sender).payload(payload);
    // Channel and reliability have to agree, because sendGathered() works out the reliability from
    // the channel alone.
    return send(sessions, out.bytes(),
                reliable ? platform::protocol::kReliableChannel : platform::protocol::kUnreliableChannel, reliable);
}

void HostSessions::sendAllGathered() {
    // The list is emptied as it is taken, and each number looked up again, since a session may
    // have gone after its frames were gathered.
    for (SessionId id : std::exchange(gathering_, {})) {
        const auto found = sessions_.find(id);
        if (found != sessions_.end()) sendGathered(found->second);
    }
}

void HostSessions::sendGathered(Session& session) {
    if (!session.secure || session.peer == nullptr) return;
    for (auto& [channel, packet] : session.secure->take())
        queue(session, {.channel = channel,
                        .reliable = platform::protocol::isReliableChannel(channel),
                        .bytes = std::move(packet),
                        .seal = session.secure});
}

}  // namespace server
