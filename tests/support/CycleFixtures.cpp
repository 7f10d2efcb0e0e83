/*
 * Builds the 64-draw month archive in year, month, day order, filling every wheel with the filler
 * numbers and then writing six 90s. monthFixtureDraw gives the 1-based index that this loop order
 * produces, so each 90 lands at a known date.
 */
#include "tests/support/CycleFixtures.h"

#include "tests/support/SpyFixtures.h"

#include <QDate>

namespace qv::test {

namespace {

constexpr int kDays[8] = {3, 7, 10, 14, 17, 21, 24, 28};

}  // namespace

int monthFixtureDraw(int year, int month, int place)
{
    // Sixteen draws per year and eight per month. Example: (2022, 1, 5) gives 16 + 0 + 5 = 21, and
    // (2023, 2, 3) gives 32 + 8 + 3 = 43. Valid only for 2021..2024, months 1..2 and places 1..8.
    return (year - 2021) * 16 + (month - 1) * 8 + place;
}

std::vector<DrawRecord> monthFixtureDraws()
{
    std::vector<DrawRecord> draws;
    for (int year = 2021; year <= 2024; ++year)
        for (int month = 1; month <= 2; ++month)
            for (int day : kDays) {
                DrawRecord r;
                r.date = QDate(year, month, day).toString(QStringLiteral("dd/MM/yyyy"));
                for (auto &wheel : r.numbers)
                    for (int p = 0; p < kPositions; ++p)
                        wheel[static_cast<std::size_t>(p)] =
                            static_cast<std::uint8_t>(kFillerNumbers[static_cast<std::size_t>(p)]);
                draws.push_back(r);
            }
    // The draw and the position are 1-based and the wheel is a 0-based index, so (draw 21, wheel
    // 1, position 5) writes numbers[1][4] of the 21st record.
    auto ninety = [&draws](int draw, int wheel, int position) {
        draws[static_cast<std::size_t>(draw - 1)]
            .numbers[static_cast<std::size_t>(wheel)][static_cast<std::size_t>(position - 1)] = 90;
    };
    ninety(monthFixtureDraw(2021, 1, 2), 0, 1);
    ninety(monthFixtureDraw(2022, 1, 5), 0, 3);
    ninety(monthFixtureDraw(2022, 1, 5), 1, 5);
    ninety(monthFixtureDraw(2023, 1, 1), 0, 2);
    ninety(monthFixtureDraw(2023, 2, 3), 0, 1);
    ninety(monthFixtureDraw(2024, 1, 8), 0, 4);
    return draws;
}

}  // namespace qv::test
