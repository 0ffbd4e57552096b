#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/JsonReader.h"
#include "model/JsonWriter.h"

// One reading or writing job under the shared JSON rules, with its own error list: a read is
// accepted when JsonErrors stays empty. Every operation that reads server, web-interface or
// app-record text makes a fresh one (QelShare::GetJsonSetting).
class JsonSettings {
public:
    std::vector<std::string> JsonErrors;

    // Reads the text into `record` (which holds its defaults); true when the text held an object.
    template <class T> bool read(std::string_view text, T& record) {
        return JsonReader::read(text, T::descriptor(), &record, JsonErrors).record;
    }

    // The single-record rule: on any error, or when the text held no record, `out` becomes a
    // new default record and the result is false.
    template <class T> bool readRecord(std::string_view text, T& out) {
        T record;
        std::size_t before = JsonErrors.size();
        bool produced = read(text, record);
        if (!produced || JsonErrors.size() != before) {
            out = T();
            return false;
        }
        out = std::move(record);
        return true;
    }

    template <class T> std::string write(const T& record) const { return JsonWriter::write(T::descriptor(), &record); }
};
