#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/CatalogueQuery.h"
#include "model/Member_Farm.h"
#include "model/Member_Farm_Skin.h"
#include "model/Member_Farm_Tool.h"
#include "model/Member_HouseSkin.h"
#include "model/Member_Seed.h"
#include "model/Member_Skill.h"
#include "model/Member_Tool.h"
#include "model/QelShare.h"
#include "model/Sys_Farm_Skin.h"
#include "model/Sys_Seed.h"
#include "model/Sys_Skill.h"
#include "model/Sys_Tool.h"
#include "model/Sys_Weather.h"

namespace {

using Texts = std::vector<std::string>;

const char* const GuidA = "aaaaaaaa-0000-0000-0000-000000000001";
const char* const GuidB = "bbbbbbbb-0000-0000-0000-000000000002";

Guid guid(const char* text) {
    Guid g;
    Guid::parse(text, g);
    return g;
}

// A catalogue in memory: rows by GUID, possibly several for one GUID.
class FakeCatalogue : public CatalogueQuery {
public:
    bool sysSeedsById(const Guid& id, std::vector<Sys_Seed>& rows) override { return lookup(seeds, id, rows); }
    bool sysToolsById(const Guid& id, std::vector<Sys_Tool>& rows) override { return lookup(tools, id, rows); }
    bool sysSkillsById(const Guid& id, std::vector<Sys_Skill>& rows) override { return lookup(skills, id, rows); }
    bool sysFarmSkinsById(const Guid& id, std::vector<Sys_Farm_Skin>& rows) override {
        return lookup(farmSkins, id, rows);
    }

