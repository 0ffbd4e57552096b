// The exchange orders the local game server keeps: which status changes it takes from whom.
#include <gtest/gtest.h>

#include "model/JsonReader.h"
#include "model/QelShare.h"
#include "model/Sys_Gift_Order.h"
#include "tests/server/GameServerFixture.h"

namespace {

using gamebed::Client;

// Both members are signed up and logged in before a test body runs, so the tests start at the
// order write itself. Orders go out through write and are read back through ordersOf, which lets a
// test compare the server's answer with what it kept.
class GiftOrderFlow : public gamebed::GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        a_ = &enteredClient();
        b_ = &enteredClient();
        tokenA_ = signUpGuest("甲");
        tokenB_ = signUpGuest("乙");
        logIn(*a_, tokenA_);
        logIn(*b_, tokenB_);
    }

    // The answer to an order write: the stored order, or the refusal code.
    struct Answer {
        // At most one of the two is filled. Both stay empty when there is no envelope, when it
        // does not hold exactly one string, or when the returned record cannot be read, so a taken
        // write is proved by order and not by an empty code.
        std::optional<Sys_Gift_Order> order;
        std::string code;
    };
    Answer write(Client& c, const Sys_Gift_Order& order) {
        Answer out;
        auto envelope = envelopeOf(c.request(58, JsonWriter::write(order)));
        if (!envelope || envelope->data.size() != 1) return out;
        if (envelope->result != "ok") {
            out.code = envelope->data[0];
            return out;
        }
        Sys_Gift_Order stored;
        std::vector<std::string> errors;
        if (JsonReader::read(envelope->data[0], stored, errors).record) out.order = stored;
        return out;
    }
    // Stores a new order for gift G001 in status 1 and returns the server's copy, which the later
    // steps send back changed. A refusal is reported with its code and yields a default order,
    // since an ASSERT cannot be used in a function that returns a value.
    Sys_Gift_Order converted(Client& c) {
        Sys_Gift_Order order;
        order.SysOrderMain.som_gift_code = "G001";
        order.SysOrderMain.som_status = 1;
        Answer a = write(c, order);
        EXPECT_TRUE(a.order) << a.code;
        return a.order.value_or(Sys_Gift_Order());
    }
    // Takes the order by value, so the caller's copy keeps its status and can serve for several
    // steps.
    static Sys_Gift_Order at(Sys_Gift_Order order, int status) {
        order.SysOrderMain.som_status = status;
        return order;
    }
    // Status 2 is sent with name, address and phone together, because a submission lacking the
    // phone is refused with GDR003.
    static Sys_Gift_Order delivered(Sys_Gift_Order order) {
        order.SysOrderMain.som_status = 2;
        order.SysOrderMain.som_name = "王小明";
        order.SysOrderMain.som_address = "台北市信義路1號";
        order.SysOrderMain.som_phone = "0912345678";
        return order;
    }
    std::vector<Sys_Gift_Order> ordersOf(Client& c, const std::string& token) {
        std::vector<Sys_Gift_Order> list;
        QelShare().setObjectDataToMemberGiftOrder(list, arrayOf(c.request(25, token)));
        return list;
    }

    // Borrowed pointers, set in SetUp and not deleted here.
    Client* a_ = nullptr;
    Client* b_ = nullptr;
    std::string tokenA_, tokenB_;
};

