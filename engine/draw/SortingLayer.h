#pragma once
// Sorting layers: named bands drawn in list order ("Default" first); within a layer the
// sorting order decides. Canvases and sprite renderers share both.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
public:
    // The band of a layer name; a name not in the list is added after the others.
    static int rank(std::string_view name);
    static const std::vector<std::string>& names();
    // Replaces the list ("Default" stays first when it is not named).
    static void setNames(std::vector<std::string> names);
    // The start-of-run list, without the names added since (tests).
    static void reset();
};

}  // namespace engine
