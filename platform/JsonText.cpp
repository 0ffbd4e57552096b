#include "platform/JsonText.h"

namespace platform {

nlohmann::json JsonText::parse(std::string_view text) {
    // No JSON text holds a NUL byte: not in a string (a control character there is an error) and
    // not between tokens.
    if (text.find('\0') != std::string_view::npos) return nlohmann::json(nlohmann::json::value_t::discarded);
    return nlohmann::json::parse(text, nullptr, false);
}

}  // namespace platform
