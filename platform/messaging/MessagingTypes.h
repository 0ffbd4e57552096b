#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// An event's payload: absent, one text, or an array of texts. The three shapes stay apart
// on the wire, so an empty text is not an absent payload and an empty array is neither.
using EventPayload = std::variant<std::monostate, std::string, std::vector<std::string>>;

// One argument of a remote call on a networked object.
using RemoteCallArgument = std::variant<double, std::string>;

// The room's plug-in answers as actor 0; players are numbered from 1 in order of arrival.
inline constexpr int kPluginActor = 0;

enum class Receivers : std::uint8_t { Others = 0, All = 1 };

struct RaiseOptions {
    Receivers receivers = Receivers::Others;
    // When not empty, only these actors receive the event (0 is the room's plug-in).
    std::vector<int> targetActors;
    bool reliable = true;
};

enum class RemoteCallTarget : std::uint8_t { Others = 0, All = 1 };

struct RoomOptions {
    std::uint32_t maxPlayers = 0;  // 0: no limit
    bool visible = true;
    std::vector<std::string> plugins;
};

struct Player {
    int actorNumber = 0;
    std::string userId;
    std::map<std::string, std::string> properties;
    bool inactive = false;

    bool operator==(const Player&) const = default;
};

struct NetworkedObject {
    int id = 0;
    int ownerActor = 0;
    std::string resourcePath;
    std::array<float, 3> position{};
    std::array<float, 4> rotation{0.0f, 0.0f, 0.0f, 1.0f};  // quaternion x, y, z, w

    bool operator==(const NetworkedObject&) const = default;
};

// Why the host refused a request or dropped a session; travels as one byte and as the
// ENet disconnect data.
enum class RefusalCode : std::uint8_t {
    None = 0,
    WrongProtocolVersion = 1,
    BadApplicationId = 2,
    RoomFull = 3,
    UnknownRoom = 4,
    RoomExists = 5,
    UnknownPlugin = 6,
    InvalidRoomName = 7,
    NotAllowed = 8,
    ProtocolError = 9,
    ServerShutdown = 10,
    HandshakeTimeout = 11,
    // The client's hello did not open: it pins another host key than this host's.
    KeyMismatch = 12,
    // A sealed frame did not open, or came again or out of order.
    BadSeal = 13,
};

const char* refusalName(RefusalCode code);

enum class DisconnectCause : std::uint8_t {
    None,
    ClientDisconnect,  // this client asked for it
    ConnectFailed,     // the server was never reached
    Timeout,           // the connection was lost
    WrongProtocolVersion,
    BadApplicationId,
    ProtocolError,  // a frame was malformed, on either side
    ServerShutdown,
    DisconnectByServer,
    KeyMismatch,  // the server could not open the hello: the pinned host key is not its key
    BadSeal,      // a sealed frame did not open or came again, on either side
};

const char* disconnectCauseName(DisconnectCause cause);

}  // namespace platform
