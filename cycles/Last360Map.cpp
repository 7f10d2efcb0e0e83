#include "cycles/Last360Map.h"

namespace qv {

namespace {

void mark(MapRow &row, int column)
{
    row.hits.set(static_cast<std::size_t>(column));
    ++row.presences;
    if (row.delay < 0)
        row.delay = column;
}

}  // namespace

std::array<MapRow, kWheelCount> BuildLast360Map(const OccurrenceIndex &ninety, int endDraw, unsigned positions)
{
    std::array<MapRow, kWheelCount> map;
    for (int t = 0; t < kMapColumns; ++t) {
        const unsigned wheels = ninety.wheelMask(endDraw - t, positions);
        if (wheels == 0)
            continue;
        for (int w = 0; w < kWheelCount; ++w)
            if (wheels & (1U << w))
                mark(map[static_cast<std::size_t>(w)], t);
    }
    return map;
}

std::array<MapRow, kPositions> BuildPositionDetail(const OccurrenceIndex &ninety, int endDraw, int wheel)
{
    std::array<MapRow, kPositions> map;
    for (int t = 0; t < kMapColumns; ++t) {
        const int p = ninety.position(endDraw - t, wheel);
        if (p >= 1 && p <= kPositions)
            mark(map[static_cast<std::size_t>(p - 1)], t);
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
