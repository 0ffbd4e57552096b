#pragma once
// PropObj: the data of one giftable item of the friend gift box (what it is, its catalogue
// row and how many the player owns); it has no behaviour.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class PropObj : public engine::Component {
public:
    static void bind(engine::TypeBuilder<PropObj>& type);

    enum class ItemMode { None = 0, Prop = 1, Seed = 2, Skin = 3, farm_coin = 4 };
    // A giftable prop.
    struct PropClass {
        std::string Code;
        std::string ChName;
        std::string st_gu_id;
        std::int32_t GameTarget = 0;
        std::int32_t Count = 0;
    };

    // GUID text of the item's catalogue row.
    std::string guid;
    // How many the player owns.
    std::int32_t count = 0;
    ItemMode Mode = ItemMode::None;
    PropClass Prop;
};
