/*
 * Checks a member's uploaded village records and writes them to the store. Each write method
 * parses its texts with readAll(), validates the records, and returns an empty string on success
 * or the reason for refusal; reasons that start with "store: " come from the store itself.
 * Validation is finished before the first write, so a refused upload changes nothing. The play
 * counter and the materials are kept as one record each through keepOnly(), house skins are only
 * ever added, and furniture is replaced as a whole set. writeItem() relies on the houses
 * writeHouseSkins() has stored.
 */
#include "server/VillageDesk.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <set>

#include "model/Member_HouseSkin.h"
#include "model/Member_House_Item.h"
#include "model/Member_Item.h"
#include "model/Member_Play_Count.h"
#include "platform/SecureRandom.h"
#include "server/RecordTexts.h"

namespace server {
namespace {

constexpr const char* kStarterHouse = "House_LV1";

Guid newGuid() {
    Guid g;
    Guid::parse(platform::SecureRandom::guid(), g);
    return g;
}

// Every text read as a record of the member; the reason when one is not.
template <class T> std::string readAll(const Guid& member, const std::vector<std::string>& texts, std::vector<T>& out) {
    for (const std::string& text : texts) {
        T record;
        // The first bad text ends the reading, so `out` may already hold the records before it;
        // the callers return the reason without using them.
        if (!readStrict(text, record)) return "a record that does not read";
        if (record.mbr_gu_id != member) return "a record of another member";
        out.push_back(std::move(record));
    }
    return {};
}

}  // namespace

bool VillageDesk::plainCode(const std::string& code) {
    if (code.empty()) return false;
    // Taken as unsigned char because isalnum is undefined for negative values. House_LV1 passes,
    // House-LV1 fails on the hyphen.
    for (unsigned char c : code)
        if (!(std::isalnum(c) || c == '_')) return false;
    return true;
}

bool VillageDesk::position(const std::string& text) {
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t end = text.find(',', start);
        if (end == std::string::npos && i < 2) return false;
        const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::size_t b = 0;
        while (b < part.size() && part[b] == ' ') ++b;
        // A field of nothing but spaces is refused. Only spaces are skipped above, so a leading
        // tab, which strtod would pass over by itself, fails the character check further down.
        if (b == part.size()) return false;
        const char* first = part.c_str() + b;
        char* stop = nullptr;
        // strtod sets errno on a range error but does not clear it on success, so an old ERANGE
        // would refuse a good number.
        errno = 0;
        const double value = std::strtod(first, &stop);
        // The number must fill the rest of the field: 12abc stops at the a, and a trailing space
        // is refused as well. 1e999 fails as out of range.
        if (stop == first || *stop != '\0' || errno == ERANGE || !std::isfinite(value)) return false;
        // Decimal numbers only: no hexadecimal, infinities or not-a-numbers.
        for (const char* c = first; c != stop; ++c)
            if (!(std::isdigit(static_cast<unsigned char>(*c)) || *c == '.' || *c == '-' || *c == '+' || *c == 'e' ||
                  *c == 'E'))
                return false;
        start = end + 1;
    }
    return true;
}

// Leaves the member with a single record of this type. The first stored GUID wins over the
// uploaded one, so with A and B stored and C uploaded, the record is saved as A and B is erased.
// With nothing stored, the uploaded GUID is used, or a new one if it is empty.
template <class T> std::string VillageDesk::keepOnly(const Guid& member, T record) {
    std::string error;
    const std::vector<T> stored = store_.ofOwner<T>(member.toString(), error);
    if (!error.empty()) return "store: " + error;
    record.gu_id = stored.empty() ? (record.gu_id.isEmpty() ? newGuid() : record.gu_id) : stored.front().gu_id;
    std::vector<Guid> others;
    for (const T& s : stored)
        if (s.gu_id != record.gu_id) others.push_back(s.gu_id);
    const bool ok = store_.atomically(
        [&](std::string& err) {
            return (others.empty() || store_.erase<T>(member.toString(), others, err)) &&
                   store_.save(member.toString(), std::vector<T>{record}, err);
        },
        error);
    return ok ? std::string() : "store: " + error;
}

