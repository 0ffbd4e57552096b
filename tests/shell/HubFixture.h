/*
 * Prepares everything a farm scene reads before the scene itself is loaded, so a test only has to
 * call storeCreature() if it needs a creature and then loadScene(). The constructor installs the
 * ports, opens the database, creates the tables, fills the catalogue, makes the server link and
 * saves the login record, in that order. The recording types keep counts and arguments that a test
 * reads after stepping the engine.
 */
#pragma once
// A farm scene with its hub: the shell's world with a fresh keyed database holding the
// tables and a small catalogue, the server link kept across scene loads with a logged-in
// member, and recording stand-ins for the components the hub calls that come later.
#include <memory>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/core/Component.h"
#include "model/Decimal.h"
#include "model/Es2_savelist.h"
#include "model/LocalSchema.h"
#include "model/LocalTables.h"
#include "model/Member_Mascot.h"
#include "model/Sys_Farm.h"
#include "model/Sys_Mascot.h"
#include "model/TableMapper.h"
#include "model/user_temp_Info.h"
#include "net/QelPhoton_Manager.h"
#include "shell/battle_goble_value.h"
#include "shell/ports/InviteCodeCheckPort.h"
#include "shell/ports/PlayerExePort.h"
#include "shell/ports/TeachProPort.h"
#include "shell/ports/UpstarExeJudgePort.h"
#include "shell/print_Etc.h"
#include "state/earth_sql_upload.h"
#include "state/ports/earth_info_conPort.h"
#include "tests/support/TestGuid.h"

