// The date searches of the draw bars walk the whole archive when the date is missing.

#include "core/DateLookup.h"
#include "core/DrawTable.h"
#include "core/Random.h"

#include <benchmark/benchmark.h>

#include <QDate>

namespace {

// The table is built once, on the first call, and every iteration reuses it. It holds kMaxDraws
// records whose dates step three days apart from the start day, and each number on each wheel
// comes from rnd.oneTo(90).
const qv::DrawTable &fullArchive()
{
    static const qv::DrawTable t = [] {
        qv::Random rnd;
        std::vector<qv::DrawRecord> recs(qv::kMaxDraws);
        QDate day(1939, 1, 7);
        for (qv::DrawRecord &r : recs) {
            // The dates are stored as dd/MM/yyyy text, the same format as the key that the
            // benchmark searches for.
            r.date = day.toString(QStringLiteral("dd/MM/yyyy"));
            day = day.addDays(3);
            for (auto &wheel : r.numbers)
                for (auto &n : wheel)
                    n = static_cast<std::uint8_t>(rnd.oneTo(90));
        }
        return qv::DrawTable(std::move(recs));
    }();
    return t;
}

void BM_DateLookupMissing(benchmark::State &state)
{
    const qv::DrawTable &t = fullArchive();
    // 31 February is not a valid date, so no stored date text can equal it. Each timed call
    // therefore ends without a match.
    const QString missing = QStringLiteral("31/02/2001");
    for (auto _ : state)
        benchmark::DoNotOptimize(qv::findDrawByDate(t, missing, t.lastDrawIndex()));
}
BENCHMARK(BM_DateLookupMissing);

}  // namespace
