/*
 * Appends values to one growing byte vector, low byte first, in the layout WireReader reads. The
 * constructor puts the kind in front, and the calls after it must follow the order in which the
 * reader asks for the fields, as simple values carry no tag or name. The compound methods are
 * built from the simple ones.
 */
#include "platform/messaging/WireWriter.h"

#include <bit>
#include <cstring>

namespace platform {

WireWriter::WireWriter(protocol::Kind kind) { bytes_.push_back(static_cast<std::uint8_t>(kind)); }

WireWriter& WireWriter::u8(std::uint8_t value) {
    bytes_.push_back(value);
    return *this;
}

WireWriter& WireWriter::u16(std::uint16_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
    return *this;
}

WireWriter& WireWriter::u32(std::uint32_t value) {
    // 513 is written as 01 02 00 00.
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
    return *this;
}

WireWriter& WireWriter::i32(std::int32_t value) { return u32(static_cast<std::uint32_t>(value)); }

WireWriter& WireWriter::f32(float value) { return u32(std::bit_cast<std::uint32_t>(value)); }

WireWriter& WireWriter::f64(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    // The low half goes first, as WireReader::f64() expects.
    u32(static_cast<std::uint32_t>(bits));
    return u32(static_cast<std::uint32_t>(bits >> 32));
}

WireWriter& WireWriter::text(std::string_view value) {
    // The length counts bytes, not characters, so a letter that takes two bytes in UTF-8 counts as
    // 2.
    u32(static_cast<std::uint32_t>(value.size()));
    bytes_.insert(bytes_.end(), value.begin(), value.end());
    return *this;
}

WireWriter& WireWriter::properties(const std::map<std::string, std::string>& value) {
    u32(static_cast<std::uint32_t>(value.size()));
    // std::map iterates in key order, so equal maps give equal bytes.
    for (const auto& [key, entry] : value) text(key).text(entry);
    return *this;
}

WireWriter& WireWriter::payload(const EventPayload& value) {
    // The variant's index is the tag WireReader::payload() switches on, so reordering the
    // alternatives of EventPayload changes the format. Index 0 writes the tag alone.
    u8(static_cast<std::uint8_t>(value.index()));
    if (const auto* single = std::get_if<std::string>(&value)) {
        text(*single);
    } else if (const auto* many = std::get_if<std::vector<std::string>>(&value)) {
        u32(static_cast<std::uint32_t>(many->size()));
        for (const auto& entry : *many) text(entry);
    }
    return *this;
}

WireWriter& WireWriter::packed(const PackedPayload& value) {
    // This tag stands where payload() puts its index, so the reader tells the two forms apart by
    // that byte.
    u8(protocol::kPackedPayloadTag).u32(value.size).u32(static_cast<std::uint32_t>(value.bytes.size()));
    bytes_.insert(bytes_.end(), value.bytes.begin(), value.bytes.end());
    return *this;
}

WireWriter& WireWriter::arguments(const std::vector<RemoteCallArgument>& value) {
    u32(static_cast<std::uint32_t>(value.size()));
    for (const auto& argument : value) {
        // The index is the tag here too: 0 before a number, 1 before a text.
        u8(static_cast<std::uint8_t>(argument.index()));
        if (const auto* number = std::get_if<double>(&argument)) {
            f64(*number);
        } else {
            text(std::get<std::string>(argument));
        }
    }
    return *this;
}

WireWriter& WireWriter::roomOptions(const RoomOptions& value) {
    u32(value.maxPlayers);
    u8(value.visible ? 1 : 0);
    u32(static_cast<std::uint32_t>(value.plugins.size()));
    for (const auto& name : value.plugins) text(name);
    return *this;
}

WireWriter& WireWriter::player(const Player& value) {
    i32(value.actorNumber);
    text(value.userId);
    properties(value.properties);
    return u8(value.inactive ? 1 : 0);
}

WireWriter& WireWriter::object(const NetworkedObject& value) {
    i32(value.id);
    i32(value.ownerActor);
    text(value.resourcePath);
    // Both are written without a count, so changing their size changes the format.
    for (float component : value.position) f32(component);
    for (float component : value.rotation) f32(component);
    return *this;
}

}  // namespace platform
