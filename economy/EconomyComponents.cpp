#include "economy/EconomyComponents.h"

#include "economy/gold_coin_text.h"
#include "engine/core/Registry.h"

namespace economy {

void registerEconomyComponents(engine::Registry& r) { r.add<gold_coin_text>("gold_coin_text"); }

}  // namespace economy