TEST_F(GiftOrderFlow, AConvertedOrderMovesOnceToSubmittedCancelledOrLost) {
    struct Case {
        const char* what;
        int first;
        const char* firstCode;  // "" when taken
        int then;
        const char* thenCode;
    };
    // Each row is two writes on one order. "submitted, then lost" sends 2, which is taken, then 6,
    // which gives GDR005. Repeating 6 is taken again, so a client that resends the same write is
    // not refused, and writing 1 over 1 leaves the order open for a later 2.
    const Case cases[] = {
        {"submitted, then cancelled", 2, "", 3, "code:GDR005"}, {"submitted, then lost", 2, "", 6, "code:GDR005"},
        {"cancelled, then submitted", 3, "", 2, "code:GDR005"}, {"lost, then submitted", 6, "", 2, "code:GDR005"},
        {"lost twice (a repeated write)", 6, "", 6, ""},        {"back to converted", 1, "", 2, ""},
        {"shipped by the game", 5, "code:GDR005", 2, ""},       {"invalid", 0, "code:GDR005", 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new order for each row, so that a final status reached in one row cannot decide the
        // next.
        const Sys_Gift_Order order = converted(*a_);
        // Builds on the order as first converted and not on the answer to the first step, so the
        // second write carries nothing but its own status and, for 2, the recipient.
        const auto step = [&](int status) { return status == 2 ? delivered(order) : at(order, status); };
        Answer first = write(*a_, step(c.first));
        EXPECT_EQ(first.code, c.firstCode);
        // A refused first step ends the row; the second step is compared just where the first was
        // taken.
        if (!first.code.empty()) continue;
        ASSERT_TRUE(first.order);
        EXPECT_EQ(first.order->SysOrderMain.som_status, c.first);
        Answer then = write(*a_, step(c.then));
        EXPECT_EQ(then.code, c.thenCode);
    }
}

TEST_F(GiftOrderFlow, ASubmissionNeedsTheRecipientAndTakesTheCataloguesLinesAndPrice) {
    const Sys_Gift_Order order = converted(*a_);
    Sys_Gift_Order noPhone = delivered(order);
    noPhone.SysOrderMain.som_phone.clear();
    EXPECT_EQ(write(*a_, noPhone).code, "code:GDR003");

    // The client claims a price of 0 and a single line of 1 banana. The stored order must come
    // back with price 10 and two lines, the first with 60 bananas, while the recipient's name is
    // kept as sent.
    Sys_Gift_Order forged = delivered(order);
    forged.SysOrderMain.som_price = 0;
    Sys_Order_Sub free;
    free.sos_small_code = "Small_Banana";
    free.sos_small_count = 1;
    forged.SysOrderSubList = {free};
    Answer a = write(*a_, forged);
    ASSERT_TRUE(a.order) << a.code;
    EXPECT_EQ(a.order->SysOrderMain.som_price, 10);
    EXPECT_EQ(a.order->SysOrderMain.som_name, "王小明");
    ASSERT_EQ(a.order->SysOrderSubList.size(), 2u);
    EXPECT_EQ(a.order->SysOrderSubList[0].sos_small_code, "Small_Banana");
    EXPECT_EQ(a.order->SysOrderSubList[0].sos_small_count, 60);
    EXPECT_EQ(a.order->SysOrderSubList[1].sos_small_code, "Small_Oranges");

    // Reads the order again with a separate request, so the check covers what was stored and not
    // just what the write answered.
    const auto kept = ordersOf(*a_, tokenA_);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].SysOrderMain.som_status, 2);
    EXPECT_EQ(kept[0].SysOrderSubList.size(), 2u) << "the lines were replaced, not added to";
}

TEST_F(GiftOrderFlow, AnotherMemberCannotChangeAnOrderAndNewOrdersStartConverted) {
    const Sys_Gift_Order mine = converted(*a_);
    EXPECT_EQ(write(*b_, at(mine, 3)).code, "code:GDR004");
    EXPECT_EQ(write(*b_, delivered(mine)).code, "code:GDR004");
    // After both refusals the owner's order must still be in status 1, and the other member's list
    // must come back as an empty text.
    const auto kept = ordersOf(*a_, tokenA_);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].SysOrderMain.som_status, 1);
    EXPECT_EQ(b_->request(25, tokenB_), platform::EventPayload(std::string()));

    // An id the server never stored gets the same GDR004 as another member's order, so the code
    // does not tell the two cases apart.
    Sys_Gift_Order never = at(mine, 3);
    Guid::parse("0b0b0b0b-0000-4000-8000-000000000001", never.SysOrderMain.gu_id);
    EXPECT_EQ(write(*a_, never).code, "code:GDR004");

    // A first write in status 2 is refused. The recipient is filled in by delivered, so the
    // refusal is GDR005 for the status and not GDR003 for a missing field.
    Sys_Gift_Order fresh;
    fresh.SysOrderMain.som_gift_code = "G001";
    fresh.SysOrderMain.som_status = 2;
    EXPECT_EQ(write(*a_, delivered(fresh)).code, "code:GDR005");
}

}  // namespace