    std::vector<Sys_Seed> seeds;
    std::vector<Sys_Tool> tools;
    std::vector<Sys_Skill> skills;
    std::vector<Sys_Farm_Skin> farmSkins;
    bool failing = false;
    int queries = 0;

private:
    template <class Row> bool lookup(const std::vector<Row>& table, const Guid& id, std::vector<Row>& rows) {
        ++queries;
        if (failing) return false;
        for (const Row& r : table)
            if (r.gu_id == id) rows.push_back(r);
        return true;
    }
};

TEST(ReplyListConversion, EmptyReplyGivesOneDefaultRecord) {
    QelShare share;
    std::vector<Member_Farm> farms(2);
    EXPECT_TRUE(share.setObjectDataToMemberFarm(farms, {}));
    ASSERT_EQ(farms.size(), 1u);
    EXPECT_EQ(farms[0], Member_Farm());

    GuidListMap<Member_Farm_Tool> tools;
    EXPECT_TRUE(share.setObjectDataToMemberFarmTool(tools, {}));
    ASSERT_EQ(tools.size(), 1u);
    ASSERT_TRUE(tools.find(Guid()));
    EXPECT_EQ(tools.find(Guid())->size(), 1u);

    std::vector<Member_HouseSkin> houses(1);
    EXPECT_TRUE(share.setObjectDataTo(houses, {}));
    EXPECT_TRUE(houses.empty());
}

TEST(ReplyListConversion, FirstBadElementPoisonsTheRest) {
    QelShare share;
    struct Case {
        const char* name;
        std::vector<std::string> data;
        std::size_t kept;
    };
    const Case cases[] = {
        {"BadFirst", {R"({"mf_area":"x","colour":1})", R"({"mf_area":"y"})"}, 0},
        {"GoodBadGood", {R"({"mf_area":"a"})", R"({"mf_area":5})", R"({"mf_area":"c"})"}, 1},
        {"Malformed", {R"({"mf_area":"a"})", R"({"mf_area":)"}, 1},
        {"NullText", {R"({"mf_area":"a"})", "null"}, 1},
    };
    for (const Case& c : cases) {
        std::vector<Member_Farm> farms;
        EXPECT_FALSE(share.setObjectDataToMemberFarm(farms, c.data)) << c.name;
        ASSERT_EQ(farms.size(), 1u) << c.name;
        EXPECT_EQ(farms[0].mf_area, c.kept ? "a" : "") << c.name;
    }
    std::vector<Member_Farm> farms;
    EXPECT_TRUE(share.setObjectDataToMemberFarm(farms, std::vector<std::string>{R"({"mf_area":null})", "{}"}));
    EXPECT_EQ(farms.size(), 2u);
}

TEST(ReplyListConversion, FarmChildrenAreGroupedInOrderOfFirstOccurrence) {
    QelShare share;
    std::vector<std::string> data = {
        std::string(R"({"mf_gu_id":")") + GuidA + R"(","mft_water":1})",
        std::string(R"({"mf_gu_id":")") + GuidB + R"(","mft_water":2})",
        std::string(R"({"mf_gu_id":")") + GuidA + R"(","mft_water":3})",
    };
    GuidListMap<Member_Farm_Tool> map;
    ASSERT_TRUE(share.setObjectDataToMemberFarmTool(map, data));
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.begin()->first, guid(GuidA));
    EXPECT_EQ(std::next(map.begin())->first, guid(GuidB));
    const auto& a = *map.find(guid(GuidA));
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].mft_water, Decimal::fromInt(1));
    EXPECT_EQ(a[1].mft_water, Decimal::fromInt(3));
}

TEST(ReplyListConversion, StockRecordsLookUpTheirCatalogueRow) {
    FakeCatalogue catalogue;
    Sys_Seed orange;
    orange.gu_id = guid(GuidA);
    orange.ss_name = "柳丁";
    orange.price_unit = 2;
    catalogue.seeds = {orange};
    Sys_Tool tool;
    tool.gu_id = guid(GuidB);
    tool.st_code = "prop_1";
    catalogue.tools = {tool, tool};  // two rows for one GUID: no row is chosen

    QelShare share;
    std::vector<Member_Seed> seeds;
    std::vector<std::string> data = {std::string(R"({"ss_gu_id":")") + GuidA + R"(","ms_count":"7"})",
                                     std::string(R"({"ss_gu_id":")") + GuidB + R"("})"};
    ASSERT_TRUE(share.setObjectDataToMemberSeed(seeds, data, catalogue));
    ASSERT_EQ(seeds.size(), 2u);
    EXPECT_EQ(seeds[0].Non_SysSeed->ss_name, "柳丁");
    EXPECT_EQ(seeds[0].Non_SysSeed->ToEnum_PriceUnit, Enum_PriceUnit::Farm);
    EXPECT_EQ(*seeds[1].Non_SysSeed, Sys_Seed());

    std::vector<Member_Tool> tools;
    ASSERT_TRUE(
        share.setObjectDataToMemberTool(tools, Texts{std::string(R"({"st_gu_id":")") + GuidB + R"("})"}, catalogue));
    EXPECT_EQ(tools[0].Non_SysTool->st_code, "");

    std::vector<Member_Skill> skills;
    EXPECT_TRUE(share.setObjectDataToMemberSkill(skills, {}, catalogue));
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0].Non_SysSkill, Sys_Skill());

    catalogue.failing = true;
    std::vector<Member_Farm_Skin> farmSkins;
    EXPECT_FALSE(share.setObjectDataToMemberFarmSkin(farmSkins, Texts{"{}"}, catalogue));
    ASSERT_EQ(farmSkins.size(), 1u);
}

TEST(ReplyListConversion, CatalogueRowsGetTheirDerivedFields) {
    QelShare share;
    std::vector<Sys_Tool> tools;
    ASSERT_TRUE(
        share.setObjectDataToSysTool(tools, Texts{R"({"st_unit":2,"st_save_location":1,"ToEnum_ToolUnit":3})"}));
    EXPECT_EQ(tools[0].ToEnum_ToolUnit, Enum_ToolUnit::Hour);
    EXPECT_TRUE(tools[0].IsSaveToMember);

    std::vector<Sys_Weather> weather;
    ASSERT_TRUE(share.setObjectDataToSysWeather(weather, {}));
    ASSERT_EQ(weather.size(), 1u);
    EXPECT_EQ(weather[0].ToEnum_SwStatus, Enum_GameWeather::None);
    EXPECT_TRUE(weather[0].Non_WeatherCycleList->empty());
    EXPECT_EQ(weather[0].Txt_SwStatus, "");
    ASSERT_TRUE(share.setObjectDataToSysWeather(weather, Texts{R"({"sw_status":8,"sw_cycle":1})"}));
    EXPECT_EQ(weather[0].Txt_SwStatus, "多雲陣雨");
    EXPECT_EQ(weather[0].Non_WeatherCycleTxt, "星期一");
}

}  // namespace
