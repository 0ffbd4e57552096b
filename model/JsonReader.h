#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/RecordDescriptor.h"

// Reads JSON text into a record through its field table, reporting every problem as one text in
// the caller's error list and going on (the offending member is passed over, the field keeps its
// default). Error texts carry the kind, the member path and the byte position only, never a value.
//
// Strict (server, web-interface and app-record text): an undeclared member, a duplicate member,
// a value of the wrong type (a fraction or out-of-range number in an integer included), malformed
// JSON and a NUL byte are errors; a null member is skipped; a member name that matches no field
// exactly is matched without regard to case; members marked not-in-JSON are passed over.
// Lenient (the device records): only malformed JSON is an error.
class JsonReader {
public:
    enum class Mode { Strict, Lenient };

    struct Outcome {
        bool record = false;      // the text held a JSON object (read into the record)
        bool wellFormed = false;  // the text was complete, valid JSON
    };

    // `record` holds its constructor defaults. The JSON null yields no record and no error; an
    // empty or blank text is malformed in strict mode and no record without error in lenient mode.
    static Outcome read(std::string_view text, const RecordDescriptor& d, void* record,
                        std::vector<std::string>& errors, Mode mode = Mode::Strict);

    template <class T>
    static Outcome read(std::string_view text, T& record, std::vector<std::string>& errors, Mode mode = Mode::Strict) {
        return read(text, T::descriptor(), &record, errors, mode);
    }
};