namespace shelltest {

using testsupport::guid;

// Used for the logged-in member and as the owner of the stored creature, which is what ties the
// two together.
inline const char* const kMember = "11111111-0000-0000-0000-000000000001";

// One object plays all four ports and records what it is asked instead of acting, so a test can
// check which calls the hub made and with which values.
struct Neighbours : TeachProPort, InviteCodeCheckPort, PlayerExePort, UpstarExeJudgePort {
    int lessons = 0;
    bool offerPrompt = false;
    int offers = 0;
    std::int32_t level = 1;
    std::vector<std::int32_t> watchers;
    std::vector<std::pair<std::int32_t, std::string>> messages;
    void TeachPro(std::int32_t step, const std::string& text) override {
        ++lessons;
        messages.emplace_back(step, text);
    }
    // Counts the call, then answers with offerPrompt. The callback passed in is dropped and never
    // run, so nothing that should follow the prompt happens by itself.
    bool offer(std::function<void()>) override { return ++offers, offerPrompt; }
    std::int32_t Player_Exe() override { return level; }
    // Keeps only the level; the object handed over is ignored.
    void arm(engine::GameObject&, std::int32_t nextLv) override { watchers.push_back(nextLv); }
};

// The soil gauge on "earth_info", counting its refreshes.
struct Gauge : engine::Component, earth_info_conPort {
    // The readings below are constants, so this counter is the only thing that changes in the
    // gauge.
    int refreshes = 0;
    float real_water() const override { return 80; }
    float real_muck() const override { return 80; }
    float water_value() const override { return 80; }
    float reduce_water() const override { return 0; }
    void update_info() override { ++refreshes; }
};

class HubFixture : public ShellFixture {
protected:
    HubFixture() {
        // The four slots take the same object, each as a different port. The pointers refer to a
        // member of this fixture, so they are good only while the fixture lives.
        print_Etc::neighbours = {&stand_ins, &stand_ins, &stand_ins, &stand_ins};
        std::string error;
        // The database has to be open before its connection can take the schema, and the tables
        // must exist before the catalogue is written below.
        LocalDatabase& db = earth_sql::database();
        EXPECT_TRUE(db.open(error)) << error;
        EXPECT_TRUE(LocalSchema::create(*db.GetSQLitecon(), error)) << error;
        Sys_Mascot calm;
        calm.gu_id = guid("22222222-0000-0000-0000-000000000001");
        calm.sm_code = "mascot_calm";
        calm.sm_capacity = 20;
        calm.sm_mp = 3;
        calm.sm_vit = 40;
        Decimal::parse("55", calm.sm_str);
        // Copied from the first kind, so the two differ only in id, code and strength (55 against
        // 65).
        Sys_Mascot lively = calm;
        lively.gu_id = guid("22222222-0000-0000-0000-000000000002");
        lively.sm_code = "mascot_lively";
        Decimal::parse("65", lively.sm_str);
        kinds = {calm, lively};
        std::vector<Sys_Farm> farms;
        struct Map {
            const char* code;
            const char* area;
            const char* name;
        };
        int serial = 0;
        for (const Map& map : {Map{"tpe_1", "台北市", "大安"}, Map{"tph_1", "新北市", "板橋"}}) {
            Sys_Farm f;
            // The counter is raised before use, so the ids end in 1 and 2.
            f.gu_id = guid("33333333-0000-0000-0000-00000000000" + std::to_string(++serial));
            f.sf_map_code = map.code;
            f.sf_area = map.area;
            f.sf_map_name = map.name;
            f.sf_water = 70;
            f.sf_muck = 60;
            farms.push_back(f);
        }
        LocalTables tables(db);
        EXPECT_TRUE(tables.setSQLite_SysMascotList(kinds, true, error)) << error;
        EXPECT_TRUE(tables.setSQLite_SysFarmList(farms, true, error)) << error;

        // Made before a scene is loaded, so the hub finds a link whose member is already filled
        // in.
        link = engine::GameObject::create("PhotonManager")->addComponent<QelPhoton_Manager>();
        Member_DataInfo& m = link->CurrentMemberData;
        m.gu_id = guid(kMember);
        m.mbr_id = "NF000001";
        m.mbr_alias = "小農";
        m.mbr_sys_img = "A3";
        m.mbr_new_player = 1;
        saveAppRecord(1, "token-gu");
    }
    // A void method of its own because ASSERT_TRUE returns from the function it stands in, which
    // GoogleTest does not allow inside a constructor.
    void saveAppRecord(std::int32_t loginState, const std::string& token) {
        Es2_savelist record;
        record.CurrentLoginState = loginState;
        record.QELtoken = token;
        ASSERT_TRUE(record.save(platform::Services::current().saveStore));
    }
    // A downloaded creature of the first kind: in the hub's list and in the local table.
    Member_Mascot storeCreature(const std::string& intimacy = "30") {
        // Strength and intimacy go through Decimal::parse, so a test passes intimacy as text. The
        // list is replaced and not extended: a second call still leaves exactly one creature in
        // it.
        Member_Mascot c;
        c.gu_id = guid("44444444-0000-0000-0000-000000000001");
        c.mbr_gu_id = guid(kMember);
        c.mm_code = kinds.front().sm_code;
        Decimal::parse("90", c.mm_hp);
        Decimal::parse("70", c.mm_str);
        Decimal::parse(intimacy, c.mm_intimate);
        std::string error;
        EXPECT_TRUE(LocalTables(earth_sql::database()).setSQLite_MemberMascotList({c}, true, error)) << error;
        earth_sql::pubMemberMascot = {c};
        return c;
    }
    // Reads the table and not the hub's list, so a test can tell what was really saved. With no
    // row it returns a default creature, which then fails the caller's comparison instead of
    // reading past an empty list.
    Member_Mascot storedCreature() {
        std::vector<Member_Mascot> rows;
        std::string error;
        EXPECT_TRUE(
            TableMapper::query(*earth_sql::database().GetSQLitecon(), "select * from Member_Mascot", {}, rows, error))
            << error;
        return rows.empty() ? Member_Mascot() : rows.front();
    }
    // Null when no "Game_manager" is loaded or when it has no print_Etc.
    print_Etc* hub() {
        engine::GameObject* g = engine::GameObject::find("Game_manager");
        return g ? g->getComponent<print_Etc>() : nullptr;
    }
    // Turns seconds into frames at 60 a second. Adding 0.5 before the cast rounds to the nearest
    // frame, so 1.99 s (119.4) gives 119, and a product just below a whole number does not lose a
    // frame.
    void stepSeconds(double seconds) { eng.step(static_cast<int>(seconds * 60 + 0.5)); }

    Neighbours stand_ins;
    std::vector<Sys_Mascot> kinds;
    QelPhoton_Manager* link = nullptr;
};

}  // namespace shelltest
