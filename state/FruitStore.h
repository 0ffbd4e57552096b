#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/DateTime.h"
#include "model/Guid.h"

struct Member_Harvest;

// The creature's belly store of harvested fruit: living rows and rows spoiled at its death.
class FruitStore {
public:
    // Harvested fruit into the first living row of its code, or a new row.
    static void store(std::vector<Member_Harvest>& rows, std::string_view seedCode, std::int32_t count,
                      const Guid& owner, const DateTime& now);
    // The same by fruit code ("Small_Banana").
    static void storeFruit(std::vector<Member_Harvest>& rows, std::string_view fruitCode, std::int32_t count,
                           const Guid& owner, const DateTime& now);
    // True while the living fruit total less than the capacity.
    static bool hasSpace(const std::vector<Member_Harvest>& rows, std::int32_t capacity);
    // At death: living rows become dead, rows already dead are taken out and returned.
    static std::vector<Member_Harvest> spoil(std::vector<Member_Harvest>& rows);
    // Dead fruit comes back: dead rows are taken out (and returned, to be deleted on the
    // server); each merges into the first living row of its code, or comes back as a new
    // living row.
    static std::vector<Member_Harvest> revive(std::vector<Member_Harvest>& rows);
};
