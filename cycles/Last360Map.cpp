#include "cycles/Last360Map.h"

#include <algorithm>

namespace qv {

namespace {

// Column t of a map that ends at draw `end` stands for draw end - t.
void mark(MapRow &row, int column, int end)
{
    row.hits.set(static_cast<std::size_t>(column));
    ++row.presences;
    if (row.delay == kNeverDrawn)
        row.delay = delayFrom(end - column, end);
}

// The map's last draw within the index: a map that ends past the archive would show
// nothing in its newest columns.
int mapEnd(const OccurrenceIndex &ninety, int endDraw)
{
    return std::clamp(endDraw, 0, ninety.drawCount());
}

}  // namespace

std::array<MapRow, kWheelCount> BuildLast360Map(const OccurrenceIndex &ninety, int endDraw, unsigned positions)
{
    std::array<MapRow, kWheelCount> map;
    const int end = mapEnd(ninety, endDraw);
    for (int t = 0; t < kMapColumns; ++t) {
        const unsigned wheels = ninety.wheelMask(end - t, positions);
        if (wheels == 0)
            continue;
        for (int w = 0; w < kWheelCount; ++w)
            if (wheels & (1U << w))
                mark(map[static_cast<std::size_t>(w)], t, end);
    }
    return map;
}

std::array<MapRow, kPositions> BuildPositionDetail(const OccurrenceIndex &ninety, int endDraw, int wheel)
{
    std::array<MapRow, kPositions> map;
    const int end = mapEnd(ninety, endDraw);
    for (int t = 0; t < kMapColumns; ++t) {
        const int p = ninety.position(end - t, wheel);
        if (p >= 1 && p <= kPositions)
            mark(map[static_cast<std::size_t>(p - 1)], t, end);
    }
    return map;
}

std::array<int, kMapColumns> countCoincidences(const std::array<MapRow, kWheelCount> &map, unsigned wheels)
{
    std::array<int, kMapColumns> counts{};
    for (int w = 0; w < kWheelCount; ++w) {
        if (!(wheels & (1U << w)))
            continue;
        const MapRow &row = map[static_cast<std::size_t>(w)];
        for (int t = 0; t < kMapColumns; ++t)
            if (row.hits.test(static_cast<std::size_t>(t)))
                ++counts[static_cast<std::size_t>(t)];
    }
    return counts;
}

}  // namespace qv
