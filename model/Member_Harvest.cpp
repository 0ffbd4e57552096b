/*
 * Describes the fields of Member_Harvest and converts between seed and fruit codes by swapping a
 * prefix of fixed length.
 */
#include "model/Member_Harvest.h"

#include <algorithm>

const RecordDescriptor& Member_Harvest::descriptor() {
    static const Member_Harvest defaults;
    static const RecordDescriptor d("Member_Harvest", &defaults,
                                    {
                                        NF_FIELD(Member_Harvest, gu_id),
                                        NF_FIELD(Member_Harvest, add_time),
                                        NF_FIELD(Member_Harvest, mod_time),
                                        NF_FIELD(Member_Harvest, mbr_gu_id),
                                        NF_FIELD(Member_Harvest, mh_code),
                                        NF_FIELD(Member_Harvest, mh_count, AsText),
                                        NF_FIELD(Member_Harvest, mh_dead),
                                        NF_FIELD(Member_Harvest, mh_backup),
                                    },
                                    RecordDescriptor::Table::Local);
    return d;
}

std::string Member_Harvest::FruitCodeOf(std::string_view seedCode) {
    // Cuts five characters, the length of "Seed_", without checking what they are: "Small_Banana"
    // would give "Small__Banana". The min keeps substr from throwing on shorter input, so "Seed"
    // gives "Small_".
    return "Small_" + std::string(seedCode.substr(std::min<std::size_t>(5, seedCode.size())));
}

std::string Member_Harvest::SeedCodeOf(std::string_view fruitCode) {
    // Six is the length of "Small_": of the 12 characters in "Small_Banana" the last six,
    // "Banana", are put after "Seed_". A code shorter than six characters gives just "Seed_".
    return "Seed_" + std::string(fruitCode.substr(std::min<std::size_t>(6, fruitCode.size())));
}
