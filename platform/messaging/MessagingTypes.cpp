/*
 * Turns the two reason enums of the messaging layer into fixed texts spelled like their
 * enumerators. Both functions are switches over string literals, so the returned pointers stay
 * valid for the whole run and are not to be freed. Neither switch has a default case, which lets a
 * compiler that checks enum switches report an enumerator added without its text.
 */
#include "platform/messaging/MessagingTypes.h"

namespace platform {

const char* refusalName(RefusalCode code) {
    switch (code) {
        case RefusalCode::None:
            return "None";
        case RefusalCode::WrongProtocolVersion:
            return "WrongProtocolVersion";
        case RefusalCode::BadApplicationId:
            return "BadApplicationId";
        case RefusalCode::RoomFull:
            return "RoomFull";
        case RefusalCode::UnknownRoom:
            return "UnknownRoom";
        case RefusalCode::RoomExists:
            return "RoomExists";
        case RefusalCode::UnknownPlugin:
            return "UnknownPlugin";
        case RefusalCode::InvalidRoomName:
            return "InvalidRoomName";
        case RefusalCode::NotAllowed:
            return "NotAllowed";
        case RefusalCode::ProtocolError:
            return "ProtocolError";
        case RefusalCode::ServerShutdown:
            return "ServerShutdown";
        case RefusalCode::HandshakeTimeout:
            return "HandshakeTimeout";
        case RefusalCode::KeyMismatch:
            return "KeyMismatch";
        case RefusalCode::BadSeal:
            return "BadSeal";
    }
    // Reached by a value that is no enumerator: the code travels as one byte, and a byte such as
    // 200 cast to the enum would otherwise run off the end of the function.
    return "Unknown";
}

// Causes share names with refusal codes but not numbers: WrongProtocolVersion is 1 there and 4
// here, where 1 is ClientDisconnect. A code has to be mapped by name, not cast.
const char* disconnectCauseName(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::None:
            return "None";
        case DisconnectCause::ClientDisconnect:
            return "ClientDisconnect";
        case DisconnectCause::ConnectFailed:
            return "ConnectFailed";
        case DisconnectCause::Timeout:
            return "Timeout";
        case DisconnectCause::WrongProtocolVersion:
            return "WrongProtocolVersion";
        case DisconnectCause::BadApplicationId:
            return "BadApplicationId";
        case DisconnectCause::ProtocolError:
            return "ProtocolError";
        case DisconnectCause::ServerShutdown:
            return "ServerShutdown";
        case DisconnectCause::DisconnectByServer:
            return "DisconnectByServer";
        case DisconnectCause::KeyMismatch:
            return "KeyMismatch";
        case DisconnectCause::BadSeal:
            return "BadSeal";
    }
    return "Unknown";
}

}  // namespace platform
