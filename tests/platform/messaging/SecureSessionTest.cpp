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
    platform::ClientHandshake client;
    const Bytes offer = client.offer();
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
        for (int n = 0; n < 3; ++n) {
            Bytes plain;
            const Bytes up = pair.client->seal(channel, kFrame);
            EXPECT_EQ(up.size(), kFrame.size() + SecureSession::kOverhead);
            ASSERT_EQ(openOn(*pair.host, channel, up, &plain), Failure::None);
            EXPECT_EQ(plain, kFrame);
            ASSERT_EQ(openOn(*pair.client, channel, pair.host->seal(channel, kFrame), &plain), Failure::None);
            EXPECT_EQ(plain, kFrame);
        }
    }
    // An empty frame is sealed too, and a frame never opens in the direction it was sent.
    EXPECT_EQ(openOn(*pair.host, 0, pair.client->seal(0, Bytes{})), Failure::None);
    EXPECT_EQ(openOn(*pair.client, 0, pair.client->seal(0, kFrame)), Failure::DoesNotOpen);
}

TEST(SecureSession, RefusesAlteredMovedReplayedAndReorderedFrames) {
    const HostKey key = HostKey::generate();
    Pair pair = handshake(key, key.publicKey());
    const Bytes sealed = pair.client->seal(protocol::kReliableChannel, kFrame);
    struct Case {
        const char* what;
        Bytes frame;
        std::uint8_t channel;
        Failure failure;
    };
    std::vector<Case> cases;
    for (std::size_t at : {std::size_t{0}, SecureSession::kCounterBytes, sealed.size() - 1}) {
        Bytes flipped = sealed;
        flipped[at] ^= 0x80;
        cases.push_back({"a flipped byte", flipped, protocol::kReliableChannel, Failure::DoesNotOpen});
    }
    cases.push_back({"another channel", sealed, protocol::kSystemChannel, Failure::DoesNotOpen});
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
    pair.client->seal(protocol::kSystemChannel, kFrame);
    EXPECT_EQ(openOn(*pair.host, protocol::kSystemChannel, pair.client->seal(protocol::kSystemChannel, kFrame)),
              Failure::OutOfOrder);
    // The unreliable channel may lose frames, but an older one never comes after a newer.
    const Bytes lost = pair.client->seal(protocol::kUnreliableChannel, kFrame);
    const Bytes older = pair.client->seal(protocol::kUnreliableChannel, kFrame);
    const Bytes newer = pair.client->seal(protocol::kUnreliableChannel, kFrame);
    EXPECT_EQ(openOn(*pair.host, protocol::kUnreliableChannel, newer), Failure::None);
    EXPECT_EQ(openOn(*pair.host, protocol::kUnreliableChannel, older), Failure::Replayed);
    EXPECT_EQ(openOn(*pair.host, protocol::kUnreliableChannel, newer), Failure::Replayed);
    (void)lost;
}

TEST(SecureSession, KeysAreTheHostsAndNewForEveryConnection) {
    const HostKey key = HostKey::generate();
    // Pinning another key: the client's frames do not open at the host.
    Pair wrong = handshake(key, HostKey::generate().publicKey());
    EXPECT_EQ(openOn(*wrong.host, 0, wrong.client->seal(0, kFrame)), Failure::DoesNotOpen);
    EXPECT_EQ(openOn(*wrong.client, 0, wrong.host->seal(0, kFrame)), Failure::DoesNotOpen);
    // Two connections of the same host: a frame of one does not open in the other.
    Pair first = handshake(key, key.publicKey());
    Pair second = handshake(key, key.publicKey());
    EXPECT_EQ(openOn(*second.host, 0, first.client->seal(0, kFrame)), Failure::DoesNotOpen);
}

TEST(HostKey, TheSecretHalfWrittenOutGivesTheSameKeyBack) {
    const HostKey key = HostKey::generate();
    const auto again = HostKey::fromSecretHex(key.secretHex());
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->publicKey(), key.publicKey());
    EXPECT_EQ(key.publicHex().size(), 64u);
    EXPECT_EQ(HostKey::publicFromHex(key.publicHex()), key.publicKey());
    const std::string hex = key.publicHex();
    for (const std::string& bad :
         {std::string(), hex.substr(1), hex + "0", "zz" + hex.substr(2), " " + hex.substr(1)}) {
        EXPECT_FALSE(HostKey::publicFromHex(bad).has_value()) << bad;
        EXPECT_FALSE(HostKey::fromSecretHex(bad).has_value()) << bad;
    }
}

}  // namespace
