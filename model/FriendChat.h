#pragma once

#include <optional>
#include <string>

#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// A friend chat item as the private chat window parses it; its texts start absent.
struct FriendChat {
    std::optional<std::string> SendID;
    std::optional<std::string> FriendID;
    std::optional<std::string> Contant;
    bool Read = false;

    friend bool operator==(const FriendChat&, const FriendChat&) = default;
    static const RecordDescriptor& descriptor();
};
