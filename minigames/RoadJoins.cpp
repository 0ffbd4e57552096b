/*
 * Looks up where a road piece goes by two keys: the row of the new piece and the column found from
 * the last piece's name. A cell gives the height step and either a distance to add to the caller's
 * join distance or a complete x of its own. Names tie the table together, because the name of one
 * row is the column key of the next join. The table is constant and the functions keep no state,
 * so a call depends only on its arguments.
 */
#include "minigames/RoadJoins.h"

#include <array>

namespace RunRun {

namespace {

// The columns: the last piece's name ("Road" and "BreakRoad" share one).
constexpr std::array<std::string_view, 9> kColumns = {"Road",     "TunnelRoad", "UpRoad",  "DownRoad",    "UpStep",
                                                      "UPUPRoad", "TreeRoad",   "UpStep2", "UPTnuuelRoad"};

// A cell's x: the join distance plus `x`, or `x` itself when `fixed` is set.
struct Cell {
    // With `fixed` set, the caller's join distance has no effect on this cell.
    float x;
    float y;
    bool fixed;
};
// Takes y first and x second, the reverse of at(): d(-2.54f, -0.1f) with a distance of 20 gives x
// 19.9 and y -2.54.
constexpr Cell d(float y, float extra = 0) { return {extra, y, false}; }
constexpr Cell at(float x, float y) { return {x, y, true}; }

// Cells stand in the order of kColumns, so a new column needs a cell at the same place in every
// row. Names may repeat: rows 0, 9, 10 and 11 are all "Road" but join differently, so a row is
// known by its index and not by its name.
struct Row {
    std::string_view name;
    std::array<Cell, 9> cells;
};

// The differences between like rows are the road's shape.
constexpr std::array<Row, RoadJoins::kRows> kJoins = {{
    {"Road", {d(0), d(0), d(0.78f), d(-1.77f), d(3.1f), d(2.5f), at(19.08f, 7.7f), at(26.75f, 5), d(2.5f)}},
    {"UpRoad", {d(1.72f), d(1.72f), d(2.54f), d(0), d(4.67f), d(1.72f), d(9.4f), at(22.98f, 5.3f), d(2.5f)}},
    {"DownRoad",
     {d(-0.8f), d(-0.8f), d(0), d(-2.54f, -0.1f), d(2.22f), d(-0.84f), d(6.92f), at(22.98f, 1.9f), d(0.88f)}},
    {"BreakRoad", {d(0), d(0), d(0.78f), d(-1.77f), d(3), d(-2.49f), d(7.58f), at(23.03f, 4.4f), at(20.7f, 0)}},
    {"UpStep", {d(0), d(0), d(0.78f), d(0.78f), d(3), d(0), d(10), at(24.57f, 2.6f), at(20.7f, 3.4f)}},
    {"TunnelRoad", {d(0), d(0), d(0.78f), d(-1.77f), d(3.1f), d(0), d(7.57f), at(25.8f, 4.16f), at(20.7f, 3.4f)}},
    {"TunnelRoad", {d(0), d(0), d(0.78f), d(-1.77f), d(3.1f), d(0), d(7.57f), at(26.51f, 2.7f), at(20.7f, 0)}},
    {"UPUPRoad", {d(5), d(5), d(5.81f), d(3.25f), d(8.01f), d(5), d(12.59f), at(22.95f, 12.19f), at(17.82f, 4.7f)}},
    {"TreeRoad",
     {at(18.6f, 0.5f), at(18.49f, -3.31f), at(18.6f, 0.5f), at(18.6f, -2.06f), at(18.6f, -3.2f), at(18.6f, -0.24f),
      at(21.4f, 7.21f), at(25.11f, 3.4f), at(21.54f, 4.7f)}},
    {"Road", {d(0), d(0), d(0.78f), d(-1.77f), d(3.1f), d(0), d(7.57f), at(26.5f, 2.7f), at(17.92f, 2.4f)}},
    {"Road", {d(0), d(0), d(0.78f), d(-1.77f), d(3.1f), d(0), d(7.57f), at(26.5f, 5), at(17.92f, 2.4f)}},
    {"Road", {d(0), d(0), d(0.78f), d(-1.77f), d(3.1f), d(0), d(7.57f), at(22.95f, 6.6f), at(17.92f, 2.4f)}},
    {"UpStep2",
     {at(20.68f, 0), at(20.68f, 0), at(20.4f, -1.1f), at(18.04f, 1.67f), at(19.36f, 0.91f), at(20.74f, 0.1f),
      at(21.14f, 8.2f), at(25.13f, 5.3f), at(23.4f, 7.3f)}},
    {"UPTnuuelRoad",
     {at(20.25f, -2.5f), at(20.25f, -2.5f), at(21.05f, 7.3f), at(21.05f, 3.7f), at(21.05f, 5.29f), at(17.84f, 4.6f),
      at(21.05f, 3.84f), at(25.95f, 5.4f), at(21.09f, 7.8f)}},
}};

// The match is exact, so a row's name must be spelt here as in kColumns, and a name with a suffix
// finds no column and gives -1.
int column(std::string_view name) {
    if (name == "BreakRoad") return 0;
    for (std::size_t i = 0; i < kColumns.size(); ++i)
        if (kColumns[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::string_view RoadJoins::name(int row) {
    return row >= 0 && row < kRows ? kJoins[static_cast<std::size_t>(row)].name : std::string_view();
}

std::optional<engine::Vector3> RoadJoins::offset(int row, std::string_view lastName, float dis) {
    const int c = column(lastName);
    // Both keys are checked before the casts to size_t, which would turn a negative index into a
    // huge one.
    if (row < 0 || row >= kRows || c < 0) return std::nullopt;
    const Cell& cell = kJoins[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(c)];
    // Row 1 after "TunnelRoad" (column 1) at distance 20 gives (20, 1.72, 0); row 0 after
    // "TreeRoad" (column 6) gives (19.08, 7.7, 0) at every distance.
    return engine::Vector3{cell.fixed ? cell.x : dis + cell.x, cell.y, 0};
}

}  // namespace RunRun
