/*
 * Times the spy case search and the work built on its cases. The search lists 200 cases of 20
 * Colpi on the full archive, with avoidOverlaps set. The benchmarks then verify nine forecasts
 * over those cases and build the Spaziogramma together with the verification strip. The last two
 * benchmarks list their cases once, outside the timed loop, and time only the later steps.
 */
#include "bench/BenchSupport.h"
#include "core/Random.h"
#include "analysis/CaseSearch.h"
#include "analysis/ForecastVerification.h"
#include "spy/Spaziogramma.h"
#include "spy/VerificationPeriods.h"
#include "tests/support/SearchFixtures.h"

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace qv;

using namespace qv::bench;

namespace {

CaseSearchSettings twoHundredCases()
{
    CaseSearchSettings s;
    s.referenceDraw = kMaxDraws;
    s.requestedCases = 200;
    s.playCount = 20;
    s.detectionWheel = 0;
    s.avoidOverlaps = true;
    return s;
}

void BM_ListSpyCases200(benchmark::State &state)
{
    const DrawTable &t = fullArchive();
    const CaseSearchSettings s = twoHundredCases();
    for (auto _ : state) {
        CaseList list = ListSpyCases(t, s);
        benchmark::DoNotOptimize(list.cases.data());
    }
}
BENCHMARK(BM_ListSpyCases200);

void BM_VerifyForecasts9On200Cases(benchmark::State &state)
{
    const DrawTable &t = fullArchive();
    // The cases and the forecast list are prepared once. Only VerifyForecasts is timed.
    CaseList cases = ListSpyCases(t, twoHundredCases());
    ForecastList list = nineForecasts();
    const VerifyPolicy policy = spyVerifyPolicy(cases, kAllWheelBits);
    for (auto _ : state) {
        VerificationResult r = VerifyForecasts(cases, list, t, policy);
        benchmark::DoNotOptimize(r.counts.positive);
    }
    // The counter reports how many cases were actually listed.
    state.counters["cases"] = cases.size();
}
BENCHMARK(BM_VerifyForecasts9On200Cases);

void BM_SpaziogrammaAndStrip200(benchmark::State &state)
{
    const DrawTable &t = fullArchive();
    CaseList cases = ListSpyCases(t, twoHundredCases());
    ForecastList list = nineForecasts();
    // The forecasts are verified once before the loop. The timed part only builds the Spaziogramma
    // and the periods from the cases and list as they stand afterwards.
    VerifyForecasts(cases, list, t, spyVerifyPolicy(cases, kAllWheelBits));
    for (auto _ : state) {
        const Spaziogramma g = Spaziogramma::build(cases, list, 20, true);
        const VerificationPeriods v(cases, t, 20);
        // One screenful of strip cells, as a view paints them.
        int marked = 0;
        // The walk covers at most 40 case rows and 300 strip columns from kFirstStripColumn. Fewer
        // rows are read when the periods hold fewer cases.
        for (int r = 1; r <= std::min(40, v.caseRows()); ++r)
            for (int c = VerificationPeriods::kFirstStripColumn; c < VerificationPeriods::kFirstStripColumn + 300; ++c)
                marked += v.cell(r, c) != StripCell::Empty;
        benchmark::DoNotOptimize(marked);
        // Reading one cell keeps the built Spaziogramma from being optimised away.
        benchmark::DoNotOptimize(g.colpo(1, 1));
    }
}
BENCHMARK(BM_SpaziogrammaAndStrip200);

}  // namespace
