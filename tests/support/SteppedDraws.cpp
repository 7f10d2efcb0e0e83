/*
 * Generates deterministic draws: dateOf spaces the dates three days apart, and draws fills each
 * wheel from a formula of draw, wheel and position.
 */
#include "tests/support/SteppedDraws.h"

#include <QDate>

namespace qv::test {

QString dateOf(int d)
{
    return QDate(2000, 1, 4).addDays(3 * (d - 1)).toString(QStringLiteral("dd/MM/yyyy"));
}

std::vector<DrawRecord> draws(int n)
{
    std::vector<DrawRecord> out(static_cast<std::size_t>(n));
    for (int d = 1; d <= n; ++d) {
        DrawRecord &r = out[static_cast<std::size_t>(d - 1)];
        r.date = dateOf(d);
        for (int w = 0; w < kWheelCount; ++w)
            for (int p = 0; p < kPositions; ++p)
                r.numbers[w][p] = static_cast<std::uint8_t>((d + 7 * w + 13 * p) % 90 + 1);
    }
    return out;
}

}  // namespace qv::test
