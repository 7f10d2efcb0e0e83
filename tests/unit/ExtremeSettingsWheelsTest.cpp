/*
 * Runs each wheel-pair and workbench computation with extreme integers against one shared
 * synthetic table of kDraws draws. Each Setting pairs a name with an Answer, which runs one
 * computation for a single value and renders its result as text, and may carry a Cut that clamps
 * the value to the range the setting accepts. The builders inside settings() fix every other
 * argument, so only the tested one varies. The single test calls every answer on each extreme
 * value, checks that a cut setting answers exactly as it does for the clamped value, and checks
 * that its answers are not all alike.
 */
#include "analysis/CaseWindows.h"
#include "analysis/OccurrenceIndex.h"
#include "core/DrawBounds.h"
#include "core/Random.h"
#include "core/SyntheticDraws.h"
#include "wheelpairs/PivotAmboDerivation.h"
#include "wheelpairs/PivotAmboSearch.h"
#include "wheelpairs/SelectedWheels.h"
#include "wheelpairs/WheelRelations.h"
#include "wheelpairs/WheelSetDelays.h"
#include "workbench/CompanionRankings.h"
#include "workbench/NumberClasses.h"
#include "workbench/PairSums.h"
#include "workbench/PrecursorSearches.h"
#include "workbench/SignalChecks.h"
#include "workbench/WheelPresences.h"
#include "workbench/WorkbenchCases.h"
#include "workbench/WorkbenchForecasts.h"
#include "workbench/WorkbenchMonitorFeed.h"

#include "tests/support/WheelPairReference.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>

using namespace qv;

// The wheel-pair and workbench computations on settings no window passes: each returns,
// reads nothing outside the table (the sanitizer build sees any overflow), and where it
// cuts a setting, answers as it does for the cut value.

namespace {

// Size of the synthetic table. It is also the upper bound of the draw cuts and the reference draw
// in most settings, so changing it moves every expected range.
constexpr int kDraws = 150;

// Shared inputs built once: a draw table, an occurrence index over it, the workbench cases found
// in it and two forecasts.
struct Fixture {
    // Must stay the first member. Members initialize in declaration order, and both the index and
    // the case list read the table.
    DrawTable table{syntheticDraws(kDraws, 3)};
    OccurrenceIndex index{table};
    // Search for wheel 1, reference draw kDraws, count 8, Colpi 5 and all positions, in the field
    // order that the workbench-case settings below vary one at a time.
    CaseList cases = listWorkbenchCases(table, {1, kDraws, 8, 5, kAllPositionBits});
    ForecastList forecasts;

