/*
 * Keeps the process-wide list of layer names, where a name's index is its drawing rank.
 */
#include "engine/draw/SortingLayer.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<std::string> defaults() { return {"Default", "New Layer"}; }
std::vector<std::string>& list() {
    static std::vector<std::string> names = defaults();
    return names;
}
}  // namespace

// Looking up an unknown name changes the list: the first one added to the two defaults gets rank 2
// and keeps it until setNames() or reset().
int SortingLayer::rank(std::string_view name) {
    auto& l = list();
    auto it = std::find(l.begin(), l.end(), name);
    if (it != l.end()) return static_cast<int>(it - l.begin());
    l.emplace_back(name);
    return static_cast<int>(l.size() - 1);
}

const std::vector<std::string>& SortingLayer::names() { return list(); }

void SortingLayer::setNames(std::vector<std::string> names) {
    // {"Back"} becomes {"Default", "Back"}; a list that names "Default" keeps its order.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    list() = std::move(names);
}

void SortingLayer::reset() { list() = defaults(); }

}  // namespace engine
