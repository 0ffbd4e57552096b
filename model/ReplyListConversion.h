#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "model/GuidListMap.h"
#include "model/JsonSettings.h"

// The pattern of every downloaded-list conversion: a table is taken whole or not at all.
class ReplyListConversion {
public:
    // Reads each element strictly into a new record and passes it to onKept (which fills the
    // derived fields and returns false when it could not). The first element that fails ends the
    // conversion: it and every later element are dropped and the result is false. `out` gets the
    // records kept before that, possibly none.
    template <class T, class OnKept>
    static bool convert(std::span<const std::string> data, std::vector<T>& out, OnKept onKept) {
        JsonSettings settings;
        std::vector<T> list;
        list.reserve(data.size());
        bool ok = true;
        for (const std::string& text : data) {
            T record;
            bool produced = settings.read(text, record);
            if (!produced || !settings.JsonErrors.empty() || !onKept(record)) {
                ok = false;
                break;
            }
            list.push_back(std::move(record));
        }
        out = std::move(list);
        return ok;
    }

    // Groups a farm's child records by mf_gu_id, keys in order of first occurrence.
    template <class T> static GuidListMap<T> groupByFarm(std::vector<T>&& list) {
        GuidListMap<T> map;
        for (T& r : list) map[r.mf_gu_id].push_back(std::move(r));
        return map;
    }
};
