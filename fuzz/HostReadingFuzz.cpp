// Feeds arbitrary client bytes to what the messaging host reads from a client: the key offer in
// the clear, sealed packets and the frames they hold, and each frame kind's fields in the order
// the host reads them (hello, room requests, leaving, events, networked objects, remote calls).
// Besides crashes, leaks and sanitizer reports it checks that a frame read whole is read the
// same way twice.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/messaging/HostKey.h"
#include "platform/messaging/MessagingProtocol.h"
#include "platform/messaging/SecureHandshake.h"
#include "platform/messaging/SecureSession.h"
#include "platform/messaging/WireReader.h"

namespace {

using platform::WireReader;
using platform::protocol::Kind;

// Reads a frame's fields as the host does for its kind; whether it was read whole.
bool readFrame(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return false;
    WireReader in(data + 1, size - 1);
    switch (static_cast<Kind>(data[0])) {
        case Kind::Hello:
            in.u16();
            in.text();
            in.text();
            in.properties();
            break;
        case Kind::CreateRoom:
        case Kind::JoinOrCreateRoom:
            in.text();
            in.roomOptions();
            break;
        case Kind::JoinRoom:
            in.text();
            break;
        case Kind::LeaveRoom:
            in.u8();
            break;
        case Kind::RaiseEvent:
            in.u8();
            in.u8();
            for (std::uint32_t k = 0, n = in.u32(); k < n && in.ok(); ++k) in.i32();
            in.payload();
            break;
        case Kind::Instantiate:
            in.object();
            break;
        case Kind::RemoteCall:
            in.i32();
            in.text();
            in.u8();
            in.arguments();
            break;
        default:
            break;
    }
    return in.finish();
}

const platform::HostKey& hostKey() {
    static const platform::HostKey key = platform::HostKey::generate();
    return key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t* body = data + 1;
    const std::size_t length = size - 1;
    switch (data[0] % 3) {
        case 0: {  // the first packet, as a key offer
            platform::offeredPin(body, length, hostKey().publicKey());
            platform::RefusalCode code{};
            std::string why;
            platform::answerKeyOffer(body, length, hostKey(), code, why);
            break;
        }
        case 1: {  // a packet of an agreed session: the bytes as they come, and sealed as a frame
            platform::ClientHandshake client;
            const auto offer = client.offer(hostKey().publicKey());
            platform::RefusalCode code{};
            std::string why;
            const auto answer = platform::answerKeyOffer(offer.data(), offer.size(), hostKey(), code, why);
            if (!answer) std::abort();
            const auto keys =
                client.accept(answer->challenge.data(), answer->challenge.size(), hostKey().publicKey(), why);
            if (!keys) std::abort();
            platform::SecureSession host(answer->keys);
            platform::SecureSession sender(*keys);
            std::vector<std::uint8_t> plain;
            host.open(platform::protocol::kSystemChannel, body, length, plain);
            sender.add(platform::protocol::kSystemChannel, std::vector<std::uint8_t>(body, body + length), SIZE_MAX);
            for (const auto& [channel, packet] : sender.flush()) {
                if (host.open(channel, packet.data(), packet.size(), plain) != platform::SecureSession::Failure::None)
                    std::abort();
                platform::SecureSession::frames(plain, [](const std::uint8_t* frame, std::size_t n) {
                    readFrame(frame, n);
                    return true;
                });
            }
            break;
        }
        default: {  // a frame as it comes out of its packet
            const bool whole = readFrame(body, length);
            if (readFrame(body, length) != whole) std::abort();
            break;
        }
    }
    return 0;
}
