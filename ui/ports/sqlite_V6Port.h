#pragma once
#include <string>

// The log-in scene's controller on "Game_MANAGER": the avatar chosen for a new account.
class sqlite_V6Port {
public:
    virtual ~sqlite_V6Port() = default;
    virtual void setHead_id(const std::string& id) = 0;
};
