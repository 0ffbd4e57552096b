/*
 * Checks how the server keeps a member's village records: materials, play counter, houses and
 * furniture. Each kind has an event that writes a list of records and one that reads them back by
 * token: 115 and 114 for materials, 113 and 112 for the counter, 117 and 116 for houses, 119 and
 * 118 for furniture. The tests write as member A, read the result back and compare, with B as the
 * outsider whose records must stay empty. The last test calls the check of position texts directly
 * and needs no server.
 */
#include <gtest/gtest.h>

#include "model/Member_HouseSkin.h"
#include "model/Member_House_Item.h"
#include "model/Member_Item.h"
#include "model/Member_Play_Count.h"
#include "server/VillageDesk.h"
#include "tests/server/GameServerFixture.h"

namespace {

using gamebed::Client;

// Gives a test two logged-in members without village records, together with builders for the
// record kinds and helpers that turn records into upload texts and back.
class VillageRecordsTest : public gamebed::GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        a_ = &enteredClient();
        b_ = &enteredClient();
        tokenA_ = signUpGuest("甲");
        tokenB_ = signUpGuest("乙");
        me_ = logIn(*a_, tokenA_);
        you_ = logIn(*b_, tokenB_);
    }

    // Texts that do not parse are dropped silently, so callers check the size of the result before
    // they index into it.
    template <class T> static std::vector<T> read(const std::vector<std::string>& texts) {
        std::vector<T> out;
        for (const std::string& t : texts) {
            std::vector<std::string> errors;
            T record;
            if (JsonReader::read(t, record, errors).record) out.push_back(record);
        }
        return out;
    }
    template <class T> std::vector<T> stored(Client& c, const std::string& token, int event) {
        return read<T>(arrayOf(c.request(static_cast<std::uint8_t>(event), token)));
    }
    // True only for the empty string that answers an accepted upload. No answer at all compares
    // unequal as well, since an empty optional equals no value.
    static bool kept(const std::optional<platform::EventPayload>& p) {
        return p == platform::EventPayload(std::string());
    }

    // The builders leave gu_id unset, as the game does on its first write; a test that needs a
    // particular GUID sets it afterwards.
    Member_Item item(const Guid& owner, int grass, const std::string& house = "House_LV1") {
        Member_Item i;
        i.mbr_gu_id = owner;
        i.mi_grass = grass;
        i.mi_wood = 2;
        i.mi_house = house;
        return i;
    }
    Member_House_Item piece(const Guid& owner, const std::string& code, const std::string& pos) {
        Member_House_Item p;
        p.mbr_gu_id = owner;
        p.mhi_code = code;
        p.mhi_pos = pos;
        return p;
    }
    Member_HouseSkin house(const Guid& owner, const std::string& code) {
        Member_HouseSkin h;
        h.mbr_gu_id = owner;
        h.mh_skin = code;
        return h;
    }
    template <class T> static std::vector<std::string> texts(const std::vector<T>& records) {
        std::vector<std::string> out;
        for (const T& r : records) out.push_back(JsonWriter::write(r));
        return out;
    }

    Client* a_ = nullptr;
    Client* b_ = nullptr;
    std::string tokenA_, tokenB_;
    Member_DataInfo me_, you_;
};

