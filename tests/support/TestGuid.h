#pragma once
// A record id from its text form (fixtures name their records by fixed ids).
#include <string>

#include "model/Guid.h"

namespace testsupport {

inline Guid guid(const std::string& text) {
    Guid g;
    Guid::parse(text, g);
    return g;
}

}  // namespace testsupport
