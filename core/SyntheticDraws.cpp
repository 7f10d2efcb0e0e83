/*
 * Builds made-up draw data. It walks back one day at a time from last, keeps the Tuesdays,
 * Thursdays and Saturdays, and then fills each kept day from a single Random stream. The output
 * therefore depends only on n, seed and last.
 */
#include "core/SyntheticDraws.h"

#include "core/Random.h"

#include <algorithm>

namespace qv {

namespace {
bool isDrawDay(const QDate &d)
{
    const int dow = d.dayOfWeek();
    return dow == Qt::Tuesday || dow == Qt::Thursday || dow == Qt::Saturday;
}
}  // namespace

std::vector<QDate> drawCalendar(int n, QDate last)
{
    std::vector<QDate> days;
    // A negative n reserves nothing and the loop does not run, so the result is empty.
    days.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (QDate d = last; static_cast<int>(days.size()) < n; d = d.addDays(-1))
        if (isDrawDay(d))
            days.push_back(d);
    // Days are collected newest first, so reversing them gives oldest first.
    std::reverse(days.begin(), days.end());
    return days;
}

std::vector<DrawRecord> syntheticDraws(int n, std::uint64_t seed, QDate last)
{
    Random rnd(seed);
    std::vector<DrawRecord> out;
    const std::vector<QDate> days = drawCalendar(n, last);
    out.reserve(days.size());
    for (const QDate &day : days) {
        DrawRecord r;
        r.date = day.toString(QStringLiteral("dd/MM/yyyy"));
        for (int w = 0; w < kWheelCount; ++w) {
            // A skipped wheel uses no random values, so the draws after it depend on how many days
            // fall before 2005.
            if (w == kWheelCount - 1 && day.year() < 2005)
                continue;
            NumberMask taken;
            for (int p = 0; p < kPositions; ++p) {
                int v = rnd.oneTo(90);
                // A number already taken is drawn again until it is unused, which keeps the five
                // numbers of each wheel distinct. The mask is new for each wheel, so different
                // wheels may share numbers.
                while (taken.has(v))
                    v = rnd.oneTo(90);
                taken.set(v);
                r.numbers[w][p] = static_cast<std::uint8_t>(v);
            }
        }
        out.push_back(r);
    }
    return out;
}

}  // namespace qv
