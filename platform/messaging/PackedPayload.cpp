/*
 * Deflates an event payload's wire encoding with zlib and inflates it again, refusing any result
 * that does not match the stated size.
 */
#include "platform/messaging/PackedPayload.h"

#include <zlib.h>

#include "platform/messaging/WireWriter.h"

namespace platform {

std::shared_ptr<const PackedPayload> packPayload(const EventPayload& payload) {
    WireWriter out(protocol::Kind::Event);
    out.payload(payload);
    // The encoding without the writer's kind byte.
    const std::uint8_t* encoding = out.bytes().data() + 1;
    const uLong size = static_cast<uLong>(out.bytes().size() - 1);
    auto packed = std::make_shared<PackedPayload>();
    uLongf length = compressBound(size);
    packed->bytes.resize(length);
    // `length` goes in as the buffer's capacity and comes back as the deflated size. Equal counts
    // as no gain: 100 bytes deflating to 100 give null.
    if (compress2(packed->bytes.data(), &length, encoding, size, Z_DEFAULT_COMPRESSION) != Z_OK || length >= size)
        return nullptr;
    packed->bytes.resize(length);
    packed->size = static_cast<std::uint32_t>(size);
    return packed;
}

std::optional<std::vector<std::uint8_t>> unpackPayload(std::uint32_t size, const std::uint8_t* data, std::size_t length,
                                                       std::size_t limit) {
    // Tested before the allocation, so an excessive claimed size costs no memory.
    if (size > limit) return std::nullopt;
    std::vector<std::uint8_t> out(size);
    uLongf written = size;
    // zlib itself fails when the data needs more than `size` bytes; `written` catches the
    // opposite, such as 80 bytes where 100 were claimed.
    if (uncompress(out.data(), &written, data, static_cast<uLong>(length)) != Z_OK || written != size)
        return std::nullopt;
    return out;
}

}  // namespace platform
