/*
 * Takes a connection through key offer and hello until its session is in the Master phase. The key
 * offer yields the session's keys and a challenge to send back; the hello is then checked field by
 * field, fills the session's info, and is followed by the plug-ins' notice and the welcome. A step
 * that fails returns a refusal for the caller to act on.
 */
#include "server/HostHandshake.h"

#include <memory>
#include <utility>

#include "platform/messaging/MessagingProtocol.h"
#include "platform/messaging/SecureSession.h"
#include "platform/messaging/WireReader.h"
#include "platform/messaging/WireWriter.h"

namespace server {

using platform::RefusalCode;
using platform::protocol::Kind;
using Refusal = HostSessions::Refusal;
using Session = HostSessions::Session;

HostHandshake::HostHandshake(const HostConfig& config, HostSessions& sessions, HostPlugins& plugins)
    : config_(config), sessions_(sessions), plugins_(plugins) {}

// Touches only the configuration, no session, which is what lets it run without the lock. Its
// result is later handed to onKeyOffer as `ready`.
std::optional<HostHandshake::KeyAnswer> HostHandshake::answerAhead(const std::uint8_t* data, std::size_t size) const {
    if (config_.plaintext || !platform::looksLikeKeyOffer(data, size)) return std::nullopt;
    return answer(data, size);
}

// Needs config_.key to be set. An empty handshake in the result means refusal, with code and
// reason filled in.
HostHandshake::KeyAnswer HostHandshake::answer(const std::uint8_t* data, std::size_t size) const {
    KeyAnswer answer;
    answer.handshake = platform::answerKeyOffer(data, size, *config_.key, answer.code, answer.why);
    return answer;
}

std::optional<Refusal> HostHandshake::onKeyOffer(Session& session, const std::uint8_t* data, std::size_t size,
                                                 KeyAnswer* ready) {
    // The pin is checked even when an answer was worked out ahead, since answerAhead does not look
    // at it.
    const platform::OfferedPin pin = platform::offeredPin(data, size, config_.key->publicKey());
    if (pin == platform::OfferedPin::AnotherHost)
        return Refusal{RefusalCode::KeyMismatch, "the key offer pins another host key"};
    // Remembered for unopenedHello, which can name the cause more exactly when the client stated
    // its pin.
    session.pinsThisHost = pin == platform::OfferedPin::ThisHost;
    KeyAnswer answered = ready ? std::move(*ready) : answer(data, size);
    if (!answered.handshake) return Refusal{answered.code, answered.why};
    session.secure = std::make_shared<platform::SecureSession>(answered.handshake->keys);
    // The challenge travels unsealed, because the client needs it before it can have the session's
    // keys.
    sessions_.queue(session, {.channel = platform::protocol::kSystemChannel,
                              .bytes = std::move(answered.handshake->challenge),
                              .seal = nullptr});
    return std::nullopt;
}

Refusal HostHandshake::unopenedHello(const Session& session) const {
    // A client that said it pins this host's key sealed its hello with keys agreed with this
    // host: a hello that does not open was altered on the way or is a replay of another
    // connection's. Without that word, another pinned key is as likely.
    if (session.pinsThisHost) return {RefusalCode::BadSeal, "the hello does not open: it was altered or replayed"};
    return {RefusalCode::KeyMismatch, "the hello does not open: the client pins another host key"};
}

std::optional<Refusal> HostHandshake::onHello(Session& session, platform::WireReader& in) {
    // The version is judged before the rest is read, as another version may lay out the remaining
    // fields differently.
    const std::uint16_t version = in.u16();
    if (!in.ok()) return Refusal{RefusalCode::ProtocolError, "malformed hello"};
    if (version != platform::protocol::kVersion) {
        return Refusal{RefusalCode::WrongProtocolVersion, "protocol version " + std::to_string(version)};
    }
    std::string applicationId = in.text();
    std::string appVersion = in.text();
    auto properties = in.properties();
    if (!in.finish()) return Refusal{RefusalCode::ProtocolError, "malformed hello"};
    // Keys and values both count, and so does the token, which is taken out only later: a key of 4
    // bytes with a value of 10 adds 14.
    std::size_t propertyBytes = 0;
    for (const auto& [key, value] : properties) propertyBytes += key.size() + value.size();
    if (propertyBytes > config_.maxPropertyBytes) {
        return Refusal{RefusalCode::ProtocolError, "player properties of " + std::to_string(propertyBytes) + " bytes"};
    }
    if (applicationId != config_.applicationId) return Refusal{RefusalCode::BadApplicationId, "wrong application id"};
    session.info.appVersion = std::move(appVersion);
    // The token goes to the plug-ins alone; it is neither kept nor shown to other players.
    std::string token;
    if (auto held = properties.find(platform::protocol::kTokenProperty); held != properties.end()) {
        token = std::move(held->second);
        properties.erase(held);
    }
    session.info.properties = std::move(properties);
    session.info.userId = "u" + std::to_string(session.info.id);
    // The session is settled and its phase moved on before the plug-ins are called, so they meet
    // it as a finished one.
    sessions_.settle(session);
    session.phase = HostSessions::Phase::Master;
    // The plug-ins get a copy, without the token among its properties, so changes to the session
    // during their calls do not reach it.
    const SessionInfo opened = session.info;
    plugins_.sessionOpened(opened, token);
    platform::WireWriter welcome(Kind::Welcome);
    welcome.text(session.info.userId);
    sessions_.send({session.info.id}, welcome.bytes(), platform::protocol::kSystemChannel, true);
    return std::nullopt;
}

}  // namespace server
