/*
 * Decodes the values of one frame from a byte buffer it does not own, low byte first, in the order
 * WireWriter wrote them. Reads rest on take(), which checks the bytes left before the shared
 * offset moves. After a failure they return zeros, empty or partly filled values, so nothing read
 * counts until finish() returns true. The compound readers are built from the simple ones and
 * share their failure flag.
 */
#include "platform/messaging/WireReader.h"

#include <bit>

#include "platform/messaging/MessagingProtocol.h"
#include "platform/messaging/PackedPayload.h"
#include "platform/messaging/Utf8.h"

namespace platform {

bool WireReader::take(std::size_t count) {
    // offset_ never passes size_, so the subtraction cannot wrap, whereas offset_ + count could
    // for a huge count.
    if (!ok_ || size_ - offset_ < count) {
        ok_ = false;
        return false;
    }
    return true;
}

std::uint8_t WireReader::u8() {
    if (!take(1)) return 0;
    return data_[offset_++];
}

std::uint16_t WireReader::u16() {
    if (!take(2)) return 0;
    const auto value = static_cast<std::uint16_t>(data_[offset_] | (data_[offset_ + 1] << 8));
    offset_ += 2;
    return value;
}

std::uint32_t WireReader::u32() {
    if (!take(4)) return 0;
    std::uint32_t value = 0;
    // Goes from the last byte down to the first: 01 02 00 00 reads as 513.
    for (int k = 3; k >= 0; --k) value = (value << 8) | data_[offset_ + static_cast<std::size_t>(k)];
    offset_ += 4;
    return value;
}

std::int32_t WireReader::i32() { return static_cast<std::int32_t>(u32()); }

float WireReader::f32() { return std::bit_cast<float>(u32()); }

double WireReader::f64() {
    // Two statements, because the operands of | may be evaluated in either order and the low half
    // comes first.
    const std::uint64_t low = u32();
    const std::uint64_t high = u32();
    return std::bit_cast<double>(low | (high << 32));
}

std::string WireReader::text() {
    const std::uint32_t length = u32();
    if (!take(length)) return {};
    std::string value(reinterpret_cast<const char*>(data_ + offset_), length);
    offset_ += length;
    if (!isValidUtf8(value)) {
        ok_ = false;
        return {};
    }
    return value;
}

std::map<std::string, std::string> WireReader::properties() {
    std::map<std::string, std::string> value;
    const std::uint32_t count = u32();
    // Testing ok_ ends the loop after the first failed read, however large a count the frame
    // claims.
    for (std::uint32_t k = 0; k < count && ok_; ++k) {
        std::string key = text();
        std::string entry = text();
        // A repeated key keeps its last entry.
        if (ok_) value[std::move(key)] = std::move(entry);
    }
    return value;
}

EventPayload WireReader::payload() {
    switch (u8()) {
        case 0:
            return std::monostate{};
        case 1:
            return text();
        case 2: {
            std::vector<std::string> many;
            const std::uint32_t count = u32();
            for (std::uint32_t k = 0; k < count && ok_; ++k) many.push_back(text());
            return many;
        }
        case protocol::kPackedPayloadTag: {
            // size only goes to unpackPayload(), while length counts the packed bytes that follow
            // in this frame.
            const std::uint32_t size = u32();
            const std::uint32_t length = u32();
            if (!take(length)) return std::monostate{};
            const auto encoding = unpackPayload(size, data_ + offset_, length, protocol::kMaxUnpackedPayloadBytes);
            offset_ += length;
            // Packed once: what it holds is a text or texts, never another packed payload.
            if (!encoding || encoding->empty() || encoding->front() == protocol::kPackedPayloadTag) {
                ok_ = false;
                return std::monostate{};
            }
            WireReader inner(encoding->data(), encoding->size());
            EventPayload value = inner.payload();
            // The unpacked bytes must be exactly one payload; bytes left over fail the outer
            // reader too.
            if (!inner.finish()) {
                ok_ = false;
                return std::monostate{};
            }
            return value;
        }
        default:
            ok_ = false;
            return std::monostate{};
    }
}

std::vector<RemoteCallArgument> WireReader::arguments() {
    std::vector<RemoteCallArgument> value;
    const std::uint32_t count = u32();
    for (std::uint32_t k = 0; k < count && ok_; ++k) {
        // Tag 0 is a number and 1 a text, matching the variant index that WireWriter::arguments()
        // writes.
        switch (u8()) {
            case 0:
                value.emplace_back(f64());
                break;
            case 1:
                value.emplace_back(text());
                break;
            default:
                ok_ = false;
        }
    }
    return value;
}

RoomOptions WireReader::roomOptions() {
    RoomOptions value;
    value.maxPlayers = u32();
    // Any byte but 0 reads as true.
    value.visible = u8() != 0;
    const std::uint32_t count = u32();
    for (std::uint32_t k = 0; k < count && ok_; ++k) value.plugins.push_back(text());
    return value;
}

Player WireReader::player() {
    Player value;
    value.actorNumber = i32();
    value.userId = text();
    value.properties = properties();
    value.inactive = u8() != 0;
    return value;
}

NetworkedObject WireReader::object() {
    NetworkedObject value;
    value.id = i32();
    value.ownerActor = i32();
    value.resourcePath = text();
    // No count is on the wire: the sizes of position and rotation in NetworkedObject are part of
    // the format.
    for (float& component : value.position) component = f32();
    for (float& component : value.rotation) component = f32();
    return value;
}

}  // namespace platform
