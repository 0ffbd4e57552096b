#pragma once

#include <cstddef>
#include <cstdint>

// What the messaging client and host say to each other over ENet. Every frame starts with
// one byte naming its kind; integers are little-endian, texts are a 32-bit byte length
// followed by UTF-8.
namespace platform::protocol {

// 2: sessions are sealed (a key offer and challenge in the clear, then only sealed frames).
inline constexpr std::uint16_t kVersion = 2;

// The hello's player property under this name is the access token the client holds, when it
// holds one: the host binds the session to that token's member from its first frame, so that a
// client coming back after a dropped connection is known before it asks for anything. The host
// takes it out of the properties, so no other player ever sees it.
inline constexpr const char* kTokenProperty = "#token";

// ENet keeps order within a channel only. Room membership, networked objects and their remote
// calls share the system channel, so that a call never overtakes the join or the object it
// belongs to; events have a reliable and an unreliable channel of their own.
inline constexpr std::uint8_t kSystemChannel = 0;
inline constexpr std::uint8_t kReliableChannel = 1;
inline constexpr std::uint8_t kUnreliableChannel = 2;
inline constexpr std::size_t kChannelCount = 3;
// Everything on these channels is sent reliably, so ENet delivers all of it, once, in order.
constexpr bool isReliableChannel(std::uint8_t channel) { return channel != kUnreliableChannel; }

inline constexpr std::size_t kDefaultMaxFrameBytes = 4u * 1024u * 1024u;
// A payload's tag when it travels packed (after the tags of the payload's own shapes), and the
// most its encoding may unpack to.
inline constexpr std::uint8_t kPackedPayloadTag = 3;
inline constexpr std::size_t kMaxUnpackedPayloadBytes = kDefaultMaxFrameBytes;

// Networked-object ids are owner actor * kObjectIdsPerActor + a number from 1, so a client
// can name its objects at once and the host can check the name against the sender.
inline constexpr int kObjectIdsPerActor = 1000;

enum class Kind : std::uint8_t {
    // client to host; the key offer travels in the clear, everything after it is sealed
    Hello = 1,
    JoinLobby = 2,
    CreateRoom = 3,
    JoinRoom = 4,
    JoinOrCreateRoom = 5,
    LeaveRoom = 6,
    RaiseEvent = 7,
    Instantiate = 8,
    RemoteCall = 9,
    KeyOffer = 16,
    // host to client; the key challenge travels in the clear, everything after it is sealed
    Welcome = 64,
    LobbyJoined = 65,
    RoomJoined = 66,
    RoomFailed = 67,
    RoomLeft = 68,
    PlayerEntered = 69,
    PlayerLeft = 70,
    ObjectCreated = 71,
    ObjectDestroyed = 72,
    Event = 73,
    RemoteCallDelivery = 74,
    KeyChallenge = 80,
};

enum class RoomOperation : std::uint8_t { Create = 0, Join = 1 };

}  // namespace platform::protocol
