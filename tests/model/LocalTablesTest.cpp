#include "engine/core/DeviceClock.h"
#include "engine/Engine.h"
#include "model/AI_Mood.h"
#include "model/LocalSchema.h"
#include "model/LocalTables.h"
#include "model/Member_Farm.h"
#include "model/Member_Farm_Event.h"
#include "model/Member_Farm_Land.h"
#include "model/Member_Farm_Tool.h"
#include "model/Member_Harvest.h"
#include "model/Member_Mascot.h"
#include "model/Member_Mascot_Event.h"
#include "model/Member_Seed.h"
#include "model/Member_Skill.h"
#include "model/Member_Tool.h"
#include "model/Sys_Bug.h"
#include "model/Sys_Farm.h"
#include "model/Sys_Farm_Skin.h"
#include "model/Sys_Mascot.h"
#include "model/Sys_Out.h"
#include "model/Sys_Seed.h"
#include "model/Sys_Skill.h"
#include "model/Sys_Tool.h"
#include "model/Sys_Weather.h"
#include "model/Sys_Weather_Event.h"
#include "model/TableMapper.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr const char* kKey = "T4bles-Key";

Guid guidOf(int n) {
    char text[40];
    std::snprintf(text, sizeof text, "%08x-1a2b-4c3d-8e4f-%012x", n, n * 7 + 1);
    Guid g;
    Guid::parse(text, g);
    return g;
}

// A record whose every stored field differs from its default; dates carry a fraction of a
// second, which the table does not keep.
template <class T> T filled(int seed) {
    T record;
    int i = seed;
    for (const FieldDescriptor* f : TableMapper::columns(T::descriptor())) {
        void* v = f->assign(&record);
        ++i;
        switch (f->kind) {
            case FieldKind::Int32:
                *static_cast<std::int32_t*>(v) = 1000 * i - 3;
                break;
            case FieldKind::Bool:
                *static_cast<bool*>(v) = true;
                break;
            case FieldKind::Enum:
                f->ops->setEnum(v, 1);
                break;
            case FieldKind::Float:
                *static_cast<float*>(v) = 2.5f + static_cast<float>(i);
                break;
            case FieldKind::Double:
                *static_cast<double*>(v) = 0.25 + i;
                break;
            case FieldKind::Decimal:
                *static_cast<Decimal*>(v) = Decimal(375 + 10 * i, 1);
                break;
            case FieldKind::Text:
                *static_cast<std::string*>(v) = "努嚕's \"田\" " + std::to_string(i);
                break;
            case FieldKind::Guid:
                *static_cast<Guid*>(v) = guidOf(i);
                break;
            case FieldKind::DateTime:
                *static_cast<DateTime*>(v) =
                    DateTime(2024, 2, 29, 23, 59, 59) + std::chrono::seconds(i) + std::chrono::microseconds(250000);
                break;
            default:
                break;
        }
    }
    return record;
}

template <class T> T withoutFractions(T record) {
    for (const FieldDescriptor* f : TableMapper::columns(T::descriptor())) {
        if (f->kind == FieldKind::DateTime) {
            auto* d = static_cast<DateTime*>(f->assign(&record));
            *d = d->wholeSeconds();
        }
    }
    return record;
}

// The stored fields in which two records differ, for the failure message.
template <class T> std::string differences(const T& a, const T& b) {
    std::string out;
    for (const FieldDescriptor* f : TableMapper::columns(T::descriptor())) {
        if (TableMapper::columnValue(*f, &a) != TableMapper::columnValue(*f, &b)) out += std::string(f->name) + " ";
    }
    return out;
}

class LocalTablesBase : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(database.open(error)) << error;
        ASSERT_TRUE(LocalSchema::create(*database.GetSQLitecon(), error)) << error;
    }

    template <class T> std::vector<T> rows(const std::string& where = "") {
        std::vector<T> out;
        std::string error;
        EXPECT_TRUE(TableMapper::query(*database.GetSQLitecon(),
                                       "select * from " + std::string(T::descriptor().name()) + where, {}, out, error))
            << error;
        return out;
    }

    TempFolder folder;
    std::string path = folder.file("qelvarndata6.db");
    LocalDatabase database{path, kKey};
    LocalTables tables{database};
};

