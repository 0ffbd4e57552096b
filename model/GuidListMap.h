#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "model/Guid.h"

// Lists of records grouped by a GUID (a farm's records by mf_gu_id), keys in the order of their
// first occurrence.
template <class T> class GuidListMap {
public:
    using Entry = std::pair<Guid, std::vector<T>>;

    // The list of the key, made empty at the end when the key is new.
    std::vector<T>& operator[](const Guid& key) {
        if (auto* list = find(key)) return *list;
        return entries_.emplace_back(key, std::vector<T>()).second;
    }
    std::vector<T>* find(const Guid& key) {
        for (auto& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    const std::vector<T>* find(const Guid& key) const {
        for (const auto& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    bool contains(const Guid& key) const { return find(key) != nullptr; }
    bool erase(const Guid& key) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->first == key) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    friend bool operator==(const GuidListMap&, const GuidListMap&) = default;

private:
    std::vector<Entry> entries_;
};
