/*
 * Sets up a complete farm for rule tests without a server or a screen. RulesTest opens a database
 * in a temporary folder, installs a recording link in HubContext and enters a player with one
 * creature, so the rules run against the same shared lists they normally use. Tests fill the
 * catalogue, add plot and gauge objects when a rule looks for them, move the clock with advance,
 * then read the shared lists or the recorded calls. Because HubContext and the earth_sql lists are
 * global, the fixture has to detach its link when it ends.
 */
#pragma once
// A headless farm for the hub's rules: manual clocks and generator, a fresh keyed database
// holding the catalogue the test gives it, the hub's lists, and a link that records uploads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "model/LocalSchema.h"
#include "model/LocalTables.h"
#include "model/Member_Farm.h"
#include "model/Sys_Mascot.h"
#include "model/Sys_Seed.h"
#include "model/Sys_Tool.h"
#include "model/Sys_Weather_Event.h"
#include "platform/services/Services.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_creature.h"
#include "state/earth_sql_upload.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "state/ports/earth_info_conPort.h"
#include "state/ports/notian_infoPort.h"
#include "tests/support/CleanWorld.h"
#include "tests/support/FarmPlayer.h"
#include "tests/support/KeyedDatabase.h"
#include "tests/support/ManualEngine.h"
#include "tests/support/TestGuid.h"

namespace rulestest {

using testsupport::guid;

// Records every upload in order, with the size of the list sent.
struct RecordingLink : QelPhoton_ManagerPort {
    // The name is the short label given by the override, such as "FarmLand" or "DelHarvest", and
    // tests must match it exactly.
    struct Call {
        std::string name;
        std::size_t size;
    };
    std::vector<Call> calls;
    // Handed out by reference, so whatever the rules change in the member data stays visible to
    // the test.
    Member_DataInfo member;
    // The three deletion lists keep copies of the records, since the caller may clear its own list
    // afterwards. They grow over the whole test and are not reset between calls.
    std::vector<Member_Harvest> deletedFruit;
    std::vector<Member_Farm_Tool> deletedTools;
    std::vector<Member_Farm_Event> deletedRaids;

