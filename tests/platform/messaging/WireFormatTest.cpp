#include <gtest/gtest.h>

#include "platform/messaging/WireReader.h"
#include "platform/messaging/WireWriter.h"

namespace {

using platform::EventPayload;
using platform::WireReader;
using platform::WireWriter;
using platform::protocol::Kind;

std::vector<std::uint8_t> body(const WireWriter& writer) { return {writer.bytes().begin() + 1, writer.bytes().end()}; }

TEST(WireFormat, PayloadShapesStayApart) {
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

TEST(WireFormat, CompoundRecordsRoundTrip) {
    platform::Player player{3, "u7", {{"name", "阿明"}}, true};
    platform::NetworkedObject object{3001, 3, "PlayerBody/2", {1.5f, -2.0f, 0.0f}, {0, 0, 0.5f, 1}};
    platform::RoomOptions options{8, false, {"CustomRaiseEventPlugin"}};
    const std::vector<platform::RemoteCallArgument> arguments = {1.25, std::string("你好"), -0.21739};
    WireWriter out(Kind::RoomJoined);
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
    EXPECT_TRUE(in.ok());
    EXPECT_FALSE(in.finish());
}

TEST(WireFormat, UnknownTagsAndBadTextFailTheReader) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool payload;  // read a payload, else remote-call arguments
    };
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