TEST_F(VillageRecordsTest, NewRecordsWithoutGuidAreKeptOneOfAKindPerMember) {
    // The game's first write of a new player's materials and counter carries no GUID.
    ASSERT_TRUE(kept(a_->request(115, texts(std::vector{item(me_.gu_id, 0)}))));
    Member_Play_Count count;
    count.mbr_gu_id = me_.gu_id;
    count.mpc_count = 3;
    ASSERT_TRUE(kept(a_->request(113, texts(std::vector{count}))));
    auto items = stored<Member_Item>(*a_, tokenA_, 114);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FALSE(items[0].gu_id.isEmpty());
    EXPECT_EQ(items[0].mi_house, "House_LV1");
    // Later writes, with or without that GUID or with another, replace it.
    ASSERT_TRUE(kept(a_->request(115, texts(std::vector{item(me_.gu_id, 40)}))));
    // The record carries a GUID that differs from the stored one. The amount is taken over (40
    // becomes 41), but the first GUID stays, so the member still has one record.
    Member_Item other = item(me_.gu_id, 41);
    Guid::parse(platform::SecureRandom::guid(), other.gu_id);
    ASSERT_TRUE(kept(a_->request(115, texts(std::vector{other}))));
    const auto after = stored<Member_Item>(*a_, tokenA_, 114);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].gu_id, items[0].gu_id);
    EXPECT_EQ(after[0].mi_grass, 41);
    // The counter goes down from 3 to 2: the uploaded value replaces the stored one, and neither a
    // sum nor a maximum is kept.
    count.mpc_count = 2;
    ASSERT_TRUE(kept(a_->request(113, texts(std::vector{count}))));
    const auto counts = stored<Member_Play_Count>(*a_, tokenA_, 112);
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts[0].mpc_count, 2);

    // Furniture: the list replaces the room's, the starter pieces' blanks included.
    std::vector<Member_House_Item> room = {piece(me_.gu_id, "StoneChair", "-4.17000008, -2.0999999, 0"),
                                           piece(me_.gu_id, "StoneChair", "4.21000004, -2.4000001, 0"),
                                           piece(me_.gu_id, "StoneTable", "0, -2.3499999, 0")};
    ASSERT_TRUE(kept(a_->request(119, texts(room))));
    // Reads the pieces back to get the GUIDs the server gave them. One piece is then left out and
    // another moved, so the next upload shows removal, change and a kept GUID at once.
    auto pieces = stored<Member_House_Item>(*a_, tokenA_, 118);
    ASSERT_EQ(pieces.size(), 3u);
    pieces.pop_back();
    pieces[0].mhi_pos = "1.5,-2,0";
    ASSERT_TRUE(kept(a_->request(119, texts(pieces))));
    const auto moved = stored<Member_House_Item>(*a_, tokenA_, 118);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[0].gu_id, pieces[0].gu_id);
    EXPECT_EQ(moved[0].mhi_pos, "1.5,-2,0");
    // B has none of it.
    EXPECT_TRUE(arrayOf(b_->request(114, tokenB_)).empty());
    EXPECT_TRUE(arrayOf(b_->request(118, tokenB_)).empty());
}

TEST_F(VillageRecordsTest, BoughtHousesAreAddedOnceAndNeverLostAndOnlyThoseCanBeLivedIn) {
    EXPECT_TRUE(absent(a_->request(115, texts(std::vector{item(me_.gu_id, 0, "House_LV2")}))));
    ASSERT_TRUE(kept(a_->request(117, texts(std::vector{house(me_.gu_id, "House_LV2")}))));
    // House_LV2 is sent a second time next to the new House_LV3; the two rows expected below show
    // that it was not added again.
    ASSERT_TRUE(
        kept(a_->request(117, texts(std::vector{house(me_.gu_id, "House_LV2"), house(me_.gu_id, "House_LV3")}))));
    // An empty list is accepted but removes nothing, unlike a furniture list, where whatever is
    // left out is gone.
    ASSERT_TRUE(kept(a_->request(117, std::vector<std::string>{})));
    const auto houses = stored<Member_HouseSkin>(*a_, tokenA_, 116);
    ASSERT_EQ(houses.size(), 2u);
    EXPECT_EQ(houses[0].mh_skin, "House_LV2");
    EXPECT_EQ(houses[1].mh_skin, "House_LV3");
    // This house is bought by now, whereas House_LV2 was refused above before its purchase.
    // House_LV1 needs none, as the first test shows.
    EXPECT_TRUE(kept(a_->request(115, texts(std::vector{item(me_.gu_id, 0, "House_LV3")}))));
    // B has bought nothing, so it cannot live in A's house.
    EXPECT_TRUE(absent(b_->request(115, texts(std::vector{item(you_.gu_id, 0, "House_LV3")}))));
}

