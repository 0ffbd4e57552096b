#pragma once

#include <string_view>

// Where the data model writes its diagnostic lines (the engine's log in the game). Lines marked
// as debug lines are written only while the debug switch is on.
class ModelLog {
public:
    virtual ~ModelLog() = default;
    virtual void write(std::string_view line) = 0;
    virtual bool debugOn() const = 0;
};
