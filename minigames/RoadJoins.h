#pragma once
// The join table of the runners' roads: where a new road piece goes after the last one, by the
// drawn row (the index of its template) and the last piece's name, and what the new piece is
// called. The treadmill and the endless road both join by it.
#include <optional>
#include <string_view>

#include "engine/core/Vector3.h"

namespace RunRun {

struct RoadJoins {
    static constexpr int kRows = 14;

    // The name a piece of `row` is given; empty outside the table.
    static std::string_view name(int row);
    // The new piece's offset from the last one, `dis` being the join distance; empty when the
    // row is outside the table or the last name is none of its columns ("BreakRoad" joins like
    // "Road").
    static std::optional<engine::Vector3> offset(int row, std::string_view lastName, float dis);
};

}  // namespace RunRun