    void add(const char* name, std::size_t size) { calls.push_back({name, size}); }
    std::vector<std::string> names() const {
        std::vector<std::string> n;
        for (const Call& c : calls) n.push_back(c.name);
        return n;
    }
    int count(const std::string& name) const {
        int n = 0;
        // The comparison yields 0 or 1, so the sum is the number of matching calls, not of the
        // records sent.
        for (const Call& c : calls) n += c.name == name;
        return n;
    }
    Member_DataInfo& CurrentMemberData() override { return member; }
    // There is no list here, so the size is fixed at 1, as it is for purchases, orders and mails.
    void WriteMemberData() override { add("Data", 1); }
    void WriteMemberFarm(const std::vector<Member_Farm>& l) override { add("Farm", l.size()); }
    void WriteMemberFarmLand(const std::vector<Member_Farm_Land>& l) override { add("FarmLand", l.size()); }
    void WriteMemberFarmTool(const std::vector<Member_Farm_Tool>& l) override { add("FarmTool", l.size()); }
    void DelMemberFarmTool(const std::vector<Member_Farm_Tool>& l) override {
        add("DelFarmTool", l.size());
        deletedTools.insert(deletedTools.end(), l.begin(), l.end());
    }
    void WriteMemberFarmEvent(const std::vector<Member_Farm_Event>& l) override { add("FarmEvent", l.size()); }
    void DelMemberFarmEvent(const std::vector<Member_Farm_Event>& l) override {
        add("DelFarmEvent", l.size());
        deletedRaids.insert(deletedRaids.end(), l.begin(), l.end());
    }
    void WriteMemberSeed(const std::vector<Member_Seed>& l) override { add("Seed", l.size()); }
    void WriteMemberTool(const std::vector<Member_Tool>& l) override { add("Tool", l.size()); }
    // The port passes this list as changeable, but the recorder leaves it as it is.
    void WriteMemberMascot(std::vector<Member_Mascot>& l) override { add("Mascot", l.size()); }
    void WriteMemberFarmSkin(const std::vector<Member_Farm_Skin>& l) override { add("FarmSkin", l.size()); }
    void WriteMemberMascotSkin(const std::vector<Member_Mascot_Skin>& l) override { add("MascotSkin", l.size()); }
    void WriteMemberMascotEvent(const std::vector<Member_Mascot_Event>& l) override { add("MascotEvent", l.size()); }
    // Just the number of ids is kept; a test cannot learn from here which events were deleted.
    void DelMemberMascotEvent(const std::vector<Guid>& l) override { add("DelMascotEvent", l.size()); }
    void WriteMemberHarvest(const std::vector<Member_Harvest>& l) override { add("Harvest", l.size()); }
    void WriteMemberPurchase(const Member_Purchase& p) override {
        purchases.push_back(p);
        add("Purchase", 1);
    }
    std::vector<Member_Purchase> purchases;
    void WriteMemberGiftOrder(const Sys_Gift_Order& o) override {
        orders.push_back(o);
        add("GiftOrder", 1);
    }
    std::vector<Sys_Gift_Order> orders;
    void WriteSysMail(const Sys_Mail& m) override {
        sysMails.push_back(m);
        add("SysMail", 1);
    }
    void WriteMbrMail(const Mbr_Mail& m) override {
        mbrMails.push_back(m);
        add("MbrMail", 1);
    }
    std::vector<Sys_Mail> sysMails;
    std::vector<Mbr_Mail> mbrMails;
    void DelMemberHarvest(const std::vector<Member_Harvest>& l) override {
        add("DelHarvest", l.size());
        deletedFruit.insert(deletedFruit.end(), l.begin(), l.end());
    }
};

// The farm gauge: shows the current farm's stored values, clamped.
struct Gauge : engine::Component, earth_info_conPort {
    int refreshes = 0;
    // Without a current farm the gauge reads 0. Stored water of 250 shows as 200 here, while
    // water_value returns the stored number without limits.
    float real_water() const override { return clamp(farm() ? farm()->mf_water : 0, 200); }
    float real_muck() const override { return clamp(farm() ? farm()->mf_muck : 0, 100); }
    float water_value() const override { return farm() ? static_cast<float>(farm()->mf_water) : 0; }
    float reduce_water() const override { return 0; }
    // Counts refresh requests, so a test can tell that a rule asked the gauge to redraw.
    void update_info() override { ++refreshes; }
    // Looked up on each call, so the gauge follows a change of the current farm.
    static Member_Farm* farm() { return HubContext::currentFarm(); }
    static float clamp(double v, double hi) { return static_cast<float>(v < 0 ? 0 : v > hi ? hi : v); }
};

// Stands in for a plot object: it holds the fields the rules read and write and counts the
// requests to reload the end time. The growth stage is fixed at 0.
struct Plot : engine::Component, notian_infoPort {
    PlotFields fields;
    int endReloads = 0;
    PlotFields& plot() override { return fields; }
    void update_end_time() override { ++endReloads; }
    std::int32_t growth_stage() const override { return 0; }
};

using testsupport::kFarm;
using testsupport::kMember;

class RulesTest : public testsupport::CleanWorld {
protected:
    RulesTest() {
        // A fresh folder even where a crashed run left one behind under a process id now reused.
        std::string pattern = (std::filesystem::temp_directory_path() / "nurufarm-rules-XXXXXX").string();
        // mkdtemp replaces the six X characters inside the buffer and creates the folder, so it
        // needs writable text. It returns null on failure, which leaves the folder path empty for
        // the check below.
        if (const char* made = ::mkdtemp(pattern.data())) folder = made;
        EXPECT_FALSE(folder.empty()) << "no temporary folder";
        // The database and the link must be in place before the player enters at the end of the
        // constructor, so that entering already works against them.
        testsupport::installKeyedDatabase(folder / "data");
        HubContext::setLink(&link);
        Member_Mascot m;
        m.add_time = DateTime(2024, 1, 1);
        m.mm_update = now();
        Decimal::parse("80", m.mm_str);
        Decimal::parse("100", m.mm_hp);
        Decimal::parse("50", m.mm_intimate);
        m.mm_vit = 40;
        m.mm_capacity = 20;
        testsupport::FarmPlayer().creature(m).enter();
    }
    ~RulesTest() override {
        // The link is a member and is destroyed right after this body, so HubContext must let go
        // of it first or it would keep a dangling pointer.
        HubContext::setLink(nullptr);
        std::error_code ignored;
        // The overload with an error code reports failure instead of throwing; an exception
        // leaving a destructor would end the whole test run.
        std::filesystem::remove_all(folder, ignored);
    }

