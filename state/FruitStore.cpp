/*
 * Keeps fruit rows by code, with mh_dead separating living rows from spoiled ones. Storing adds to
 * a living row, spoil turns living rows dead, and revive brings dead ones back. Both spoil and
 * revive rebuild the caller's list and return the rows taken out of it. Storing does not check the
 * capacity, so a caller that wants the limit kept asks hasSpace first.
 */
#include "state/FruitStore.h"

#include "model/Member_Harvest.h"
#include "state/NewGuid.h"

void FruitStore::store(std::vector<Member_Harvest>& rows, std::string_view seedCode, std::int32_t count,
                       const Guid& owner, const DateTime& now) {
    storeFruit(rows, Member_Harvest::FruitCodeOf(seedCode), count, owner, now);
}

void FruitStore::storeFruit(std::vector<Member_Harvest>& rows, std::string_view fruitCode, std::int32_t count,
                            const Guid& owner, const DateTime& now) {
    for (Member_Harvest& row : rows) {
        if (row.mh_dead == 0 && row.mh_code == fruitCode) {
            row.mh_count += count;
            return;
        }
    }
    Member_Harvest row;
    row.gu_id = NewGuid::make();
    row.mbr_gu_id = owner;
    row.mh_code = std::string(fruitCode);
    row.add_time = now;
    row.mh_count = count;
    rows.push_back(std::move(row));
}

bool FruitStore::hasSpace(const std::vector<Member_Harvest>& rows, std::int32_t capacity) {
    std::int64_t living = 0;
    for (const Member_Harvest& row : rows) {
        if (row.mh_dead == 0) living += row.mh_count;
    }
    return living < capacity;
}

std::vector<Member_Harvest> FruitStore::spoil(std::vector<Member_Harvest>& rows) {
    std::vector<Member_Harvest> removed, kept;
    for (Member_Harvest& row : rows) {
        // A row spoiled by one call is taken out by the next unless revived in between.
        if (row.mh_dead != 0) {
            removed.push_back(std::move(row));
        } else {
            row.mh_dead = 1;
            kept.push_back(std::move(row));
        }
    }
    rows = std::move(kept);
    return removed;
}

std::vector<Member_Harvest> FruitStore::revive(std::vector<Member_Harvest>& rows) {
    std::vector<Member_Harvest> dead, living;
    for (Member_Harvest& row : rows) (row.mh_dead == 1 ? dead : living).push_back(std::move(row));
    // Copied before merging, since the loops below erase from dead and change its rows; the copies
    // keep the old GUIDs.
    std::vector<Member_Harvest> removed = dead;
    for (Member_Harvest& row : living) {
        for (auto it = dead.begin(); it != dead.end(); ++it) {
            if (it->mh_code == row.mh_code) {
                row.mh_count += it->mh_count;
                dead.erase(it);
                // The erase has invalidated the iterator, so the loop must stop here.
                break;
            }
        }
    }
    for (Member_Harvest& row : dead) {
        row.mh_dead = 0;
        // A new GUID keeps the revived row apart from its returned copy, which still carries the
        // old one.
        row.gu_id = NewGuid::make();
        living.push_back(std::move(row));
    }
    rows = std::move(living);
    return removed;
}
