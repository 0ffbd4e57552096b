// The hub's rules reach the server link once the hub has taken it over, and stop at log-out.
#include "model/Member_DataInfo.h"
#include "state/HubContext.h"
#include "state/earth_sql_shop.h"
#include "state/link/earth_sql_link.h"
#include "tests/net/LinkFixture.h"

using namespace linktest;

namespace {

class RulesLink : public LinkTest {};

TEST_F(RulesLink, RulesUseTheLinksMemberRecordWhileTheHubHoldsTheLink) {
    earth_sql_link::photonLink();
    EXPECT_EQ(&HubContext::member(), &link->CurrentMemberData);
    earth_sql_shop::updata_coin(25, 1);
    EXPECT_EQ(link->CurrentMemberData.mbr_gold_coin, 25);
    earth_sql_link::LogOutWithPhoton();
    EXPECT_NE(&HubContext::member(), &link->CurrentMemberData);
    earth_sql_shop::updata_coin(99, 1);
    EXPECT_EQ(link->CurrentMemberData.mbr_gold_coin, 25);
}

}  // namespace
