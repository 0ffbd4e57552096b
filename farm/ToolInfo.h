#pragma once
// ToolInfo: the fertiliser tool and the water tool of the current farm, which the creatures'
// labels and the tool panel read. They name records of the hub's farm-tool list, so a label
// shows the reservoir as the soil rules spend it and reads empty once the tool is removed.
#include <optional>

#include "model/Guid.h"
#include "model/Member_Farm_Tool.h"

class ToolInfo {
public:
    ToolInfo() = delete;

    static std::optional<Guid> MumuInfo;
    static std::optional<Guid> RainrainInfo;

    // The record in the hub's list, or null.
    static Member_Farm_Tool* mumu();
    static Member_Farm_Tool* rainrain();
    static void reset();
};