TEST_F(VillageRecordsTest, RecordsOfAnotherMemberAndBadAmountsAreRefusedAndChangeNothing) {
    ASSERT_TRUE(kept(a_->request(115, texts(std::vector{item(me_.gu_id, 7)}))));
    ASSERT_TRUE(kept(a_->request(119, texts(std::vector{piece(me_.gu_id, "StoneTable", "0, -2.35, 0")}))));
    Member_Play_Count count;
    count.mbr_gu_id = me_.gu_id;
    count.mpc_count = 3;
    ASSERT_TRUE(kept(a_->request(113, texts(std::vector{count}))));
    const auto items = arrayOf(a_->request(114, tokenA_));
    const auto pieces = arrayOf(a_->request(118, tokenA_));
    const auto counts = arrayOf(a_->request(112, tokenA_));

    Member_Item negative = item(me_.gu_id, 7);
    negative.mi_iron = -1;
    Member_Play_Count below = count;
    below.mpc_count = -1;
    Member_Play_Count ofB = count;
    ofB.mbr_gu_id = you_.gu_id;
    // The rows cover another member as owner, negative amounts, more or fewer than one record
    // where exactly one is due, codes with path characters, and bad positions. A plain strtod
    // would take "nan" and "0x10", and 1e999 is beyond the range of a double. In the last row a
    // good piece precedes a broken one, so the list has to be refused as a whole.
    const struct {
        int code;
        std::vector<std::string> payload;
    } cases[] = {
        {115, texts(std::vector{item(you_.gu_id, 9)})},
        {115, texts(std::vector{negative})},
        {115, texts(std::vector{item(me_.gu_id, 1), item(me_.gu_id, 2)})},
        {115, {}},
        {115, texts(std::vector{item(me_.gu_id, 1, "../House_LV1")})},
        {115, texts(std::vector{item(me_.gu_id, 1, "")})},
        {113, texts(std::vector{below})},
        {113, texts(std::vector{ofB})},
        {113, texts(std::vector{count, count})},
        {117, texts(std::vector{house(you_.gu_id, "House_LV2")})},
        {117, texts(std::vector{house(me_.gu_id, "House/LV2")})},
        {119, texts(std::vector{piece(you_.gu_id, "StoneChair", "0,0,0")})},
        {119, texts(std::vector{piece(me_.gu_id, "Furniture/StoneChair", "0,0,0")})},
        {119, texts(std::vector{piece(me_.gu_id, "StoneChair", "1,2")})},
        {119, texts(std::vector{piece(me_.gu_id, "StoneChair", "a,b,c")})},
        {119, texts(std::vector{piece(me_.gu_id, "StoneChair", "nan,0,0")})},
        {119, texts(std::vector{piece(me_.gu_id, "StoneChair", "0x10,0,0")})},
        {119, texts(std::vector{piece(me_.gu_id, "StoneChair", "1e999,0,0")})},
        {119, {JsonWriter::write(piece(me_.gu_id, "StoneChair", "0,0,0")), "{"}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(absent(a_->request(static_cast<std::uint8_t>(c.code), c.payload))) << c.code;
    }
    EXPECT_TRUE(absent(a_->request(115, std::string("{}"))));
    // A token of B is refused on A's session.
    EXPECT_TRUE(absent(a_->request(114, tokenB_)));
    // The texts from before the refused uploads are compared whole, so a changed GUID would show
    // as well as a changed amount.
    EXPECT_EQ(arrayOf(a_->request(114, tokenA_)), items);
    EXPECT_EQ(arrayOf(a_->request(118, tokenA_)), pieces);
    EXPECT_EQ(arrayOf(a_->request(112, tokenA_)), counts);
    EXPECT_TRUE(arrayOf(b_->request(116, tokenB_)).empty());
    EXPECT_TRUE(arrayOf(b_->request(118, tokenB_)).empty());
}

// The rule is at least three finite numbers parted by commas: blanks may stand before a number but
// not after it, exponents are allowed, and a fourth value does no harm, so "1,2,3,4" passes while
// "1,2" and "1 ,2,0" fail.
TEST(VillagePositionText, ThreeDecimalNumbersWithBlanksBefore) {
    const struct {
        const char* text;
        bool ok;
    } cases[] = {
        {"-4.17000008, -2.0999999, 0", true},
        {"1.5,-2,0", true},
        {"1,2,3,4", true},
        {"1e2,0,0", true},
        {"1,2", false},
        {"", false},
        {"1,,0", false},
        {"1 ,2,0", false},
        {"inf,0,0", false},
        {"1,2,x", false},
    };
    for (const auto& c : cases) EXPECT_EQ(server::VillageDesk::position(c.text), c.ok) << c.text;
}

}  // namespace
