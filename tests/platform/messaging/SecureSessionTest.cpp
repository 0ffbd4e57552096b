/*
 * Checks sealing, opening and packing of frames without a network: handshake() runs the key
 * exchange in memory and returns a client and a host session that share keys. Packets sealed by
 * one session are given to the other, altered, repeated or out of order as a test needs. Sessions
 * keep counters that move with use, so the order of the calls within a test is part of what it
 * checks. The last test covers writing host keys as hex and reading them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/messaging/HostKey.h"
#include "platform/messaging/MessagingProtocol.h"
#include "platform/messaging/SecureHandshake.h"
#include "platform/messaging/SecureSession.h"

namespace {

using platform::HostKey;
using platform::SecureSession;
using Failure = SecureSession::Failure;
using Bytes = std::vector<std::uint8_t>;
namespace protocol = platform::protocol;

const Bytes kFrame = {7, 1, 2, 3, 'm', 'a', 'i', 'l'};

struct Pair {
    std::unique_ptr<SecureSession> client;
    std::unique_ptr<SecureSession> host;
};

// Both ends of one connection after the exchange, the client pinning `pinned`.
Pair handshake(const HostKey& hostKey, const HostKey::Bytes& pinned) {
    // Runs the exchange in its fixed order: the client offers, the host answers with a challenge,
    // and the client accepts it. The pinned key comes in only at accept(), and a wrong one does
    // not fail there. It gives the client other keys than the host has, which shows when the first
    // packet is opened.
    platform::ClientHandshake client;
    // The offer names the host's key whatever the client pins, so that the host answers it.
    const Bytes offer = client.offer(hostKey.publicKey());
    platform::RefusalCode code{};
    std::string why;
    const auto answer = platform::answerKeyOffer(offer.data(), offer.size(), hostKey, code, why);
    EXPECT_TRUE(answer.has_value()) << why;
    const auto keys = client.accept(answer->challenge.data(), answer->challenge.size(), pinned, why);
    EXPECT_TRUE(keys.has_value()) << why;
    Pair pair;
    pair.client = std::make_unique<SecureSession>(*keys);
    pair.host = std::make_unique<SecureSession>(answer->keys);
    return pair;
}

// Seals the bytes as one packet straight away, without the length prefixes that add() and flush()
// put before frames.
Bytes seal(SecureSession& session, std::uint8_t channel, const Bytes& plain) {
    return session.seal(channel, plain.data(), plain.size());
}

// Returns the reason for a refusal. The plain bytes are handed on only if the caller asks for
// them.
Failure openOn(SecureSession& session, std::uint8_t channel, const Bytes& sealed, Bytes* plain = nullptr) {
    Bytes out;
    const Failure failure = session.open(channel, sealed.data(), sealed.size(), out);
    if (plain) *plain = out;
    return failure;
}

TEST(SecureSession, BothDirectionsOpenWhatTheOtherEndSealed) {
    const HostKey key = HostKey::generate();
    Pair pair = handshake(key, key.publicKey());
    for (std::uint8_t channel = 0; channel < protocol::kChannelCount; ++channel) {
        // Three rounds in both directions take the counters past their first value and show that
        // traffic one way does not disturb the other.
        for (int n = 0; n < 3; ++n) {
            Bytes plain;
            const Bytes up = seal(*pair.client, channel, kFrame);
            EXPECT_EQ(up.size(), kFrame.size() + SecureSession::kOverhead);
            ASSERT_EQ(openOn(*pair.host, channel, up, &plain), Failure::None);
            EXPECT_EQ(plain, kFrame);
            ASSERT_EQ(openOn(*pair.client, channel, seal(*pair.host, channel, kFrame), &plain), Failure::None);
            EXPECT_EQ(plain, kFrame);
        }
    }
    // An empty frame is sealed too, and a frame never opens in the direction it was sent.
    EXPECT_EQ(openOn(*pair.host, 0, seal(*pair.client, 0, Bytes{})), Failure::None);
    EXPECT_EQ(openOn(*pair.client, 0, seal(*pair.client, 0, kFrame)), Failure::DoesNotOpen);
}

TEST(SecureSession, RefusesAlteredMovedReplayedAndReorderedFrames) {
    const HostKey key = HostKey::generate();
    Pair pair = handshake(key, key.publicKey());
    const Bytes sealed = seal(*pair.client, protocol::kReliableChannel, kFrame);
    struct Case {
        const char* what;
        Bytes frame;
        std::uint8_t channel;
        Failure failure;
    };
    std::vector<Case> cases;
    // One byte each from the start of the counter, the first byte behind it and the end of the
    // packet. A change in any of these places must be noticed, so the counter is protected too,
    // although it has to be read before opening.
    for (std::size_t at : {std::size_t{0}, SecureSession::kCounterBytes, sealed.size() - 1}) {
        Bytes flipped = sealed;
        flipped[at] ^= 0x80;
        cases.push_back({"a flipped byte", flipped, protocol::kReliableChannel, Failure::DoesNotOpen});
    }
    cases.push_back({"another channel", sealed, protocol::kSystemChannel, Failure::DoesNotOpen});
    // A channel number that does not exist and a packet of 20 bytes are both refused by their
    // form, hence Malformed and not DoesNotOpen.
    cases.push_back({"no channel of the protocol", sealed, 3, Failure::Malformed});
    cases.push_back({"shorter than its tag", Bytes(sealed.begin(), sealed.begin() + 20), protocol::kReliableChannel,
                     Failure::Malformed});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(openOn(*pair.host, test.channel, test.frame), test.failure);
    }
    // None of them moved the counters: the true frame still opens, once.
    EXPECT_EQ(openOn(*pair.host, protocol::kReliableChannel, sealed), Failure::None);
    EXPECT_EQ(openOn(*pair.host, protocol::kReliableChannel, sealed), Failure::Replayed);

    // A reliable channel delivers every frame in order: a gap is a frame held back or dropped.
    seal(*pair.client, protocol::kSystemChannel, kFrame);
    // The packet sealed just above was thrown away but has used up a counter value. This one is
    // genuine and still refused, because the host has not seen the one before it.
    EXPECT_EQ(openOn(*pair.host, protocol::kSystemChannel, seal(*pair.client, protocol::kSystemChannel, kFrame)),
              Failure::OutOfOrder);
    // The unreliable channel may lose frames, but an older one never comes after a newer.
    const Bytes lost = seal(*pair.client, protocol::kUnreliableChannel, kFrame);
    const Bytes older = seal(*pair.client, protocol::kUnreliableChannel, kFrame);
    const Bytes newer = seal(*pair.client, protocol::kUnreliableChannel, kFrame);
    // Opens although two earlier packets are missing, which a reliable channel would refuse.
    EXPECT_EQ(openOn(*pair.host, protocol::kUnreliableChannel, newer), Failure::None);
    // This packet was never opened before. It counts as replayed because the counter has already
    // passed it.
    EXPECT_EQ(openOn(*pair.host, protocol::kUnreliableChannel, older), Failure::Replayed);
    EXPECT_EQ(openOn(*pair.host, protocol::kUnreliableChannel, newer), Failure::Replayed);
    (void)lost;
}

TEST(SecureSession, KeysAreTheHostsAndNewForEveryConnection) {
    const HostKey key = HostKey::generate();
    // Pinning another key: the client's frames do not open at the host.
    Pair wrong = handshake(key, HostKey::generate().publicKey());
    EXPECT_EQ(openOn(*wrong.host, 0, seal(*wrong.client, 0, kFrame)), Failure::DoesNotOpen);
    // The other direction is refused as well, so a client that pins another key can read nothing
    // from this host.
    EXPECT_EQ(openOn(*wrong.client, 0, seal(*wrong.host, 0, kFrame)), Failure::DoesNotOpen);
    // Two connections of the same host: a frame of one does not open in the other.
    Pair first = handshake(key, key.publicKey());
    Pair second = handshake(key, key.publicKey());
    // Both connections are new and this is the first frame on either, so its counter is the
    // expected one and only the keys can refuse it.
    EXPECT_EQ(openOn(*second.host, 0, seal(*first.client, 0, kFrame)), Failure::DoesNotOpen);
}

// Collects the frames in order and puts into `read` whether the bytes were a complete sequence of
// frames.
std::vector<Bytes> framesOf(const Bytes& plain, bool& read) {
    std::vector<Bytes> out;
    read = SecureSession::frames(plain, [&](const std::uint8_t* frame, std::size_t length) {
        out.emplace_back(frame, frame + length);
        return true;
    });
    return out;
}

TEST(SecureSession, FramesOfOnePassTravelAsOnePacketPerChannel) {
    const HostKey key = HostKey::generate();
    Pair pair = handshake(key, key.publicKey());
    const Bytes other = {9, 9};
    EXPECT_FALSE(pair.client->pending());
    // An empty result means the frame fitted and is waiting. A value would be the older packet,
    // which the caller then has to send first.
    EXPECT_FALSE(pair.client->add(protocol::kReliableChannel, kFrame, 1000).has_value());
    EXPECT_FALSE(pair.client->add(protocol::kSystemChannel, other, 1000).has_value());
    EXPECT_FALSE(pair.client->add(protocol::kReliableChannel, Bytes{}, 1000).has_value());
    EXPECT_TRUE(pair.client->pending());
    const auto packets = pair.client->flush();
    EXPECT_FALSE(pair.client->pending());
    ASSERT_EQ(packets.size(), 2u);
    // The system channel comes first although a reliable frame was added before it, so packets do
    // not follow the order of adding.
    EXPECT_EQ(packets[0].first, protocol::kSystemChannel);
    EXPECT_EQ(packets[1].first, protocol::kReliableChannel);
    Bytes plain;
    bool read = false;
    ASSERT_EQ(openOn(*pair.host, packets[1].first, packets[1].second, &plain), Failure::None);
    // The empty frame survives as a frame of its own, since its length of 0 is written like any
    // other.
    EXPECT_EQ(framesOf(plain, read), (std::vector<Bytes>{kFrame, Bytes{}}));
    EXPECT_TRUE(read);

    // A packet that would outgrow the limit is handed back first, unsealed, to be sealed in order.
    pair.client->add(protocol::kReliableChannel, kFrame, 20);
    const auto full = pair.client->add(protocol::kReliableChannel, kFrame, 20);
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(framesOf(*full, read), std::vector<Bytes>{kFrame});
    // The packet handed back has to be sealed before flush() seals the newer one. The counter is
    // given at sealing, and the host takes a reliable channel only in order.
    ASSERT_EQ(
        openOn(*pair.host, protocol::kReliableChannel, seal(*pair.client, protocol::kReliableChannel, *full), &plain),
        Failure::None);
    EXPECT_EQ(framesOf(plain, read), std::vector<Bytes>{kFrame});
    ASSERT_EQ(openOn(*pair.host, protocol::kReliableChannel, pair.client->flush().front().second, &plain),
              Failure::None);
    EXPECT_EQ(framesOf(plain, read), std::vector<Bytes>{kFrame});

    // Plain bytes that are no sequence of frames give none.
    for (const Bytes& bad : {Bytes{}, Bytes{1, 0, 0}, Bytes{5, 0, 0, 0, 1, 2}, Bytes{0, 0, 0, 0, 9}}) {
        EXPECT_TRUE(framesOf(bad, read).empty());
        EXPECT_FALSE(read);
    }
}

TEST(HostKey, TheSecretHalfWrittenOutGivesTheSameKeyBack) {
    const HostKey key = HostKey::generate();
    const auto again = HostKey::fromSecretHex(key.secretHex());
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->publicKey(), key.publicKey());
    // Two hex digits for each of the 32 bytes of the key.
    EXPECT_EQ(key.publicHex().size(), 64u);
    EXPECT_EQ(HostKey::publicFromHex(key.publicHex()), key.publicKey());
    const std::string hex = key.publicHex();
    // Empty, one digit short, one digit too many, and two of the right length that hold letters or
    // a space that are no hex digits.
    for (const std::string& bad :
         {std::string(), hex.substr(1), hex + "0", "zz" + hex.substr(2), " " + hex.substr(1)}) {
        EXPECT_FALSE(HostKey::publicFromHex(bad).has_value()) << bad;
        EXPECT_FALSE(HostKey::fromSecretHex(bad).has_value()) << bad;
    }
}

}  // namespace