    Fixture()
    {
        // Two forecasts of different sizes, both appended with the same second argument.
        for (const std::vector<int> &numbers : {std::vector<int>{5, 90}, {12, 33, 47}}) {
            ForecastCandidate c;
            c.setNumbers(numbers);
            forecasts.append(c, 2);
        }
        // Runs after every append, so it covers both forecasts that the signal, current-signal and
        // monitor-feed settings read.
        forecasts.activateAll();
    }
};

// A function-local static is built on the first call and reused afterwards, so every lambda that
// captures a reference into it stays valid for the whole run.
const Fixture &fixture()
{
    static const Fixture f;
    return f;
}

// Small writers that turn an answer into comparable text.
std::ostream &operator<<(std::ostream &o, const std::vector<int> &v)
{
    // Each element is followed by a comma, so an empty vector writes nothing and {1, 2} writes
    // "1,2,".
    for (int x : v)
        o << x << ',';
    return o;
}
// The same writer for fixed-size arrays of any length.
template <std::size_t N> std::ostream &operator<<(std::ostream &o, const std::array<int, N> &v)
{
    for (int x : v)
        o << x << ',';
    return o;
}
// Runs a writer into a string stream and returns what it wrote, so each answer becomes one
// comparable string.
std::string text(const std::function<void(std::ostream &)> &write)
{
    std::ostringstream o;
    write(o);
    return o.str();
}

std::string casesText(const CaseList &cases)
{
    // Each case writes five fields and a ';', so a change to any field of any case changes the
    // text.
    return text([&](std::ostream &o) {
        for (const CaseRecord &c : cases.cases)
            o << c.draw << '/' << c.start << '/' << c.end << '/' << c.position << '/' << c.covered << ';';
    });
}

std::string pivotText(const PivotAmboRun &run)
{
    return text([&](std::ostream &o) {
        // The outcome is cast to int so it prints as a number. The run's tallies follow all the
        // cases.
        for (const PivotAmboCase &c : run.cases)
            o << c.draw << c.firstWheel << c.secondWheel << ' ' << c.values.aa << ' ' << c.colpi << ' ' << c.colpo
              << ' ' << static_cast<int>(c.outcome) << ' ' << c.g << ';';
        o << run.tallies.positives << ' ' << run.tallies.negatives << ' ' << run.tallies.pending;
    });
}

std::string presenceText(const PresenceListing &l)
{
    // Rows first, then the per-wheel statistics, then the total and the largest gap.
    return text([&](std::ostream &o) {
        for (const PresenceRow &r : l.rows)
            o << r.draw << '/' << r.wheels << '/' << r.progr << '/' << r.gap << ';';
        for (const WheelPresenceStats &s : l.stats)
            o << s.presences << '/' << s.currentDelay << '/' << s.spacing << ';';
        o << l.total << ' ' << l.largestGap;
    });
}

std::string delayRowsText(const std::vector<WheelSetRow> &rows)
{
    return text([&](std::ostream &o) {
        for (const WheelSetRow &r : rows)
            o << r.wheels << '/' << r.maxDelay << '/' << r.currentDelay << '/' << r.presence << ';';
    });
}

std::string candidatesText(const std::vector<FormationCandidate> &rows)
{
    return text([&](std::ostream &o) {
        for (const FormationCandidate &r : rows)
            o << r.covered << ':' << r.numbers << ';';
    });
}

std::string signalText(const std::vector<SignalRow> &rows)
{
    return text([&](std::ostream &o) {
        // The found text is converted to a standard string so the stream can write it.
        for (const SignalRow &r : rows)
            o << r.draw << '/' << r.back << '/' << r.forecastHits << '/' << r.found.toStdString() << '/' << r.sumPairs
              << '/' << r.distancePairs << ';';
    });
}

using Answer = std::function<std::string(int)>;
using Cut = std::function<int(int)>;

// Clamps inclusively to low..high. For example, between(0, 90) maps INT_MIN to 0, 150 to 90 and
// leaves 45 alone. std::clamp needs low <= high, which every cut here keeps.
Cut between(int low, int high)
{
    return [=](int v) { return std::clamp(v, low, high); };
}
// A draw that ends a range or a window: cut to 0..drawCount.
const Cut kLastDraw = between(0, kDraws);
// A draw that starts a range: cut to 1..drawCount + 1.
const Cut kFirstDraw = between(1, kDraws + 1);
// A count of draws: cut to 0..drawCount.
const Cut kDrawCount = between(0, kDraws);
// A wheel index: cut to 0..kWheelCount - 1.
const Cut kWheel = between(0, kWheelCount - 1);

// One checked argument. The name is shown in failure traces, the answer runs the computation, and
// the cut, when present, is the clamp the answer must agree with.
struct Setting {
    const char *name;
    Answer answer;
    std::optional<Cut> cut;  // empty: any answer will do, as long as it comes
};

// Every builder captures the table or the fixture by reference. This holds for the whole run
// because fixture() returns a static.
std::vector<Setting> settings()
{
    const Fixture &f = fixture();
    const DrawTable &t = f.table;
    // Starts every pivot run from default options with quota 30 and end draw kDraws. The setter
    // may then overwrite one of them, or other options, before the search runs.
    const auto pivot = [&t](std::function<void(PivotAmboOptions &, int &, int)> set) {
        return [&t, set](int v) {
            PivotAmboOptions o;
            o.quota = 30;
            int end = kDraws;
            set(o, end, v);
            return pivotText(FindPivotAmboCases(t, o, end));
        };
    };
    // Evaluates range(v) twice. One call ranks pairs of wheels and fills the per-wheel delays; the
    // other computes the support reference statistics for mask 0x3U. Both go into one answer, so a
    // cut must hold for both.
    const auto delays = [&f](std::function<DelayRange(int)> range) {
        return [&f, range](int v) {
            PerWheelDelays perWheel;
            const std::string rows = delayRowsText(RankWheelCombinations(f.index, 2, range(v), true, &perWheel));
            const DelayStats one = test::ComputeDelayStats(f.index, 0x3U, range(v));
            return rows + text([&](std::ostream &o) {
                       o << perWheel.presences << perWheel.maxDelay << perWheel.currentDelay << one.occurrences
                         << one.maxDelay << '/' << one.currentDelay;
                   });
        };
    };
    const auto presences = [&f](std::function<PresenceSettings(int)> s) {
        return [&f, s](int v) { return presenceText(listPresences(f.table, f.index, s(v))); };
    };
    // The second part of the occurrence argument is fixed at {30, 2}; only the occurrence and the
    // settings vary.
    const auto precursorCounts = [&t](std::function<std::pair<CountedOccurrence, PrecursorSettings>(int)> s) {
        return [&t, s](int v) {
            const auto [occurrence, settings] = s(v);
            return text([&](std::ostream &o) { o << CountWheelPrecursors(t, {occurrence, {30, 2}}, settings); });
        };
    };
    const auto situation = [&t](std::function<std::pair<int, PrecursorSettings>(int)> s) {
        return [&t, s](int v) {
            const auto [last, settings] = s(v);
            // Zero-initialized, then every entry is set to 1, so the counts are the same for every
            // value.
            PrecursorCounts counts{};
            counts.fill(1);
            const CurrentSituation now = currentSituationOf(t, counts, last, settings);
            return text([&](std::ostream &o) {
                for (const SituationRow &r : now.rows)
                    o << r.draw << ':' << r.numbers;
                // An absent mean is written as -1.
                o << now.mean.value_or(-1);
            });
        };
    };
    const auto classesNow = [&t](std::function<std::array<int, 3>(int)> s) {
        return [&t, s](int v) {
            const auto [wheel, reference, colpi] = s(v);
            const ClassCountRow row = CountClassesNow(t, wheel, reference, colpi, NumberClass::Decade);
            return text([&](std::ostream &o) { o << row.counts; });
        };
    };
    const auto workbenchCases = [&t](std::function<WorkbenchSearch(int)> s) {
        return [&t, s](int v) { return casesText(listWorkbenchCases(t, s(v))); };
    };
    const auto signalChecks = [&f](std::function<std::array<int, 4>(int)> s) {
        return [&f, s](int v) {
            const auto [wheel, colpi, sum, distance] = s(v);
            return signalText(ListSignalChecks(f.table, f.cases, f.forecasts, wheel, colpi, sum, distance));
        };
    };
    const auto current = [&f](std::function<std::array<int, 3>(int)> s) {
        return [&f, s](int v) {
            const auto [wheel, testDraw, colpi] = s(v);
            return text([&](std::ostream &o) {
                for (const CurrentSignalRow &r : ListCurrentSignals(f.table, f.forecasts, wheel, testDraw, colpi))
                    o << r.draw << r.numbers.toStdString() << ';';
            });
        };
    };
    const auto feed = [&f](std::function<std::array<int, 3>(int)> s) {
        return [&f, s](int v) {
            const auto [wheel, reference, colpi] = s(v);
            const MonitorFeed m = workbenchMonitorFeed(f.cases, f.forecasts, wheel, reference, colpi);
            return text([&](std::ostream &o) {
                o << m.wheel << ' ' << m.playCount << ';';
                for (const MonitorCase &c : m.cases)
                    o << c.draw << '/' << c.start << ';';
            });
        };
    };
    // Folds the pair counts into one integer as count * (first + 91 * second). For example, the
    // pair (5, 90) counted twice adds 2 * (5 + 8190) = 16390.
    const auto afterCases = [&f](std::function<std::pair<int, int>(int)> s) {
        return [&f, s](int v) {
            const auto [wheel, colpi] = s(v);
            int pairs = 0;
            for (const PairCount &p : countPairsAfterCases(f.table, f.cases, wheel, colpi))
                pairs += p.count * (p.first + 91 * p.second);
            return text([&](std::ostream &o) { o << countAmbateAfterCases(f.table, f.cases, wheel, colpi) << pairs; });
        };
    };
    const auto search = [&f](bool pairs, std::function<std::pair<int, int>(int)> s) {
        return [&f, pairs, s](int v) {
            const auto [size, reference] = s(v);
            // A fresh generator with the same seed on each call means the run on v and the run on
            // its cut value see the same random sequence. Without it, the comparison could fail by
            // chance.
            Random random(11);
            const PlayWheels wheels = playWheelsOf(0x3U);
            const FormationSearchResult r =
                pairs ? SearchPairFormations(f.table, f.cases, wheels, size, reference, random)
                      : SearchSingleFormations(f.table, f.cases, wheels, size, reference, random);
            return candidatesText(r.candidates);
        };
    };
    const auto forecastList = [&f](std::function<void(WorkbenchForecasts &, int)> act) {
        return [&f, act](int v) {
            // Works on copies, because the fixture is const. Each call starts from the same cases
            // and forecasts, so later settings and the comparison call with the cut value are not
            // affected.
            CaseList cases = f.cases;
            ForecastList list = f.forecasts;
            WorkbenchForecasts w(cases, list);
            act(w, v);
            return casesText(cases) + text([&](std::ostream &o) { o << w.tally().positive << ' ' << list.size(); });
        };
    };
    // Marks settings whose answer only has to come back.
    const auto noCut = std::nullopt;

    return {
        // Wheel pairs.
        {"derivation n1",
         [](int v) {
             return text([&](std::ostream &o) {
                 // Varies the first argument alone. Values below 0 must answer as 0, and values
                 // above 90 as 90.
                 const PivotAmboDerivation d = derivePivotAmbo(v, 7, 12, 4, false, true);
                 o << d.n3 << ' ' << d.n4 << ' ' << d.aa;
             });
         },
         between(0, 90)},
        {"derivation numbers, major and minor",
         [](int v) {
             // The same v is passed as both numbers.
             const PivotAmboDerivation d = derivePivotAmbo(30, v, v, 9, true, false);
             return text([&](std::ostream &o) { o << d.aa << ' ' << d.v1 << ' ' << d.v2 << ' ' << d.n10; });
         },
         between(0, 90)},
        {"repeated distance",
         [](int v) {
             // v appears in two places of the first argument.
             return std::to_string(repeatedDistance({v, 3, v, 0}, true));
         },
         noCut},
        {"pivot Colpi", pivot([](PivotAmboOptions &o, int &, int v) { o.colpi = v; }), kDrawCount},
        {"pivot end draw", pivot([](PivotAmboOptions &, int &end, int v) { end = v; }), kLastDraw},
        {"pivot quota", pivot([](PivotAmboOptions &o, int &, int v) { o.quota = v; }), between(1, INT_MAX)},
        {"pivot wheels and positions", pivot([](PivotAmboOptions &o, int &, int v) {
             // A negative v converts to an unsigned mask with high bits set; -1 becomes all ones,
             // so the masks range from empty to full.
             o.wheels = static_cast<unsigned>(v);
             o.positions = static_cast<unsigned>(v);
             o.isotopy = true;
             o.isotopyPositions = v;
         }),
         noCut},
        {"pivot verification of any draw",
         [&t](int v) {
             // A case built by hand, with the same v as its draw and both wheels, is verified
             // against fixed derived values.
             PivotAmboCase c;
             c.draw = v;
             c.firstWheel = v;
             c.secondWheel = v;
             c.values = derivePivotAmbo(10, 20, 30, 10, false, true);
             PivotAmboOptions o;
             o.colpi = v;
             verifyPivotAmboCase(t, o, c);
             return text([&](std::ostream &o) { o << c.colpo << ' ' << static_cast<int>(c.outcome); });
         },
         noCut},
        {"selected wheels start",
         [&t](int v) {
             // Varies the start draw over all wheels and positions. Starts below 1 must answer as
             // 1, and starts past kDraws + 1 as kDraws + 1.
             const SelectedWheelsAnalysis a = AnalyseSelectedWheels(t, kAllWheelBits, kAllPositionBits, v, kDraws);
             return text([&](std::ostream &o) { o << a.totalHits << ' ' << a.stripColumns << a.distanceCounts; });
         },
         kFirstDraw},
        {"selected wheels end",
         [&t](int v) {
             // OR-ing with 1U keeps bit 0 set in the wheel mask even for v = 0, where the position
             // mask is empty. windows[0] is read, so the analysis must return at least one window
             // for every value.
             const SelectedWheelsAnalysis a =
                 AnalyseSelectedWheels(t, static_cast<unsigned>(v) | 1U, static_cast<unsigned>(v), 1, v);
             return text([&](std::ostream &o) { o << a.totalHits << ' ' << a.stripColumns << a.windows[0].hits; });
         },
         noCut},
        {"wheel-set delays start", delays([](int v) {
             return DelayRange{v, kDraws, kAllPositionBits, kDraws};
         }),
         kFirstDraw},
        {"wheel-set delays end", delays([](int v) {
             return DelayRange{1, v, kAllPositionBits, kDraws};
         }),
         kLastDraw},
        {"wheel-set delays counted to", delays([](int v) {
             // The count limit is cut to kMaxDraws rather than to the table size.
             return DelayRange{1, kDraws, kAllPositionBits, v};
         }),
         between(0, kMaxDraws)},
        {"wheel-set delays positions", delays([](int v) {
             return DelayRange{1, kDraws, static_cast<unsigned>(v), kDraws};
         }),
         noCut},
        {"wheel sets of size",
         [&f](int v) {
             // The count of wheel sets of size v is written before the ranking for that size.
             const DelayRange all{1, kDraws, kAllPositionBits, kDraws};
             return std::to_string(wheelSetsOfSize(v).size()) +
                    delayRowsText(RankWheelCombinations(f.index, v, all, false));
         },
         noCut},
        {"wheel relations",
         [](int v) {
             // A default-constructed relations object, queried with v and empty second arguments.
             const WheelRelations r;
             return text([&](std::ostream &o) { o << r.related(v, 3, {}) << r.relatedMask(v, {}) << r.inGmtv(v); });
         },
         noCut},
        // Workbench presences.
        {"presences first", presences([](int v) {
             return PresenceSettings{v, kDraws, kAllWheelBits};
         }),
         kFirstDraw},
        {"presences last", presences([](int v) {
             return PresenceSettings{1, v, kAllWheelBits};
         }),
         kLastDraw},
        {"presences wheels and positions", presences([](int v) {
             // The same v serves as both masks, with the final flag set.
             return PresenceSettings{1, kDraws, static_cast<unsigned>(v), static_cast<unsigned>(v), true};
         }),
         noCut},
        {"one wheel's presences",
         [&f](int v) { return presenceText(ListWheelPresences(f.table, f.index, v, v, v, static_cast<unsigned>(v))); },
         noCut},
        {"gap classes",
         [](int v) {
             return text([&](std::ostream &o) {
                 // v appears in both arguments of one call and as the second argument of another.
                 o << static_cast<int>(gapClassOf(v)) << gapBarPercent(v, v) << gapBarPercent(3, v);
             });
         },
         noCut},
        {"precursor Colpi", precursorCounts([](int v) {
             // Occurrence at draw 40 on wheel 1; only the Colpi value varies, cut to 0..kDraws.
             return std::pair{CountedOccurrence{40, 1}, PrecursorSettings{2, 0x3E, v}};
         }),
         kDrawCount},
        {"precursor occurrence draw", precursorCounts([](int v) {
             // The occurrence draw is cut to 0..kDraws + 1, one step past the table.
             return std::pair{CountedOccurrence{v, 1}, PrecursorSettings{2, 0x3E, 4}};
         }),
         between(0, kDraws + 1)},
        {"precursor wheel", precursorCounts([](int v) {
             return std::pair{CountedOccurrence{40, 1}, PrecursorSettings{v, static_cast<unsigned>(v), 4}};
         }),
         noCut},
        {"situation Colpi", situation([](int v) {
             return std::pair{kDraws, PrecursorSettings{2, 0x3E, v}};
         }),
         kDrawCount},
        {"situation last draw", situation([](int v) {
             // v is used as the last draw, the wheel and the mask together.
             return std::pair{v, PrecursorSettings{v, static_cast<unsigned>(v), 4}};
         }),
         noCut},
        {"draws to the next 90",
         [&f](int v) {
             return text([&](std::ostream &o) {
                 // v varies the first argument, then the second, then both.
                 o << drawsToNextNinety(f.index, v, kDraws) << drawsToNextNinety(f.index, 10, v)
                   << drawsToNextNinety(f.index, v, v);
             });
         },
         noCut},
        // Number classes.
        {"classes of a number",
         [](int v) {
             return text([&](std::ostream &o) {
                 o << classOf(NumberClass::Cadence, v) << classMembers(NumberClass::Figure, v).count()
                   << expectedClassCount(NumberClass::Decade, v) << static_cast<int>(bandOf(v, 10.0));
             });
         },
         noCut},
        {"classes per case",
         [&f](int v) {
             std::string out;
             for (const ClassCountRow &r : CountClassesPerCase(f.table, f.cases, v, NumberClass::Figure))
                 out += text([&](std::ostream &o) { o << r.counts; });
             return out;
         },
         noCut},
        {"classes now Colpi", classesNow([](int v) {
             // Wheel 2 and reference kDraws; only Colpi varies.
             return std::array{2, kDraws, v};
         }),
         kDrawCount},
        {"classes now reference and wheel", classesNow([](int v) {
             return std::array{v, v, 5};
         }),
         noCut},
        // Companions, sums and distances.
        {"companions Colpi", afterCases([](int v) {
             // Wheel 1; only Colpi varies.
             return std::pair{1, v};
         }),
         kDrawCount},
        {"companions wheel", afterCases([](int v) {
             return std::pair{v, 4};
         }),
         noCut},
        {"case-draw companions, sums and distances",
         [&f](int v) {
             const CaseDrawCompanions c = countCaseDrawCompanions(f.table, f.cases, v);
             const PairValues p = pairValuesOf(f.table, v, v);
             return text([&](std::ostream &o) {
                 // front() reads the first entry of each result, so each call must return at least
                 // one entry for every value.
                 o << c.numbers.front().count << CountPairSums(f.table, f.cases, v).front().cases
                   << CountPairDistances(f.table, f.cases, v).front().cases << p.count;
             });
         },
         noCut},
        {"play windows after the cases", [&f](int v) { return casesText(playWindowsAfter(f.cases, v)); }, noCut},
        // Cases, searches and signals.
        {"workbench cases wheel", workbenchCases([](int v) {
             // Fields in order: wheel, reference draw, count, Colpi, position mask.
             return WorkbenchSearch{v, kDraws, 8, 5, 0x3E};
         }),
         kWheel},
        {"workbench cases reference", workbenchCases([](int v) {
             return WorkbenchSearch{1, v, 8, 5, 0x3E};
         }),
         kLastDraw},
        {"workbench cases count and positions", workbenchCases([](int v) {
             // v serves as both the count and the position mask.
             return WorkbenchSearch{1, kDraws, v, 5, static_cast<unsigned>(v)};
         }),
         noCut},
        {"workbench cases Colpi", workbenchCases([](int v) {
             return WorkbenchSearch{1, kDraws, 8, v, 0x3E};
         }),
         kDrawCount},
        {"uncovered precursors",
         [&f](int v) { return candidatesText(RankUncoveredPrecursors(f.table, f.cases, playWheelsOf(0x3U), v)); },
         kLastDraw},
        {"pair search reference",
         search(true,
                [](int v) {
                    // Size 3 with reference v; the single search below uses size 2.
                    return std::pair{3, v};
                }),
         kLastDraw},
        {"pair search size",
         search(true,
                [](int v) {
                    return std::pair{v, kDraws};
                }),
         noCut},
        {"single search reference",
         search(false,
                [](int v) {
                    return std::pair{2, v};
                }),
         kLastDraw},
        {"single search size",
         search(false,
                [](int v) {
                    return std::pair{v, kDraws};
                }),
         noCut},
        {"signal checks wheel", signalChecks([](int v) {
             // The values are wheel, Colpi, sum and distance, in that order.
             return std::array{v, 4, 50, 10};
         }),
         kWheel},
        {"signal checks Colpi", signalChecks([](int v) {
             return std::array{1, v, 50, 10};
         }),
         kDrawCount},
        {"signal checks sum and distance", signalChecks([](int v) {
             return std::array{1, 4, v, v};
         }),
         noCut},
        {"current signals wheel", current([](int v) {
             // The values are wheel, test draw and Colpi.
             return std::array{v, kDraws, kDraws};
         }),
         kWheel},
        {"current signals Colpi", current([](int v) {
             return std::array{1, kDraws, v};
         }),
         kDrawCount},
        {"current signals test draw", current([](int v) {
             return std::array{1, v, 6};
         }),
         noCut},
        {"monitor feed wheel", feed([](int v) {
             return std::array{v, kDraws, 5};
         }),
         kWheel},
        {"monitor feed Colpi", feed([](int v) {
             // v is both the reference draw and Colpi, so a single cut to 0..kMaxDraws applies to
             // both at once.
             return std::array{1, v, v};
         }),
         between(0, kMaxDraws)},
        {"forecast board sorte and reference", forecastList([&t](WorkbenchForecasts &w, int v) {
             // v is both the second argument and the last field of the board's third argument.
             w.addBoard({7, 8, 9}, v, {t, 0x3U, v});
         }),
         noCut},
        {"forecast candidate and verification reference", forecastList([&t](WorkbenchForecasts &w, int v) {
             ForecastCandidate c;
             c.setNumbers({5, 6});
             // v is the wheel mask and reference for the new candidate, then the reference for
             // verification.
             w.addCandidate(c, {t, static_cast<unsigned>(v), v});
             w.verify({t, 0x3U, v});
         }),
         noCut},
        {"forecast row", forecastList([&t](WorkbenchForecasts &w, int v) {
             // v is used for both arguments, then as the row to remove.
             w.setSorte(v, v);
             w.remove(v, {t, 0x3U, kDraws});
         }),
         noCut},
    };
}

}  // namespace

