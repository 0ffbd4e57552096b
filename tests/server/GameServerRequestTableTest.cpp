// Every row of the game server's request table, sent as a stranger, as another member and with a
// payload that does not read: each gets its refusal before its handler runs.
#include <gtest/gtest.h>

#include <set>

#include "server/GamePlugin.h"
#include "tests/server/GameServerFixture.h"

namespace {

using gamebed::Client;
using Route = server::GamePlugin::Route;
using Needs = server::GamePlugin::Needs;
using Takes = server::GamePlugin::Takes;

class RequestTableTest : public gamebed::GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        a_ = &enteredClient();
        stranger_ = &enteredClient();
        aToken_ = signUpGuest("甲");
        bToken_ = signUpGuest("乙");
        me_ = logIn(*a_, aToken_);
        other_ = logIn(enteredClient(), bToken_);
    }
    std::optional<platform::EventPayload> send(Client& c, const Route& route, const platform::EventPayload& payload) {
        return c.request(static_cast<std::uint8_t>(route.event), payload);
    }
    // A payload of the row's kind that names `who` as its requirement asks.
    platform::EventPayload naming(const Route& route, const Member_DataInfo& who, const std::string& token) {
        if (route.takes == Takes::List) return std::vector<std::string>{};
        switch (route.needs) {
            case Needs::OwnToken:
                return token;
            case Needs::OwnId:
                return who.mbr_id;
            default:
                return who.gu_id.toString();
        }
    }

    Client* a_ = nullptr;
    Client* stranger_ = nullptr;
    std::string aToken_, bToken_;
    Member_DataInfo me_, other_;
};

TEST_F(RequestTableTest, EveryEventHasAtMostOneRow) {
    std::set<Enum_QelEvent> seen;
    for (const Route& route : server::GamePlugin::routes()) {
        EXPECT_TRUE(seen.insert(route.event).second) << static_cast<int>(route.event);
        EXPECT_TRUE(route.handle) << static_cast<int>(route.event);
    }
}

TEST_F(RequestTableTest, EachRowRefusesAStrangerAnotherMemberAndAPayloadThatDoesNotRead) {
    for (const Route& route : server::GamePlugin::routes()) {
        SCOPED_TRACE(static_cast<int>(route.event));
        if (route.needs != Needs::Nothing) {
            // A session bound to nobody, with a token of nobody.
            EXPECT_TRUE(absent(send(*stranger_, route, naming(route, me_, "no member's token")))) << "no binding";
        } else {
            // Answered to anyone, and its handler looks for no member.
            const auto answer = send(*stranger_, route, naming(route, me_, "no member's token"));
            EXPECT_TRUE(answer && !absent(answer)) << "answered to a stranger";
        }
        if (route.needs == Needs::OwnToken || route.needs == Needs::OwnGuid || route.needs == Needs::OwnId) {
            EXPECT_TRUE(absent(send(*a_, route, naming(route, other_, bToken_)))) << "another member";
        }
        const platform::EventPayload unreadable = route.takes == Takes::List ? platform::EventPayload("x")
                                                  : route.takes == Takes::Text
                                                      ? platform::EventPayload(std::vector<std::string>{"x"})
                                                      : platform::EventPayload("{");
        const auto answer = send(*a_, route, unreadable);
        if (route.unreadable) {
            // Answered with the game's own error code rather than refused.
            const auto envelope = envelopeOf(answer);
            ASSERT_TRUE(envelope);
            EXPECT_EQ(envelope->result, "error");
        } else {
            EXPECT_TRUE(absent(answer)) << "a payload that does not read";
        }
    }
    // The stranger was never bound by any of them.
    EXPECT_TRUE(absent(stranger_->request(static_cast<std::uint8_t>(Enum_QelEvent::GetMemberData2), me_.mbr_id)));
}

}  // namespace
