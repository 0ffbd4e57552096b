/*
 * Declares the frame writer, whose calls chain and append to one private buffer. A frame is made
 * by constructing the writer with its kind, writing the fields in the order they will be read, and
 * taking bytes() at the end.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/messaging/MessagingProtocol.h"
#include "platform/messaging/MessagingTypes.h"
#include "platform/messaging/PackedPayload.h"

namespace platform {

// Builds one frame of the messaging protocol.
class WireWriter {
public:
    explicit WireWriter(protocol::Kind kind);

    WireWriter& u8(std::uint8_t value);
    WireWriter& u16(std::uint16_t value);
    WireWriter& u32(std::uint32_t value);
    WireWriter& i32(std::int32_t value);
    WireWriter& f32(float value);
    WireWriter& f64(double value);
    WireWriter& text(std::string_view value);
    WireWriter& properties(const std::map<std::string, std::string>& value);
    WireWriter& payload(const EventPayload& value);
    // A payload packed beforehand; the reader unpacks it (see WireReader::payload()).
    WireWriter& packed(const PackedPayload& value);
    WireWriter& arguments(const std::vector<RemoteCallArgument>& value);
    WireWriter& roomOptions(const RoomOptions& value);
    WireWriter& player(const Player& value);
    WireWriter& object(const NetworkedObject& value);

    // Refers to the writer's own buffer: it ends with the writer and shows later writes, so copy
    // it to keep the frame.
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace platform
