#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct JournalEntry {
    std::string call;
    std::vector<std::string> arguments;
};

// What an outside service was asked, in order. Tests read it; with the debug switch on each
// entry is also written to the log as one line. No secret is ever passed to a service.
class Journal {
public:
    explicit Journal(std::string service) : service_(std::move(service)) {}

    void record(std::string call, std::vector<std::string> arguments = {});

    const std::vector<JournalEntry>& entries() const { return entries_; }
    // The entries of one call, in order.
    std::vector<JournalEntry> calls(std::string_view call) const;
    void clear() { entries_.clear(); }

private:
    std::string service_;
    std::vector<JournalEntry> entries_;
};

}  // namespace platform
