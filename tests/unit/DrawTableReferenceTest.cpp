// The draw table and the date look-up against a plain reading of the records they are
// built from: every accessor at every draw, wheel and position, a step past the table on
// each side included.
#include "core/DateLookup.h"
#include "core/DrawTable.h"
#include "core/Random.h"
#include "tests/support/GeneratedArchives.h"

#include <QDate>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace qv;

namespace {

// The stored value as the table keeps it: a number outside 1..90 is no number.
int stored(const std::vector<DrawRecord> &draws, int d, int w, int p)
{
    if (d < 1 || d > static_cast<int>(draws.size()) || w < 0 || w >= kWheelCount || p < 1 || p > kPositions)
        return 0;
    const int v =
        draws[static_cast<std::size_t>(d - 1)].numbers[static_cast<std::size_t>(w)][static_cast<std::size_t>(p - 1)];
    return v >= 1 && v <= 90 ? v : 0;
}

// Dates that cross months and years at random gaps, some a whole year apart so that two
// draws in a row share the month number but not the year.
std::vector<DrawRecord> datedDraws(int n, std::uint64_t seed)
{
    Random random(seed);
    std::vector<DrawRecord> draws = test::generatedDraws({n, seed, 1 + n / 3, 89, 0.2});
    QDate day(1999, 12, 30);
    for (DrawRecord &r : draws) {
        const int step = random.oneTo(10);
        day = step == 1 ? day.addYears(1) : day.addDays(random.oneTo(20));
        r.date = day.toString(QStringLiteral("dd/MM/yyyy"));
    }
    return draws;
}

// Numbers a table may hold at a place, with values a loader can meet in a foreign archive:
// a repeat, a 0 among numbers, values above 90.
std::vector<DrawRecord> oddWheels()
{
    std::vector<DrawRecord> draws = test::generatedDraws({4, 21, 1, 89, 0.5});
    draws[0].numbers[2] = {12, 12, 40, 0, 12};
    draws[1].numbers[3] = {95, 7, 200, 90, 91};
    draws[2].numbers[4] = {0, 0, 0, 0, 33};
    draws[3].numbers[10] = {90, 1, 90, 2, 3};
    return draws;
}

struct Source {
    std::string name;
    std::vector<DrawRecord> draws;
};

std::vector<Source> sources()
{
    std::vector<Source> out;
    for (const test::GeneratedArchive &a : test::referenceArchives())
        out.push_back({a.name, a.draws});
    out.push_back({"dated-250", datedDraws(250, 31)});
    out.push_back({"dated-40", datedDraws(40, 32)});
    out.push_back({"odd-wheels", oddWheels()});
    return out;
}

}  // namespace

TEST(DrawTableReference, NumbersSetsAndPositionsReadAsStored)
{
    for (const Source &s : sources()) {
        SCOPED_TRACE(s.name);
        const DrawTable t(s.draws);
        const int count = static_cast<int>(s.draws.size());
        ASSERT_EQ(t.drawCount(), count);
        ASSERT_EQ(t.lastDrawIndex(), count);
        for (int d = -1; d <= count + 1; ++d)
            for (int w = -1; w <= kWheelCount; ++w) {
                SCOPED_TRACE("draw " + std::to_string(d) + " wheel " + std::to_string(w));
                std::array<int, kPositions> plain{}, distinct{};
                NumberMask set;
                for (int p = 0; p <= kPositions + 1; ++p)
                    ASSERT_EQ(t.number(d, w, p), stored(s.draws, d, w, p)) << "position " << p;
                for (int p = 1; p <= kPositions; ++p) {
                    const int v = stored(s.draws, d, w, p);
                    plain[static_cast<std::size_t>(p - 1)] = v;
                    bool earlier = false;
                    for (int q = 1; q < p; ++q)
                        earlier = earlier || stored(s.draws, d, w, q) == v;
                    distinct[static_cast<std::size_t>(p - 1)] = earlier ? 0 : v;
                    ASSERT_EQ(t.distinctNumber(d, w, p), distinct[static_cast<std::size_t>(p - 1)]) << p;
                    set.set(v);
                }
                ASSERT_EQ(t.wheel(d, w), plain);
                ASSERT_EQ(t.distinctWheel(d, w), distinct);
                ASSERT_EQ(t.mask(d, w), set);
                ASSERT_EQ(t.wheelDrawn(d, w), !set.empty());

                // Five distinct numbers come back in ascending order; anything else as zeros.
                std::array<int, kPositions> ascending{};
                if (std::count(distinct.begin(), distinct.end(), 0) == 0) {
                    ascending = plain;
                    std::sort(ascending.begin(), ascending.end());
                }
                const std::uint8_t *five = t.ascendingFive(d, w);
                for (int i = 0; i < kPositions; ++i)
                    ASSERT_EQ(five[i], ascending[static_cast<std::size_t>(i)]) << "ascending " << i;

                for (int n = 0; n <= 91; ++n) {
                    int first = 0;
                    for (int p = kPositions; p >= 1; --p)
                        if (n >= 1 && plain[static_cast<std::size_t>(p - 1)] == n)
                            first = p;
                    ASSERT_EQ(t.positionOf(d, w, n), first) << "number " << n;
                    for (unsigned bits : test::everyPositionMask()) {
                        bool at = false;
                        for (int p = 1; p <= kPositions; ++p)
                            at = at || (n >= 1 && ((bits >> p) & 1U) && plain[static_cast<std::size_t>(p - 1)] == n);
                        // A number standing twice is at its first place only.
                        if (first > 0 && (((bits >> first) & 1U) == 0))
                            at = false;
                        ASSERT_EQ(t.numberAt(d, w, n, bits), at) << "number " << n << " positions " << bits;
                    }
                }
            }
        // The sets of a run of draws, wheel after wheel.
        for (int first = 0; first <= count + 1; first += std::max(1, count / 7))
            for (int last = first - 1; last <= count + 1; last += std::max(1, count / 5)) {
                const std::span<const NumberMask> run = t.wheelMasks(first, last);
                if (first < 1 || last > count || last < first) {
                    EXPECT_TRUE(run.empty()) << first << ".." << last;
                    continue;
                }
                ASSERT_EQ(run.size(), static_cast<std::size_t>(last - first + 1) * kWheelCount);
                for (int d = first; d <= last; ++d)
                    for (int w = 0; w < kWheelCount; ++w)
                        ASSERT_EQ(run[static_cast<std::size_t>((d - first) * kWheelCount + w)], t.mask(d, w));
            }
    }
}

