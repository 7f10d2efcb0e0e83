// The spy window's searches and rankings on a full 9999-draw archive: 200 uncovered
// cases of 20 Colpi, every wheel played; "Elabora tutte" over 10,000 stored rows.
#include "analysis/AmbataRanking.h"
#include "spy/ClassicTables.h"
#include "analysis/FormationCoverage.h"
#include "analysis/FormationSearch.h"
#include "tests/support/FormationSearchReference.h"
#include "spy/NumberGroups.h"
#include "spy/StoredTableEvaluation.h"
#include "spy/StoredTables.h"
#include "tests/support/SearchFixtures.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qv;
using namespace qv::test;

namespace {

struct SpyArchive {
    DrawTable table;
    CaseList cases;
    PlayWheels wheels = allPlayWheels();

    SpyArchive()
    {
        Random r(90);
        table = syntheticArchive(kMaxDraws, r, 4000);
        cases = spreadCases(kMaxDraws, 200, 20, r);
    }
};

const SpyArchive &archive()
{
    static const SpyArchive a;
    return a;
}

// A program database with 20 tables of 500 rows, 5 to 12 numbers a row.
struct StoredRows {
    QTemporaryDir dir;
    db::Database db;
    StoredRows()
    {
        db = db::Database::open(dir.filePath(QStringLiteral("Db90.db")), db::Database::Mode::Create);
        createStoredTablesSchema(db);
        Random r(7);
        db::Transaction tx(db);
        for (int t = 1; t <= 20; ++t) {
            const int columns = 5 + t % 8;
            std::vector<QString> rows;
            for (int i = 0; i < 500; ++i) {
                std::vector<int> v;
                while (static_cast<int>(v.size()) < columns)
                    if (const int n = r.oneTo(90); std::find(v.begin(), v.end(), n) == v.end())
                        v.push_back(n);
                rows.push_back(compositionText(v));
            }
            addStoredTable(db, t, columns, QStringLiteral("Tabella %1").arg(t), rows);
        }
        tx.commit();
    }
};

StoredRows &storedRows()
{
    static StoredRows s;
    return s;
}

void searchBench(benchmark::State &state, const FormationSearchSettings &s, bool reference)
{
    const SpyArchive &a = archive();
    for (auto _ : state) {
        Random random;
        const FormationSearchResult r = reference ? referenceFormationSearch(s, a.table, a.cases, a.wheels, random)
                                                  : FormationSearch(s).run(a.table, a.cases, a.wheels, random);
        benchmark::DoNotOptimize(r.candidates.data());
    }
}

void BM_Terni10(benchmark::State &state)
{
    searchBench(state, FormationSearchSettings::spyTriples(10, kMaxDraws), false);
}
void BM_Terni10_Reference(benchmark::State &state)
{
    searchBench(state, FormationSearchSettings::spyTriples(10, kMaxDraws), true);
}
void BM_Ambi(benchmark::State &state)
{
    searchBench(state, FormationSearchSettings::spyPairs(static_cast<int>(state.range(0)), kMaxDraws), false);
}
void BM_Ambi_Reference(benchmark::State &state)
{
    searchBench(state, FormationSearchSettings::spyPairs(static_cast<int>(state.range(0)), kMaxDraws), true);
}

void BM_AllPairs(benchmark::State &state)
{
    const SpyArchive &a = archive();
    for (auto _ : state)
        benchmark::DoNotOptimize(CountAllPairs(a.table, a.cases, a.wheels, kMaxDraws, kMaxDraws).candidates.data());
}

void BM_OneAmbata(benchmark::State &state)
{
    const SpyArchive &a = archive();
    for (auto _ : state)
        benchmark::DoNotOptimize(RankSingleNumbers(a.table, a.cases, a.wheels, true).data());
}

void BM_TwoAmbate(benchmark::State &state)
{
    const SpyArchive &a = archive();
    for (auto _ : state)
        benchmark::DoNotOptimize(RankNumberPairsEither(a.table, a.cases, a.wheels, true).data());
}

void BM_GroupsElabora(benchmark::State &state)
{
    const SpyArchive &a = archive();
    const std::vector<NumberGroup> groups = BuildNumberGroups(GroupFamily::SymmetricTriplets);
    for (auto _ : state)
        benchmark::DoNotOptimize(RankGroupCoverage(groups, a.table, a.cases, a.wheels, 2).data());
}

void BM_ElaboraTutte(benchmark::State &state)
{
    const SpyArchive &a = archive();
    StoredRows &s = storedRows();
    for (auto _ : state) {
        const std::vector<StoredRow> rows = QueryStoredTables(s.db, StoredTableFilter::all(5));
        benchmark::DoNotOptimize(EvaluateStoredTables(a.table, a.cases, a.wheels, rows, {5, false}).data());
        state.counters["rows"] = static_cast<double>(rows.size());
    }
}

// The evaluation alone at every sorte: the cost differs with how rarely rows come out.
void BM_EvaluateStoredRows(benchmark::State &state)
{
    const SpyArchive &a = archive();
    const std::vector<StoredRow> rows = QueryStoredTables(storedRows().db, StoredTableFilter::all(1));
    const StoredTableSettings settings{static_cast<int>(state.range(0)), false};
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateStoredTables(a.table, a.cases, a.wheels, rows, settings).data());
}

void BM_ElaboraTutte_Reference(benchmark::State &state)
{
    const SpyArchive &a = archive();
    StoredRows &s = storedRows();
    for (auto _ : state) {
        const std::vector<StoredRow> rows = QueryStoredTables(s.db, StoredTableFilter::all(5));
        benchmark::DoNotOptimize(referenceEvaluateStoredTables(a.table, a.cases, a.wheels, rows, {5, false}).data());
    }
}

}  // namespace

BENCHMARK(BM_Terni10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Terni10_Reference)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Ambi)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ambi_Reference)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_AllPairs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneAmbata)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoAmbate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupsElabora)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElaboraTutte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EvaluateStoredRows)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElaboraTutte_Reference)->Unit(benchmark::kMillisecond)->Iterations(1);
