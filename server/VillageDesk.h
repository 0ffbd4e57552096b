#pragma once

#include <string>
#include <vector>

#include "model/Guid.h"
#include "server/ServerStore.h"

namespace server {

// The writes of the runner's play counter and of the village records, for the session's own
// member only. The game sends new records without a GUID: the counter and the materials record
// are one a member, kept under the GUID they already have; a bought house is never lost by a
// later write of the list; the furniture list replaces the room's. Every record must name the
// member, counts are never below zero, house and furniture codes are plain codes and a house
// lived in is the starter house or a bought one, furniture positions are three numbers. A write
// is kept whole or refused whole; the answer is the reason, empty when kept.
class VillageDesk {
public:
    explicit VillageDesk(ServerStore& store) : store_(store) {}

    std::string writePlayCount(const Guid& member, const std::vector<std::string>& texts);
    std::string writeItem(const Guid& member, const std::vector<std::string>& texts);
    std::string writeHouseSkins(const Guid& member, const std::vector<std::string>& texts);
    std::string writeHouseItems(const Guid& member, const std::vector<std::string>& texts);

    // Letters, digits and "_" only, at least one.
    static bool plainCode(const std::string& code);
    // At least three comma-separated finite decimal numbers, blanks before a number allowed.
    static bool position(const std::string& text);

private:
    // Keeps `record` as the member's only record of its kind, under the GUID of the stored one.
    template <class T> std::string keepOnly(const Guid& member, T record);

    ServerStore& store_;
};

}  // namespace server