TEST(DrawTableReference, DatesProgressivesAndTheModelList)
{
    for (const Source &s : sources()) {
        SCOPED_TRACE(s.name);
        DrawTable t(s.draws);
        const int count = static_cast<int>(s.draws.size());
        EXPECT_TRUE(t.date(0).isEmpty());
        EXPECT_TRUE(t.date(count + 1).isEmpty());
        EXPECT_EQ(t.monthProgressive(0), 0);
        EXPECT_EQ(t.yearProgressive(count + 1), 0);
        int monthRun = 0, yearRun = 0;
        for (int d = 1; d <= count; ++d) {
            const QString &text = s.draws[static_cast<std::size_t>(d - 1)].date;
            const QDate day = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
            ASSERT_EQ(t.date(d), text);
            ASSERT_EQ(t.day(d), day.day());
            ASSERT_EQ(t.month(d), day.month());
            ASSERT_EQ(t.year(d), day.year());
            // A run goes on while the month of the same year goes on.
            const QDate before =
                d > 1 ? QDate::fromString(s.draws[static_cast<std::size_t>(d - 2)].date, QStringLiteral("dd/MM/yyyy"))
                      : QDate();
            monthRun = d > 1 && before.month() == day.month() && before.year() == day.year() ? monthRun + 1 : 1;
            yearRun = d > 1 && before.year() == day.year() ? yearRun + 1 : 1;
            ASSERT_EQ(t.monthProgressive(d), monthRun) << text.toStdString();
            ASSERT_EQ(t.yearProgressive(d), yearRun) << text.toStdString();
        }

        // The model list: draws first..drawCount; none below 1.
        EXPECT_EQ(t.modelCount(), count);
        for (int first : {1, 2, count / 2, count, count + 1, count + 5}) {
            if (first < 1)
                continue;
            SCOPED_TRACE("first " + std::to_string(first));
            ASSERT_TRUE(t.buildModelOrder(first));
            ASSERT_EQ(t.modelCount(), std::max(0, count - first + 1));
            EXPECT_EQ(t.modelOrder(0), 0);
            EXPECT_EQ(t.modelOrder(t.modelCount() + 1), 0);
            for (int k = 1; k <= t.modelCount(); ++k)
                ASSERT_EQ(t.modelOrder(k), first + k - 1);
        }
        t.setLastDrawIndex(count - 1);
        EXPECT_FALSE(t.buildModelOrder(0));
        EXPECT_EQ(t.lastDrawIndex(), count - 1) << "a refused build leaves the table as it was";
        ASSERT_TRUE(t.buildModelOrder(1));
        EXPECT_EQ(t.lastDrawIndex(), count);
    }
}

// A typed date finds the first draw of 1..limit whose text equals it, never a later one,
// and no text that is only the same day written otherwise.
TEST(DrawTableReference, DateLookUpFindsTheFirstExactTextWithinTheLimit)
{
    for (const Source &s : sources()) {
        SCOPED_TRACE(s.name);
        std::vector<DrawRecord> draws = s.draws;
        // Two draws share a date text, as a foreign archive may hold.
        if (draws.size() > 3)
            draws[draws.size() - 1].date = draws[draws.size() - 3].date;
        const DrawTable t(draws);
        const int count = t.drawCount();
        std::vector<QString> texts{QString(), QStringLiteral("1/1/2000"), QStringLiteral("31/12/1999")};
        for (const DrawRecord &r : draws) {
            texts.push_back(r.date);
            const QDate day = QDate::fromString(r.date, QStringLiteral("dd/MM/yyyy"));
            texts.push_back(day.toString(QStringLiteral("d/M/yyyy")));
        }
        for (const QString &text : texts)
            for (int limit : {0, 1, count / 2, count - 1, count, count + 10}) {
                int want = 0;
                for (int i = 1; i <= std::min(limit, count) && want == 0; ++i)
                    if (!text.isEmpty() && draws[static_cast<std::size_t>(i - 1)].date == text)
                        want = i;
                ASSERT_EQ(findDrawByDate(t, text, limit), want) << text.toStdString() << " up to " << limit;
                if (!text.isEmpty()) {
                    ASSERT_EQ(t.findDate(text, limit), want);
                }
            }
    }
}
