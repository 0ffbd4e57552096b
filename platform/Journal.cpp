/*
 * Appends each call to an in-memory list, after logging it, with debug on, as one line such as
 * links.openLink(address).
 */
#include "platform/Journal.h"

#include "platform/PlatformLog.h"

namespace platform {

void Journal::record(std::string call, std::vector<std::string> arguments) {
    if (debugEnabled()) {
        std::string line = service_ + "." + call + "(";
        for (size_t i = 0; i < arguments.size(); ++i) line += (i ? ", " : "") + arguments[i];
        logDebug(line + ")");
    }
    // The moves empty both parameters, so the log line has to be built before them.
    entries_.push_back({std::move(call), std::move(arguments)});
}

std::vector<JournalEntry> Journal::calls(std::string_view call) const {
    std::vector<JournalEntry> result;
    for (const auto& entry : entries_)
        if (entry.call == call) result.push_back(entry);
    return result;
}

}  // namespace platform
