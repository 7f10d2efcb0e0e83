#include "core/MonthDrawCounts.h"
#include "core/Random.h"
#include "tests/support/ArchiveFixture.h"
#include "tests/support/GeneratedArchives.h"

#include <QDate>

#include <gtest/gtest.h>

#include <map>

using namespace qv;

// The draws of one month of every year after a given one, against a count of the stored
// dates: random gaps of 1 to 40 days over eleven years, every month and a year before,
// inside and after the archive.
TEST(MonthDrawCounts, CountsTheStoredDatesOfTheMonthYearByYear)
{
    test::ArchiveFixture fx;
    Random random(5);
    std::vector<DrawRecord> draws = test::generatedDraws({300, 5, 1, 89, 0.1});
    QDate day(2010, 12, 31);
    for (DrawRecord &r : draws) {
        day = day.addDays(random.oneTo(40));
        r.date = day.toString(QStringLiteral("dd/MM/yyyy"));
    }
    const db::Database archive = db::Database::open(fx.writeArchive(QStringLiteral("a.db"), draws));
    for (int month = 1; month <= 12; ++month)
        for (int afterYear : {0, 2009, 2010, 2011, 2015, day.year() - 1, day.year()}) {
            SCOPED_TRACE("month " + std::to_string(month) + " after " + std::to_string(afterYear));
            std::map<int, int> want;
            for (const DrawRecord &r : draws) {
                const QDate d = QDate::fromString(r.date, QStringLiteral("dd/MM/yyyy"));
                if (d.month() == month && d.year() > afterYear)
                    ++want[d.year()];
            }
            const std::vector<MonthDrawCount> rows = drawsPerMonth(archive, afterYear, month);
            ASSERT_EQ(rows.size(), want.size());
            auto it = want.begin();
            for (const MonthDrawCount &row : rows) {
                EXPECT_EQ(row.year, it->first);
                EXPECT_EQ(row.month, month);
                EXPECT_EQ(row.draws, it->second);
                ++it;
            }
        }
}
