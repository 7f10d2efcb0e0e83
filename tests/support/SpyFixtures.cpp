#include "tests/support/SpyFixtures.h"

#include <QDate>

#include <algorithm>

namespace qv::test {

QString FixtureDate(int draw)
{
    return QDate(2000, 1, 4).addDays(3LL * (draw - 1)).toString(QStringLiteral("dd/MM/yyyy"));
}

SpyArchiveBuilder::SpyArchiveBuilder(int drawCount)
{
    m_draws.resize(static_cast<std::size_t>(std::max(drawCount, 0)));
    for (int d = 1; d <= drawCount; ++d) {
        DrawRecord &r = m_draws[static_cast<std::size_t>(d - 1)];
        r.date = FixtureDate(d);
        for (auto &w : r.numbers)
            for (int p = 0; p < kPositions; ++p)
                w[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(kFillerNumbers[static_cast<std::size_t>(p)]);
    }
}

SpyArchiveBuilder &SpyArchiveBuilder::wheel(int draw, int w, std::array<int, kPositions> numbers)
{
    auto &cells = m_draws.at(static_cast<std::size_t>(draw - 1)).numbers.at(static_cast<std::size_t>(w));
    for (int p = 0; p < kPositions; ++p)
        cells[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(numbers[static_cast<std::size_t>(p)]);
    return *this;
}

SpyArchiveBuilder &SpyArchiveBuilder::ninety(int draw, int w, int position)
{
    m_draws.at(static_cast<std::size_t>(draw - 1))
        .numbers.at(static_cast<std::size_t>(w))
        .at(static_cast<std::size_t>(position - 1)) = 90;
    return *this;
}

SpyArchiveBuilder &SpyArchiveBuilder::notDrawn(int draw, int w)
{
    return wheel(draw, w, {0, 0, 0, 0, 0});
}

DrawTable RandomSpyArchive(int drawCount, Random &random)
{
    std::vector<DrawRecord> draws(static_cast<std::size_t>(drawCount));
    for (int d = 1; d <= drawCount; ++d) {
        DrawRecord &r = draws[static_cast<std::size_t>(d - 1)];
        r.date = FixtureDate(d);
        for (auto &w : r.numbers) {
            NumberMask used;
            for (auto &cell : w) {
                int n = random.oneTo(90);
                while (used.has(n))
                    n = random.oneTo(90);
                used.set(n);
                cell = static_cast<std::uint8_t>(n);
            }
        }
    }
    return DrawTable(std::move(draws));
}

}  // namespace qv::test