template <class T, auto W> struct Writer {
    using Record = T;
    static constexpr auto write = W;
};

template <class C> class LocalTablesWriterTest : public LocalTablesBase {};

using Writers = ::testing::Types<
    Writer<Member_Farm, &LocalTables::setSQLite_MemberFarmList>,
    Writer<Member_Farm_Tool, &LocalTables::setSQLite_MemberFarmToolList>,
    Writer<Member_Farm_Event, &LocalTables::setSQLite_MemberFarmEventList>,
    Writer<Member_Farm_Land, &LocalTables::setSQLite_MemberFarmLandList>,
    Writer<Member_Seed, &LocalTables::setSQLite_MemberSeedList>,
    Writer<Member_Tool, &LocalTables::setSQLite_MemberToolList>,
    Writer<Member_Skill, &LocalTables::setSQLite_MemberSkillList>,
    Writer<Member_Mascot, &LocalTables::setSQLite_MemberMascotList>,
    Writer<Member_Mascot_Event, &LocalTables::setSQLite_MemberMascotEventList>,
    Writer<Member_Harvest, &LocalTables::setSQLite_MemberHarvestList>,
    Writer<Sys_Farm, &LocalTables::setSQLite_SysFarmList>,
    Writer<Sys_Farm_Skin, &LocalTables::setSQLite_SysFarmSkinList>,
    Writer<Sys_Seed, &LocalTables::setSQLite_SysSeedList>, Writer<Sys_Tool, &LocalTables::setSQLite_SysToolList>,
    Writer<Sys_Skill, &LocalTables::setSQLite_SysSkillList>,
    Writer<Sys_Weather, &LocalTables::setSQLite_SysWeatherList>,
    Writer<Sys_Weather_Event, &LocalTables::setSQLite_WeatherEventList>,
    Writer<Sys_Mascot, &LocalTables::setSQLite_SysMascotList>, Writer<Sys_Bug, &LocalTables::setSQLite_SysBugList>,
    Writer<Sys_Out, &LocalTables::setSQLite_SysOutList>, Writer<AI_Mood, &LocalTables::setSQLite_AIMoodList>>;
TYPED_TEST_SUITE(LocalTablesWriterTest, Writers);

TYPED_TEST(LocalTablesWriterTest, ReplacesTheTableAndReadsBackEveryStoredField) {
    using T = typename TypeParam::Record;
    std::string error;
    const std::vector<T> first = {filled<T>(0), filled<T>(100)};
    ASSERT_TRUE((this->tables.*TypeParam::write)(first, true, error)) << error;
    const std::vector<T> second = {filled<T>(200), T(), filled<T>(300)};
    ASSERT_TRUE((this->tables.*TypeParam::write)(second, true, error)) << error;

    const std::vector<T> stored = this->template rows<T>();
    // The placeholder with the empty GUID is not stored, and the first list is gone.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_TRUE(stored[0] == withoutFractions(second[0])) << differences(stored[0], withoutFractions(second[0]));
    EXPECT_TRUE(stored[1] == withoutFractions(second[2])) << differences(stored[1], withoutFractions(second[2]));

    ASSERT_TRUE((this->tables.*TypeParam::write)({}, true, error)) << error;
    EXPECT_TRUE(this->template rows<T>().empty());
}

using LocalTablesTest = LocalTablesBase;

TEST_F(LocalTablesTest, StoredFormsAreTextsIntegersAndReals) {
    Member_Mascot mascot = filled<Member_Mascot>(0);
    mascot.mm_hp = Decimal(375, 1);
    std::string error;
    ASSERT_TRUE(tables.setSQLite_MemberMascotList({mascot}, true, error)) << error;
    auto st = database.GetSQLitecon()->prepare(
        "select typeof(gu_id), gu_id, typeof(add_time), add_time, typeof(mm_hp), mm_hp, typeof(mm_exe) from "
        "Member_Mascot",
        {}, error);
    ASSERT_TRUE(st) << error;
    ASSERT_EQ(st->step(error), SQLiteStatement::Step::Row);
    EXPECT_EQ(std::get<std::string>(st->column(0)), "text");
    EXPECT_EQ(std::get<std::string>(st->column(1)), mascot.gu_id.toString());
    EXPECT_EQ(std::get<std::string>(st->column(2)), "text");
    EXPECT_EQ(std::get<std::string>(st->column(3)).size(), 19u);
    EXPECT_EQ(std::get<std::string>(st->column(4)), "real");
    EXPECT_DOUBLE_EQ(std::get<double>(st->column(5)), 37.5);
    EXPECT_EQ(std::get<std::string>(st->column(6)), "integer");
}