std::string VillageDesk::writePlayCount(const Guid& member, const std::vector<std::string>& texts) {
    std::vector<Member_Play_Count> records;
    if (std::string why = readAll(member, texts, records); !why.empty()) return why;
    if (records.size() != 1) return "not one play counter";
    if (records.front().mpc_count < 0) return "a play count below zero";
    return keepOnly(member, records.front());
}

std::string VillageDesk::writeItem(const Guid& member, const std::vector<std::string>& texts) {
    std::vector<Member_Item> records;
    if (std::string why = readAll(member, texts, records); !why.empty()) return why;
    if (records.size() != 1) return "not one materials record";
    const Member_Item& item = records.front();
    if (item.mi_grass < 0 || item.mi_wood < 0 || item.mi_iron < 0 || item.mi_copper < 0 || item.mi_rock < 0)
        return "a material count below zero";
    if (!plainCode(item.mi_house)) return "a house code that is no plain code";
    // The starter house needs no record of purchase; any other must already be among the stored
    // house skins, so a new house has to be stored before it is chosen here.
    if (item.mi_house != kStarterHouse) {
        std::string error;
        bool owned = false;
        for (const Member_HouseSkin& house : store_.ofOwner<Member_HouseSkin>(member.toString(), error))
            owned = owned || house.mh_skin == item.mi_house;
        if (!error.empty()) return "store: " + error;
        if (!owned) return "a house the member has not bought";
    }
    return keepOnly(member, item);
}

std::string VillageDesk::writeHouseSkins(const Guid& member, const std::vector<std::string>& texts) {
    std::vector<Member_HouseSkin> records;
    if (std::string why = readAll(member, texts, records); !why.empty()) return why;
    std::string error;
    std::set<std::string> owned;
    for (const Member_HouseSkin& house : store_.ofOwner<Member_HouseSkin>(member.toString(), error))
        owned.insert(house.mh_skin);
    if (!error.empty()) return "store: " + error;
    std::vector<Member_HouseSkin> added;
    for (Member_HouseSkin& house : records) {
        if (!plainCode(house.mh_skin)) return "a house code that is no plain code";
        // The insert both tests and remembers, so repeats within the upload are dropped too: a
        // member who owns B and sends A, A, B gets one new A.
        if (!owned.insert(house.mh_skin).second) continue;
        // A new GUID in place of the uploaded one, so the save adds a row and cannot land on a
        // stored one.
        house.gu_id = newGuid();
        added.push_back(std::move(house));
    }
    if (added.empty()) return {};
    return store_.save(member.toString(), added, error) ? std::string() : "store: " + error;
}

std::string VillageDesk::writeHouseItems(const Guid& member, const std::vector<std::string>& texts) {
    std::vector<Member_House_Item> records;
    if (std::string why = readAll(member, texts, records); !why.empty()) return why;
    std::set<Guid> kept;
    for (Member_House_Item& piece : records) {
        if (!plainCode(piece.mhi_code)) return "a furniture code that is no plain code";
        if (!position(piece.mhi_pos)) return "a furniture position that is not three numbers";
        // A second piece with the same GUID is given a new one; otherwise the two would share an
        // id and could not both be kept.
        if (piece.gu_id.isEmpty() || !kept.insert(piece.gu_id).second) {
            piece.gu_id = newGuid();
            kept.insert(piece.gu_id);
        }
    }
    std::string error;
    std::vector<Guid> gone;
    // Stored pieces the upload does not name are to be removed, so an upload without any pieces
    // marks all of them.
    for (const Member_House_Item& s : store_.ofOwner<Member_House_Item>(member.toString(), error))
        if (!kept.count(s.gu_id)) gone.push_back(s.gu_id);
    if (!error.empty()) return "store: " + error;
    // Erase and save share a transaction, so a failed save does not leave the house stripped of
    // its old pieces.
    const bool ok = store_.atomically(
        [&](std::string& err) {
            return (gone.empty() || store_.erase<Member_House_Item>(member.toString(), gone, err)) &&
                   store_.save(member.toString(), records, err);
        },
        error);
    return ok ? std::string() : "store: " + error;
}

}  // namespace server
