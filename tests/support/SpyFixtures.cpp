/*
 * Builds filler-number archives and the hand-worked spy fixture. SpyArchiveBuilder fills every
 * wheel with 81..85 and dates each draw with fixtureDate. Its wheel, ninety and notDrawn calls
 * overwrite single wheels and chain. makeHandWorkedSpy uses them, then runs ListSpyCases on the
 * built table and attaches the play wheels and five forecasts.
 */
#include "tests/support/SpyFixtures.h"

#include "analysis/CaseSearch.h"

#include <QDate>

#include <algorithm>

namespace qv::test {

QString fixtureDate(int draw)
{
    // 3LL keeps the day offset in 64-bit arithmetic; draw 1 is 04/01/2000 and draw 2 is
    // 07/01/2000.
    return QDate(2000, 1, 4).addDays(3LL * (draw - 1)).toString(QStringLiteral("dd/MM/yyyy"));
}

SpyArchiveBuilder::SpyArchiveBuilder(int drawCount)
{
    // A negative count gives an empty archive.
    m_draws.resize(static_cast<std::size_t>(std::max(drawCount, 0)));
    for (int d = 1; d <= drawCount; ++d) {
        DrawRecord &r = m_draws[static_cast<std::size_t>(d - 1)];
        r.date = fixtureDate(d);
        for (auto &w : r.numbers)
            for (int p = 0; p < kPositions; ++p)
                w[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(kFillerNumbers[static_cast<std::size_t>(p)]);
    }
}

SpyArchiveBuilder &SpyArchiveBuilder::wheel(int draw, int w, std::array<int, kPositions> numbers)
{
    // at() throws std::out_of_range for a draw or wheel outside the archive.
    auto &cells = m_draws.at(static_cast<std::size_t>(draw - 1)).numbers.at(static_cast<std::size_t>(w));
    for (int p = 0; p < kPositions; ++p)
        cells[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(numbers[static_cast<std::size_t>(p)]);
    return *this;
}

SpyArchiveBuilder &SpyArchiveBuilder::ninety(int draw, int w, int position)
{
    // position is 1-based and is checked by at(), like draw and wheel.
    m_draws.at(static_cast<std::size_t>(draw - 1))
        .numbers.at(static_cast<std::size_t>(w))
        .at(static_cast<std::size_t>(position - 1)) = 90;
    return *this;
}

SpyArchiveBuilder &SpyArchiveBuilder::notDrawn(int draw, int w)
{
    return wheel(draw, w, {0, 0, 0, 0, 0});
}

HandWorkedSpy makeHandWorkedSpy()
{
    enum { BA = 0, NA = 5, RO = 7, TO = 8, VE = 9 };
    SpyArchiveBuilder b(65);
    for (int d : {60, 57, 50, 40, 30, 10})
        b.ninety(d, BA);
    b.wheel(52, BA, {7, 12, 45, 1, 2}).wheel(52, RO, {7, 45, 3, 4, 5}).wheel(52, NA, {12, 6, 8, 9, 11});
    b.wheel(46, RO, {7, 45, 1, 2, 3});
    b.wheel(32, NA, {12, 1, 2, 3, 4}).wheel(33, RO, {7, 45, 1, 2, 3});
    b.wheel(14, VE, {20, 21, 22, 1, 2}).wheel(14, BA, {20, 21, 1, 2, 3}).wheel(14, TO, {20, 21, 22, 23, 1});
    for (int d = 11; d <= 15; ++d)
        b.notDrawn(d, NA);
    b.wheel(63, RO, {45, 7, 1, 2, 3}).wheel(64, NA, {12, 1, 2, 3, 4});

    HandWorkedSpy h;
    h.table = b.build();
    CaseSearchSettings s;
    s.referenceDraw = 60;
    s.playCount = 5;
    s.requestedCases = 12;
    s.detectionWheel = BA;
    h.cases = ListSpyCases(h.table, s);
    // Bit w of playWheels selects wheel w.
    h.playWheels = (1U << BA) | (1U << NA) | (1U << RO) | (1U << VE);

    const auto add = [&h](std::array<int, kForecastNumbers> numbers, int sorte) {
        ForecastCandidate c;
        c.numbers = numbers;
        h.forecasts.append(c, sorte);
    };
    add({7, 45}, 2);
    add({12}, 1);
    add({81}, 1);
    add({20, 21, 22, 23}, 3);
    add({7, 12}, 0);
    // Index 2 is the third forecast, {81}, which is made inactive.
    h.forecasts.at(2).active = false;
    return h;
}

}  // namespace qv::test