TEST_F(LocalTablesTest, ACreatureWithoutAnOwnerIsNotStored) {
    Member_Mascot owned = filled<Member_Mascot>(0);
    Member_Mascot orphan = filled<Member_Mascot>(50);
    orphan.mbr_gu_id = Guid();
    std::string error;
    ASSERT_TRUE(tables.setSQLite_MemberMascotList({orphan, owned}, true, error)) << error;
    const auto stored = rows<Member_Mascot>();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].gu_id, owned.gu_id);
}

TEST_F(LocalTablesTest, AFailingInsertLeavesThePreviousRows) {
    std::string error;
    const std::vector<Sys_Seed> before = {filled<Sys_Seed>(0), filled<Sys_Seed>(10)};
    ASSERT_TRUE(tables.setSQLite_SysSeedList(before, true, error)) << error;
    ASSERT_TRUE(
        database.GetSQLitecon()->execute("CREATE TRIGGER refuse BEFORE INSERT ON Sys_Seed WHEN NEW.ss_name = 'boom' "
                                         "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                                         error))
        << error;
    Sys_Seed bad = filled<Sys_Seed>(30);
    bad.ss_name = "boom";
    EXPECT_FALSE(tables.setSQLite_SysSeedList({filled<Sys_Seed>(20), bad}, true, error));
    EXPECT_NE(error.find("Sys_Seed"), std::string::npos) << error;
    EXPECT_NE(error.find("refused"), std::string::npos) << error;
    const auto stored = rows<Sys_Seed>();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].gu_id, before[0].gu_id);
    EXPECT_EQ(stored[1].gu_id, before[1].gu_id);
}

TEST_F(LocalTablesTest, AMissingTableFailsTheWriter) {
    std::string error;
    ASSERT_TRUE(database.GetSQLitecon()->execute("DROP TABLE Sys_Bug", error));
    EXPECT_FALSE(tables.setSQLite_SysBugList({filled<Sys_Bug>(0)}, true, error));
    EXPECT_NE(error.find("Sys_Bug"), std::string::npos) << error;
}

TEST_F(LocalTablesTest, WithoutClearingTheRowsAreAdded) {
    std::string error;
    ASSERT_TRUE(tables.setSQLite_SysFarmList({filled<Sys_Farm>(0)}, true, error));
    ASSERT_TRUE(tables.setSQLite_SysFarmList({filled<Sys_Farm>(10)}, false, error));
    EXPECT_EQ(rows<Sys_Farm>().size(), 2u);
}

TEST_F(LocalTablesTest, TheFarmWriterReopensOnAReplacedFile) {
    std::string error;
    // The shared connection is open on a file without tables when a full copy replaces it.
    const std::string other = folder.file("copy.db");
    {
        LocalDatabase copy(other, kKey);
        ASSERT_TRUE(copy.open(error));
        ASSERT_TRUE(LocalSchema::create(*copy.GetSQLitecon(), error));
    }
    database.close();
    std::filesystem::remove(path);
    ASSERT_TRUE(database.open(error)) << error;
    std::filesystem::remove(path);
    std::filesystem::copy_file(other, path);
    SQLiteConnection* stale = database.GetSQLitecon();

    EXPECT_FALSE(tables.setSQLite_MemberSeedList({filled<Member_Seed>(0)}, true, error));
    EXPECT_EQ(database.GetSQLitecon(), stale);
    ASSERT_TRUE(tables.setSQLite_MemberFarmList({filled<Member_Farm>(0)}, true, error)) << error;
    // The row is in the file now at the path, so the writer went through a new connection on it
    // (a connection's address proves nothing: a new one may take the freed one's place).
    LocalDatabase onDisk(path, kKey);
    ASSERT_TRUE(onDisk.open(error)) << error;
    std::vector<Member_Farm> stored;
    ASSERT_TRUE(TableMapper::query(*onDisk.GetSQLitecon(), "select * from Member_Farm", {}, stored, error)) << error;
    EXPECT_EQ(stored.size(), 1u);
    EXPECT_EQ(rows<Member_Farm>().size(), 1u);
    ASSERT_TRUE(tables.setSQLite_MemberSeedList({filled<Member_Seed>(0)}, true, error)) << error;
}

