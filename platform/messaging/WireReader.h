#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/messaging/MessagingTypes.h"

namespace platform {

// Reads one frame of the messaging protocol. Any read past the end, unknown tag or text
// that is not UTF-8 fails the reader for good; the caller checks `finish()` once at the end,
// which also refuses trailing bytes.
class WireReader {
public:
    WireReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t u8();
    std::uint16_t u16();
    std::uint32_t u32();
    std::int32_t i32();
    float f32();
    double f64();
    std::string text();
    std::map<std::string, std::string> properties();
    // A packed payload is read as the payload it holds.
    EventPayload payload();
    std::vector<RemoteCallArgument> arguments();
    RoomOptions roomOptions();
    Player player();
    NetworkedObject object();

    bool ok() const { return ok_; }
    bool finish() const { return ok_ && offset_ == size_; }

private:
    bool take(std::size_t count);

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t offset_ = 0;
    bool ok_ = true;
};

}  // namespace platform
