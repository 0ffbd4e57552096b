#pragma once
// The sizes of the engine's caches for the developer tools' memory view, counted when asked
// (nothing is kept up to date for them): the sprites' pictures, the glyphs, the painter's
// scaled copies and packed pages, the decoded sound clips and the parsed prefabs, in that order.
// A cache the engine does not have (no draw system, a silent backend) is listed empty.
#include <vector>

#include "engine/core/CacheSize.h"

namespace engine {

class Engine;

std::vector<CacheSize> cacheSizes(Engine& engine);

}  // namespace engine
