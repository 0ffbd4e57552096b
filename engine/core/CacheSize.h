#pragma once
// What one of the engine's caches holds, for the developer tools' memory view: how many entries
// and the bytes of their content (decoded pixels, samples, parsed documents).
#include <cstddef>
#include <string>

namespace engine {

struct CacheSize {
    std::string name;
    std::size_t entries = 0;
    std::size_t bytes = 0;
    friend bool operator==(const CacheSize&, const CacheSize&) = default;
};

}  // namespace engine
