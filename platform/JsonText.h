#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace platform {

// Reads a whole JSON text from outside (a save file, the settings, a web body). The parser alone
// ends a text at a NUL byte and never looks at what follows it, so `{"a":1}\0anything` would
// read as valid; here anything after the document, a NUL included, makes the text malformed.
class JsonText {
public:
    // The document, or a discarded value when the text is malformed.
    static nlohmann::json parse(std::string_view text);
};

}  // namespace platform
