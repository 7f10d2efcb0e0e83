#pragma once

#include "analysis/OccurrenceIndex.h"
#include "analysis/SelectionBits.h"

#include <array>
#include <bitset>

namespace qv {

inline constexpr int kMapColumns = 360;
inline constexpr int kMapBlock = 18;  // columns under one block label

// One row of a map: column t stands for the draw end - t.
struct MapRow {
    std::bitset<kMapColumns> hits;
    int presences = 0;
    int delay = kNeverDrawn;  // end minus the newest hit; kNeverDrawn when the 90 is not in the map
};

// The 90 over the 360 draws that end at endDraw, one row per wheel (index w), counting
// a draw once per wheel when the 90 stands there at one of the positions. Columns whose
// draw lies before the draw table stay empty; an end past the table ends at its last draw.
std::array<MapRow, kWheelCount> BuildLast360Map(const OccurrenceIndex &ninety, int endDraw,
                                                unsigned positions = kAllPositionBits);

// The same map for one wheel, one row per position (index p - 1), every position counted.
std::array<MapRow, kPositions> BuildPositionDetail(const OccurrenceIndex &ninety, int endDraw, int wheel);

// Per column, how many of the selected wheels (bit w) have the 90 in the map.
std::array<int, kMapColumns> countCoincidences(const std::array<MapRow, kWheelCount> &map, unsigned wheels);

// The label of the block of 18 columns that column t belongs to: 18, 36, .., 360.
constexpr int mapBlockLabel(int column)
{
    return kMapBlock * (column / kMapBlock + 1);
}
// The first, third, fifth .. block of the header is painted.
constexpr bool mapBlockPainted(int column)
{
    return (column / kMapBlock) % 2 == 0;
}

}  // namespace qv
