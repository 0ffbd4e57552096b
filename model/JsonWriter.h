#pragma once

#include <string>
#include <string_view>

#include "model/RecordDescriptor.h"

// Writes records as compact JSON from their field tables: members in declaration order, named
// as declared; fields marked not-in-JSON and absent values left out; dates "yyyy-MM-dd HH:mm:ss",
// GUIDs lower-case, enumerations as numbers, the as-text counts as strings, decimals exactly.
class JsonWriter {
public:
    enum class Mode {
        Strict,   // the shared rules of server, web-interface and app-record text
        Lenient,  // the device records' simple form: an absent text is written as the empty text
    };

    static std::string write(const RecordDescriptor& d, const void* record, Mode mode = Mode::Strict);
    static void append(std::string& out, const RecordDescriptor& d, const void* record, Mode mode = Mode::Strict);
    // A JSON string literal of the text; invalid UTF-8 becomes U+FFFD.
    static void appendString(std::string& out, std::string_view text);

    template <class T> static std::string write(const T& record, Mode mode = Mode::Strict) {
        return write(T::descriptor(), &record, mode);
    }
};