    // Static because the engine member is initialised with it before the constructor body runs.
    // The fixed start date keeps dates worked out from now() the same on every run.
    static engine::EngineOptions options() {
        return testsupport::manualOptions(42, engine::DateTime::fromParts(2024, 5, 1, 8, 0, 0));
    }

    DateTime now() const { return HubContext::now(); }
    // Moves the device clock on.
    void advance(double seconds) { engine.manualDeviceClock()->advance(seconds); }

    // Writes all four lists, so an argument left out stores an empty one: catalogue({}, {}, {},
    // rain) passes no seeds, tools or creature kinds. It needs the database opened by the
    // constructor.
    void catalogue(const std::vector<Sys_Seed>& seeds, const std::vector<Sys_Tool>& tools = {},
                   const std::vector<Sys_Mascot>& kinds = {}, const std::vector<Sys_Weather_Event>& rain = {}) {
        LocalTables tables(earth_sql::database());
        std::string error;
        EXPECT_TRUE(tables.setSQLite_SysSeedList(seeds, true, error)) << error;
        EXPECT_TRUE(tables.setSQLite_SysToolList(tools, true, error)) << error;
        EXPECT_TRUE(tables.setSQLite_SysMascotList(kinds, true, error)) << error;
        EXPECT_TRUE(tables.setSQLite_WeatherEventList(rain, true, error)) << error;
        // The four st_ lists are parallel: one index means the same tool in each. They are cleared
        // together, because a second call would otherwise append and leave the earlier tools in
        // front.
        earth_sql::st_gu.clear();
        earth_sql::st_code.clear();
        earth_sql::st_name.clear();
        earth_sql::st_target.clear();
        for (const Sys_Tool& t : tools) {
            earth_sql::st_gu.push_back(t.gu_id.toString());
            earth_sql::st_code.push_back(t.st_code);
            earth_sql::st_name.push_back(t.st_name);
            earth_sql::st_target.push_back(std::to_string(t.st_target));
        }
    }

    // Plot objects "earth_1" … "earth_n" and the gauge.
    std::vector<Plot*> farmScene(int plots) {
        std::vector<Plot*> made;
        for (int i = 1; i <= plots; ++i) {
            // The number in the object name and the plot's own number both start at 1, while the
            // returned vector starts at 0, so made[0] is "earth_1". The pointers are for use
            // during the test and are not deleted here.
            Plot* p = engine::GameObject::create("earth_" + std::to_string(i))->addComponent<Plot>();
            p->fields.number = i;
            made.push_back(p);
        }
        gauge = engine::GameObject::create("earth_info")->addComponent<Gauge>();
        return made;
    }

    // This and farm() refer to the first list entry, so the list must not be empty. Adding to the
    // list may move its entries, so fetch the reference again afterwards.
    Member_Mascot& creature() { return earth_sql::pubMemberMascot.front(); }
    Member_Farm& farm() { return earth_sql::pubMemberFarm.front(); }

    std::filesystem::path folder;
    // Members are built in this order and destroyed in reverse, so the engine is ready before the
    // constructor body asks for now() and outlives the link.
    engine::Engine engine{options()};
    RecordingLink link;
    // Stays null until farmScene has been called.
    Gauge* gauge = nullptr;
};

// The last argument goes into ss_bug_count and is 0 by default. The harvest and wither lengths are
// fixed at 60, so a test that needs others must set them on the returned row.
inline Sys_Seed seedRow(const char* id, const char* code, const char* name, int grow = 60, int chance = 0) {
    Sys_Seed s;
    s.gu_id = guid(id);
    s.ss_code = code;
    s.ss_name = name;
    s.ss_grow_length = grow;
    s.ss_harvest_length = 60;
    s.ss_wither_length = 60;
    s.ss_harvest_count = 12;
    s.ss_bug_count = chance;
    s.ss_price = 10;
    s.price_unit = 2;
    return s;
}

// st_target keeps its default, and catalogue() copies it as text into the parallel list. The price
// unit is 1 here but 2 for seeds, so the two rows do not share a price unit.
inline Sys_Tool toolRow(const char* id, const char* code, const char* name, int value = 0) {
    Sys_Tool t;
    t.gu_id = guid(id);
    t.st_code = code;
    t.st_name = name;
    t.st_value = value;
    t.st_price = 5;
    t.price_unit = 1;
    return t;
}

}  // namespace rulestest