class LocalTablesWeatherTest : public LocalTablesBase {
protected:
    void SetUp() override {
        LocalTablesBase::SetUp();
        std::vector<Sys_Weather> forecast;
        for (int day = 0; day < 7; ++day) {
            for (int period : {0, 6, 18}) {
                Sys_Weather row;
                row.gu_id = guidOf(day * 100 + period + 1);
                row.sw_area = "台北市";
                row.sw_cycle = day;
                row.sw_time = period;
                row.sw_status = day * 100 + period + 1;
                row.sw_pop = 40;
                forecast.push_back(row);
            }
        }
        std::string error;
        ASSERT_TRUE(tables.setSQLite_SysWeatherList(forecast, true, error)) << error;
    }
};

TEST_F(LocalTablesWeatherTest, PicksTheRowOfTheDayAndPeriod) {
    // 2026-12-27 is a Sunday.
    const struct {
        DateTime now;
        int status;
    } cases[] = {
        {DateTime(2026, 12, 27, 5, 59, 59), 1},   {DateTime(2026, 12, 27, 6, 0, 0), 7},
        {DateTime(2026, 12, 27, 17, 59, 59), 7},  {DateTime(2026, 12, 27, 18, 0, 0), 19},
        {DateTime(2026, 12, 27, 23, 59, 59), 19}, {DateTime(2026, 12, 26, 12, 0, 0), 607},
        {DateTime(2026, 12, 28, 0, 0, 0), 101},
    };
    for (const auto& c : cases) {
        std::int32_t status = -1;
        std::string error;
        ASSERT_TRUE(tables.getSQLite_SysWeatherList(Enum_GameArea::Taipei, c.now, status, error)) << error;
        EXPECT_EQ(status, c.status) << c.now.toString();
    }
    Sys_Weather row;
    std::string error;
    ASSERT_TRUE(tables.getSQLite_SysWeatherList(Enum_GameArea::Taipei, DateTime(2026, 12, 27, 12, 0, 0), row, error));
    EXPECT_EQ(row.sw_status, 7);
    EXPECT_EQ(row.Non_WeatherCycleTxt, std::optional<std::string>("星期日"));
    EXPECT_EQ(row.Non_WeatherTimeTxt, std::optional<std::string>("白天-(早上6點~下午6點前)"));
}

TEST_F(LocalTablesWeatherTest, ReadsTheDeviceClockWhenNoMomentIsGiven) {
    engine::EngineOptions options;
    options.deviceClock =
        std::make_unique<engine::ManualDeviceClock>(engine::DateTime::fromParts(2026, 12, 28, 19, 30));
    engine::Engine world(std::move(options));
    std::int32_t status = -1;
    std::string error;
    ASSERT_TRUE(tables.getSQLite_SysWeatherList(Enum_GameArea::Taipei, status, error)) << error;
    EXPECT_EQ(status, 119);  // Monday evening
}

TEST_F(LocalTablesWeatherTest, AnAreaWithoutForecastGivesZeroAndADefaultRow) {
    std::int32_t status = -1;
    std::string error;
    ASSERT_TRUE(
        tables.getSQLite_SysWeatherList(Enum_GameArea::Kinmen, DateTime(2026, 12, 27, 12, 0, 0), status, error));
    EXPECT_EQ(status, 0);
    Sys_Weather row;
    row.sw_status = 5;
    ASSERT_TRUE(tables.getSQLite_SysWeatherList(Enum_GameArea::Kinmen, DateTime(2026, 12, 27, 12, 0, 0), row, error));
    EXPECT_TRUE(row == Sys_Weather());
}

}  // namespace