TEST(ExtremeSettingsWheels, EveryComputationReturnsAndCutsItsSettings)
{
    // Chosen to straddle every cut bound: INT_MIN and -1 lie below 0 and 1, 0 sits on the lower
    // edge, kDraws and kDraws + 1 sit on the upper edges, and INT_MAX lies above them all.
    const int values[] = {INT_MIN, -1, 0, kDraws, kDraws + 1, INT_MAX};
    // The computations over cases need some to work on.
    ASSERT_GE(fixture().cases.size(), 3);
    for (const Setting &s : settings()) {
        // Failures report the setting's name, and the trace on the next level adds the value.
        SCOPED_TRACE(s.name);
        std::set<std::string> answers;
        for (int v : values) {
            SCOPED_TRACE(v);
            const std::string answer = s.answer(v);
            answers.insert(answer);
            if (s.cut) {
                // For example, kLastDraw compares the answer for INT_MAX with the answer for 150,
                // and the answer for -1 with the answer for 0.
                EXPECT_EQ(answer, s.answer((*s.cut)(v)));
            }
        }
        // A cut setting is read at all: a cut to one constant would pass the check above.
        if (s.cut) {
            // With kDrawCount, the values INT_MIN, -1 and 0 all clamp to 0, and 150, 151 and
            // INT_MAX all clamp to 150, so the answers at those two ends must differ.
            EXPECT_GT(answers.size(), 1U);
        }
    }
}
