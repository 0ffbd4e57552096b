#pragma once

#include <string>
#include <vector>

#include "model/JsonReader.h"
#include "model/JsonWriter.h"

namespace server {

// Reads one record text strictly: every member declared, every value of its field's type.
template <class T> bool readStrict(const std::string& text, T& out) {
    std::vector<std::string> errors;
    const auto outcome = JsonReader::read(text, out, errors);
    return outcome.record && errors.empty();
}

// The records as the array of record texts that the game's downloads carry.
template <class T> std::vector<std::string> textsOf(const std::vector<T>& records) {
    std::vector<std::string> out;
    out.reserve(records.size());
    for (const T& r : records) out.push_back(JsonWriter::write(r));
    return out;
}

}  // namespace server
