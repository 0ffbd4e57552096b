#pragma once
// The logged-in player on the hub's open farm of "tpe_1", as the farm, soil, rules and scene
// worlds and the benchmarks set it up: the hub's member, farm and map codes, the unlocked farm
// record and the creature record in the hub's lists, and the link's member record. A world
// names only how it differs from the defaults.
#include <optional>
#include <string>
#include <utility>

#include "model/Member_DataInfo.h"
#include "model/Member_Farm.h"
#include "model/Member_Mascot.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "tests/support/TestGuid.h"

namespace testsupport {

inline const char* const kMember = "11111111-0000-0000-0000-000000000001";
inline const char* const kFarm = "aaaaaaaa-0000-0000-0000-000000000001";

class FarmPlayer {
public:
    // The farm's water and fertiliser (100 and 100).
    FarmPlayer& soil(double water, double muck) {
        water_ = water;
        muck_ = muck;
        return *this;
    }
    // The farm was last charged now; otherwise never, and the soil starts charging at its first refresh.
    FarmPlayer& chargedNow() {
        chargedNow_ = true;
        return *this;
    }
    // Played as a player the hub was not told of (the scene worlds): no member code in the hub,
    // the link's member record untouched, no member on the farm and creature records.
    FarmPlayer& unknown() {
        known_ = false;
        return *this;
    }
    // The world has a creature: this record, with the player as its member.
    FarmPlayer& creature(Member_Mascot record) {
        creature_ = std::move(record);
        return *this;
    }

    Member_Farm farmRecord() const {
        Member_Farm farm;
        farm.gu_id = guid(kFarm);
        if (known_) farm.mbr_gu_id = guid(kMember);
        farm.mf_map_code = "tpe_1";
        farm.mf_unlock = 1;
        farm.mf_water = water_;
        farm.mf_muck = muck_;
        if (chargedNow_) farm.mf_update_time = HubContext::now();
        return farm;
    }
    Member_Mascot creatureRecord() const {
        Member_Mascot c = creature_.value_or(Member_Mascot());
        if (known_) c.mbr_gu_id = guid(kMember);
        return c;
    }
    // Opens the farm in the hub; a known player's id and finished tutorial go into the member
    // record of the link the world registered.
    void enter() const {
        if (known_) {
            earth_sql::mbr_gu_id = kMember;
            Member_DataInfo& member = HubContext::member();
            member.gu_id = guid(kMember);
            member.mbr_new_player = 1;
        }
        earth_sql::mf_gu_id = kFarm;
        earth_sql::nowMapCode = "tpe_1";
        earth_sql::n_map_code = "tpe";
        earth_sql::pubMemberFarm = {farmRecord()};
        if (creature_) earth_sql::pubMemberMascot = {creatureRecord()};
    }

private:
    double water_ = 100;
    double muck_ = 100;
    bool chargedNow_ = false;
    bool known_ = true;
    std::optional<Member_Mascot> creature_;
};

}  // namespace testsupport
