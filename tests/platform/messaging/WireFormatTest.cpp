/*
 * Writes values with WireWriter, reads them back with WireReader and checks that good encodings
 * return unchanged and bad ones fail. Reading goes field by field in the order of writing, without
 * checking each step. A fault is remembered by the reader and asked for at the end, through ok()
 * for what was read and finish() for nothing being left over. Packed payloads are zlib-compressed
 * encodings that payload() unpacks by itself.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/messaging/PackedPayload.h"
#include "platform/messaging/WireReader.h"
#include "platform/messaging/WireWriter.h"

namespace {

using platform::EventPayload;
using platform::WireReader;
using platform::WireWriter;
using platform::protocol::Kind;

// Drops the leading kind byte, as the readers in these tests start at the first field behind it.
std::vector<std::uint8_t> body(const WireWriter& writer) { return {writer.bytes().begin() + 1, writer.bytes().end()}; }

TEST(WireFormat, PayloadShapesStayApart) {
    // No payload, an empty text and an empty array look alike but must not turn into one another
    // on the way.
    const std::vector<EventPayload> shapes = {std::monostate{}, std::string(), std::string("努嚕"),
                                              std::vector<std::string>{"a", "", "努嚕"}, std::vector<std::string>{}};
    for (const EventPayload& shape : shapes) {
        WireWriter out(Kind::Event);
        out.payload(shape);
        const auto bytes = body(out);
        WireReader in(bytes.data(), bytes.size());
        EXPECT_EQ(in.payload(), shape);
        EXPECT_TRUE(in.finish());
    }
}

// The large tables the host packs once and sends to every player read back as they were.
TEST(WireFormat, APackedPayloadReadsAsThePayloadItHolds) {
    std::vector<std::string> table;
    for (int i = 0; i < 400; ++i)
        table.push_back("{\"sw_area\": \"基隆市\", \"sw_time\": " + std::to_string(i) + ", \"sw_pop\": 64}");
    const std::vector<EventPayload> shapes = {table, std::string(2000, 'a') + "努嚕"};
    for (const EventPayload& shape : shapes) {
        const auto packed = platform::packPayload(shape);
        ASSERT_NE(packed, nullptr);
        WireWriter plain(Kind::Event);
        plain.payload(shape);
        WireWriter out(Kind::Event);
        // The bytes 7 and 9 around the packed payload show that the reader goes on exactly behind
        // it, however much it unpacked to.
        out.u8(7).packed(*packed).u8(9);
        // The packed frame must be less than a quarter of the plain one, which such repetitive
        // content easily allows.
        EXPECT_LT(out.bytes().size() * 4, plain.bytes().size());
        const auto bytes = body(out);
        WireReader in(bytes.data(), bytes.size());
        EXPECT_EQ(in.u8(), 7);
        EXPECT_EQ(in.payload(), shape);
        EXPECT_EQ(in.u8(), 9);
        EXPECT_TRUE(in.finish());
    }
    // Nothing to gain: not packed.
    EXPECT_EQ(platform::packPayload(std::string("ab")), nullptr);
}

// A packed payload that lies about its size, does not inflate, unpacks past the limit, holds
// another packed payload or leaves bytes over fails the reader.
TEST(WireFormat, APackedPayloadThatDoesNotUnpackExactlyFailsTheReader) {
    // Two hundred equal texts, so that packing is sure to pay and the result is not null.
    const auto packed = platform::packPayload(std::vector<std::string>(200, "努嚕農場"));
    ASSERT_NE(packed, nullptr);
    // These helpers take the payload by value and return the altered copy, so `packed` stays good
    // for the next case.
    const auto bigger = [](platform::PackedPayload p) { return ++p.size, p; };
    const auto smaller = [](platform::PackedPayload p) { return --p.size, p; };
    const auto flipped = [](platform::PackedPayload p) { return p.bytes[p.bytes.size() / 2] ^= 0x40, p; };
    const auto cut = [](platform::PackedPayload p) { return p.bytes.resize(p.bytes.size() - 3), p; };
    const auto huge = [](platform::PackedPayload p) {
        return p.size = static_cast<std::uint32_t>(platform::protocol::kMaxUnpackedPayloadBytes + 1), p;
    };
    // Any encoding deflated as it is.
    const auto deflated = [](const std::vector<std::uint8_t>& encoding) {
        platform::PackedPayload p;
        uLongf length = compressBound(static_cast<uLong>(encoding.size()));
        p.bytes.resize(length);
        compress(p.bytes.data(), &length, encoding.data(), static_cast<uLong>(encoding.size()));
        p.bytes.resize(length);
        p.size = static_cast<std::uint32_t>(encoding.size());
        return p;
    };
    WireWriter twice(Kind::Event);
    twice.packed(*packed);
    WireWriter trailing(Kind::Event);
    trailing.payload(std::string("努嚕")).u8(0);
    struct Case {
        const char* what;
        platform::PackedPayload payload;
    };
    const std::vector<Case> cases = {
        {"size one more than it holds", bigger(*packed)},
        {"size one less than it holds", smaller(*packed)},
        {"a flipped byte", flipped(*packed)},
        {"cut short", cut(*packed)},
        {"size over the limit", huge(*packed)},
        {"a packed payload packed again", deflated(body(twice))},
        {"a byte after the payload it holds", deflated(body(trailing))},
        {"nothing inside", deflated({})},
    };
    for (const Case& test : cases) {
        WireWriter out(Kind::Event);
        out.packed(test.payload);
        const auto bytes = body(out);
        WireReader in(bytes.data(), bytes.size());
        // The value is ignored on purpose, since a failed read shows in ok() and not in what
        // payload() returns.
        in.payload();
        EXPECT_FALSE(in.ok()) << test.what;
    }
}

TEST(WireFormat, CompoundRecordsRoundTrip) {
    platform::Player player{3, "u7", {{"name", "阿明"}}, true};
    platform::NetworkedObject object{3001, 3, "PlayerBody/2", {1.5f, -2.0f, 0.0f}, {0, 0, 0.5f, 1}};
    platform::RoomOptions options{8, false, {"CustomRaiseEventPlugin"}};
    // The last number has no exact binary form. It is compared for equality below, so it has to
    // travel as a full double.
    const std::vector<platform::RemoteCallArgument> arguments = {1.25, std::string("你好"), -0.21739};
    WireWriter out(Kind::RoomJoined);
    // The fields carry no names on the wire, so the reads below must follow this order exactly.
    out.player(player).object(object).roomOptions(options).arguments(arguments).f64(-0.5).u16(65535);
    const auto bytes = body(out);
    WireReader in(bytes.data(), bytes.size());
    EXPECT_EQ(in.player(), player);
    EXPECT_EQ(in.object(), object);
    const auto readOptions = in.roomOptions();
    EXPECT_EQ(readOptions.maxPlayers, 8u);
    EXPECT_FALSE(readOptions.visible);
    EXPECT_EQ(readOptions.plugins, options.plugins);
    EXPECT_EQ(in.arguments(), arguments);
    EXPECT_EQ(in.f64(), -0.5);
    EXPECT_EQ(in.u16(), 65535);
    EXPECT_TRUE(in.finish());
}

TEST(WireFormat, EveryTruncationAndAnyTrailingByteIsRefused) {
    WireWriter out(Kind::Event);
    out.u8(7).i32(0).payload(std::vector<std::string>{"{\"a\":1}", "努嚕"});
    const auto bytes = body(out);
    // Tries each shorter length from 0 up. The reads go on after the first one fails, and a later
    // read must not make the reader good again.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        WireReader in(bytes.data(), length);
        in.u8();
        in.i32();
        in.payload();
        EXPECT_FALSE(in.finish()) << "length " << length;
    }
    auto longer = bytes;
    longer.push_back(0);
    WireReader in(longer.data(), longer.size());
    in.u8();
    in.i32();
    in.payload();
    // Every field was read without fault, so ok() cannot see the extra byte. Only finish() notices
    // it, so a caller that stops at ok() would accept the longer frame.
    EXPECT_TRUE(in.ok());
    EXPECT_FALSE(in.finish());
}

TEST(WireFormat, UnknownTagsAndBadTextFailTheReader) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool payload;  // read a payload, else remote-call arguments
    };
    // Lengths and counts are four bytes with the lowest first. The overlong text claims 4294967295
    // bytes and has one. The array claims 0x000F4240, which is 1000000 entries, and has none. The
    // second case holds one argument whose tag is 2.
    const std::vector<Case> cases = {
        {"payload shape 3", {3}, true},
        {"argument tag 2", {1, 0, 0, 0, 2}, false},
        {"text not UTF-8", {1, 2, 0, 0, 0, 0xC0, 0xAF}, true},
        {"text longer than the frame", {1, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}, true},
        {"array count past the end", {2, 0x40, 0x42, 0x0F, 0x00}, true},
    };
    for (const Case& test : cases) {
        WireReader in(test.bytes.data(), test.bytes.size());
        if (test.payload) {
            in.payload();
        } else {
            in.arguments();
        }
        EXPECT_FALSE(in.ok()) << test.what;
    }
}

}  // namespace
