// Every public computation of the core, the shared analysis and every window's
// computations keeps its contract on any integer setting: called with INT_MIN, -1, 0, the
// table's draw count, one more and INT_MAX it returns at once, with an empty answer or the
// answer of the setting cut to its range. Run under the sanitizers, the same table catches
// any arithmetic that overflows on such values.
#include "analysis/SelectionBits.h"
#include "ambata/AmbataFormula.h"
#include "ambata/AmbataVerification.h"
#include "ambata/AmbataFixedNumbers.h"
#include "ambata/FormulaSearch.h"
#include "ambata/NinetyDelayDistribution.h"
#include "ambata/NinetyLastDelays.h"
#include "ambata/NinetyStats.h"
#include "ambata/NinetyWheelList.h"
#include "analysis/AmbataRanking.h"
#include "analysis/CaseGrid.h"
#include "analysis/CaseHandOver.h"
#include "analysis/CaseSearch.h"
#include "analysis/CaseViews.h"
#include "analysis/CaseWindows.h"
#include "analysis/ForecastVerification.h"
#include "analysis/FormationCoverage.h"
#include "analysis/FormationSearch.h"
#include "analysis/LastOccurrenceIndex.h"
#include "analysis/MethodReport.h"
#include "analysis/NinetyCaseGrid.h"
#include "analysis/NinetyPresenceList.h"
#include "analysis/OccurrenceIndex.h"
#include "analysis/Outcomes.h"
#include "analysis/ReferencePanel.h"
#include "analysis/SetCoverage.h"
#include "core/DrawBounds.h"
#include "core/SyntheticDraws.h"
#include "cycles/AbsentNumbers.h"
#include "cycles/CycleAnalysis.h"
#include "cycles/Last360Map.h"
#include "cycles/MonthAnalysis.h"
#include "precursors/FollowerForecasts.h"
#include "precursors/FollowerMap.h"
#include "precursors/MonitorStrip.h"
#include "precursors/PrecursorCaseGrid.h"
#include "precursors/PrecursorDelays.h"
#include "precursors/PrecursorDetail.h"
#include "precursors/PrecursorRanking.h"
#include "spy/BoardForecast.h"
#include "spy/NumberGroups.h"
#include "spy/PositivePresences.h"
#include "spy/Spaziogramma.h"
#include "spy/StoredTableEvaluation.h"
#include "spy/VerificationPeriods.h"
#include "tests/support/WheelPairReference.h"
#include "tests/support/FormulaSearchReference.h"
#include "tests/support/SearchFixtures.h"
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

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <numeric>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace qv;

namespace {

// 400 draws from 4 January 2000, three days apart: the years 2000 to 2003.
constexpr int kDraws = 400;
constexpr int kFirstYear = 2000;
constexpr int kLastYear = 2003;

// The table every computation reads, its index of the 90 and, for the workbench, its
// cases on Cagliari (eight windows of five draws) and two active forecasts.
struct Fixture {
    // Members are initialised in declaration order, so this table is complete before index and
    // cases below read it; moving the table member after them would hand them an unbuilt table.
    // The immediately invoked lambda builds the archive from a default-constructed Random in one
    // expression, so the member can stay a plain initialiser.
    DrawTable table = [] {
        Random random;
        return test::syntheticArchive(kDraws, random);
    }();
    // The occurrence index is built over the finished table and is read by the wheel-set delays,
    // presences, cycles and 90 statistics further down, through ninety() or f.index.
    OccurrenceIndex index{table};
    // The fields read as wheel, reference draw, case count, Colpi and position bits, the same
    // order the "workbench cases" settings vary one field at a time. Here that means wheel 1,
    // reference kDraws, 8 cases, 5 Colpi and every position.
    CaseList cases = listWorkbenchCases(table, {1, kDraws, 8, 5, kAllPositionBits});
    // Empty until the constructor body runs, which happens after every member above has been
    // initialised.
    ForecastList forecasts;

    Fixture()
    {
        // Two candidates, the pair 5-90 and the triple 12-33-47. Both are appended with 2 as their
        // second argument, the same value oneForecast passes for the pair it calls an ambo.
        for (const std::vector<int> &numbers : {std::vector<int>{5, 90}, {12, 33, 47}}) {
            ForecastCandidate c;
            c.setNumbers(numbers);
            forecasts.append(c, 2);
        }
        // Activated only after both appends, so every test that reaches f.forecasts finds both
        // forecasts active.
        forecasts.activateAll();
    }
};

// A function-local static is built on the first call and kept until the program ends. Every test
// therefore shares one table, and the references returned by table() and ninety(), and the ones
// closures capture, stay valid for as long as any setting runs.
const Fixture &fixture()
{
    static const Fixture f;
    return f;
}

const DrawTable &table()
{
    return fixture().table;
}

const OccurrenceIndex &ninety()
{
    return fixture().index;
}

// The spy's cases on Firenze (wheel 3): twenty windows of nine draws.
CaseList spyCases()
{
    // The spy search runs anew on each call with reference kDraws, detection wheel 3, 20 cases and
    // 9 Colpi. Each caller gets its own list and may edit it without changing any other caller's
    // list.
    CaseSearchSettings s;
    s.referenceDraw = kDraws;
    s.detectionWheel = 3;
    s.requestedCases = 20;
    s.playCount = 9;
    return ListSpyCases(table(), s);
}

// A list of one case whose window runs from start to end, whatever they are.
CaseList oneWindow(int start, int end)
{
    // Only start, fine and end are written; every other case field keeps its default. A window
    // that runs backwards, or lies outside the table, therefore reaches the computations exactly
    // as given.
    CaseList list;
    list.cases.emplace_back();
    list.cases.back().start = start;
    // The chained assignment writes end first and then copies it into fine, so both ends of the
    // window hold the same value.
    list.cases.back().fine = list.cases.back().end = end;
    return list;
}

// One active forecast, the ambo 5-45.
ForecastList oneForecast()
{
    // A new list on each call, so a computation that changes a forecast's counts cannot carry them
    // over into the next run.
    ForecastList list;
    ForecastCandidate c;
    c.setNumbers({5, 45});
    (void)list.append(c, 2);
    return list;
}

// What a computation answered, as text, so that two answers can be compared and a
// difference read. Answers already written as text are taken as they are.
struct Digest {
    // The running text of the answer. Each number ends in ',' and each text ends in ';', so the
    // numbers 1 and 23 written as "1,23," can never read the same as 12 and 3 written as "12,3,".
    std::string values;
    Digest() = default;
    // Not marked explicit, so a lambda that returns std::string converts to Digest and fits a
    // Setting's run. The wheel-pair and workbench settings rely on this.
    Digest(std::string written) : values(std::move(written)) {}
    // Every integral argument, bool included, converts to long long here; a bool writes 1 or 0.
    // The plain int overload is chosen over the optional one because a standard conversion beats a
    // user-defined one.
    Digest &operator<<(long long v)
    {
        values += std::to_string(v);
        values += ',';
        return *this;
    }
    // Appends another digest as it stands, with no separator of its own. Callers that must keep
    // answers apart write Digest("|") between them.
    Digest &operator<<(const Digest &d)
    {
        values += d.values;
        return *this;
    }
    // A refused answer reads "none", apart from any count.
    Digest &operator<<(const std::optional<int> &v)
    {
        if (!v)
            values += "none,";
        // A present value goes through the long long overload. A present 0 therefore reads "0,"
        // and a refusal reads "none,", so the two never produce the same text.
        return v ? *this << *v : *this;
    }
    // Each element is cast to long long before writing, so arrays of bytes, bools or ints all go
    // through the numeric overload. An empty range adds nothing.
    template <typename Range> Digest &all(const Range &r)
    {
        for (const auto &v : r)
            *this << static_cast<long long>(v);
        return *this;
    }
    // Uses ';' as its separator, so a text that happens to spell a number stays distinguishable
    // from a written number.
    Digest &text(const QString &t)
    {
        values += t.toStdString();
        values += ';';
        return *this;
    }
    // Equality compares the text alone. EXPECT_EQ uses it when a run is compared with the run at
    // its cut.
    friend bool operator==(const Digest &, const Digest &) = default;
    // Lets gtest print a failing digest as its text rather than as raw bytes.
    friend void PrintTo(const Digest &d, std::ostream *os) { *os << d.values; }
};

Digest digestOf(const CaseList &l)
{
    Digest d;
    // The list's own fields lead, then each case's window and verification results. Two lists that
    // differ in any of these fields give different digests.
    d << l.searchEnd << l.referenceDraw << l.requestedCases << l.playCount << l.inPlay << l.size();
    for (const CaseRecord &c : l.cases)
        d << c.draw << c.start << c.fine << c.end << c.pending << c.cut << c.startsInOlder << c.hitColpo << c.hitDraw;
    return d;
}

Digest digestOf(const CaseWindows &w)
{
    Digest d;
    // The window and mask counts lead, so two lists of different length differ even when one
    // list's values begin the other's.
    d << w.windowCount() << static_cast<long long>(w.masks().size());
    for (const CaseWindows::Window &win : w.windows())
        d << win.caseIndex << win.firstDraw << win.drawCount;
    for (const NumberMask &m : w.masks())
        d << static_cast<long long>(m.lo) << static_cast<long long>(m.hi);
    return d;
}

Digest digestOf(const FormationSearchResult &r)
{
    Digest d;
    d << r.sorte;
    for (const Formation &f : r.formations)
        d << f.score, d.all(f.numbers);
    // -1 marks where the formations end and the candidates begin, so trailing formation values can
    // never be read as a candidate.
    d << -1;
    for (const FormationCandidate &c : r.candidates)
        d << c.covered, d.all(c.numbers);
    return d;
}

Digest digestOf(const CycleTable &t)
{
    Digest d;
    // The settings the table was built with are echoed first. A cut setting therefore shows up in
    // the digest even when the cycles come out the same.
    d << t.settings.referenceDraw << t.settings.cycleCount << t.settings.cycleLength << t.settings.elapsed << t.lastEnd
      << t.cycleDelay << t.maxCycleDelay << t.cyclesWithPresence;
    for (const Cycle &c : t.cycles)
        d << c.start << c.end << c.presences << c.inLongestRun, d.all(c.perDraw);
    return d;
}

template <std::size_t N> Digest digestOf(const std::array<MapRow, N> &map)
{
    Digest d;
    for (const MapRow &r : map)
        d << r.presences << r.delay << static_cast<long long>(std::hash<std::bitset<kMapColumns>>{}(r.hits));
    return d;
}

Digest digestOf(const MonthAnalysis &a)
{
    Digest d;
    // years() and maxGap follow the first year and wheel count, then the per-year counts, the
    // earlier-year totals and each hit.
    d << a.firstYear << a.wheelCount << a.years() << a.maxGap;
    for (const auto &year : a.counts)
        d.all(year);
    d.all(a.everyEarlierYear);
    for (const MonthHit &h : a.hits)
        d << h.draw << h.gap << h.placeExcluded << h.dayExcluded;
    return d;
}

Digest digestOf(const PrecursorDetail &p)
{
    Digest d;
    d << p.presences << p.alert;
    d.all(p.caseMarks);
    for (const PrecursorDetailRow &r : p.rows)
        d << r.draw << r.ninetyRank << r.ninetyWheels << r.followHits, d.text(r.found);
    return d;
}

Digest digestOf(const MonitorStrip &s)
{
    Digest d;
    // The strip's header values come first, then each row's delay and its cells.
    d << s.referenceDraw << s.headerCells << s.currentDelay;
    for (const MonitorRow &r : s.rows)
        d << r.delay, d.all(r.cells);
    return d;
}

long long hashOf(const QString &text)
{
    // Condenses a text answer to one number so it can go through the numeric overload. qHash uses
    // its default seed, so equal texts give equal numbers.
    return static_cast<long long>(qHash(text));
}

// Small writers that turn an answer into comparable text.
std::ostream &operator<<(std::ostream &o, const std::vector<int> &v)
{
    // Each value is followed by a comma, and an empty vector writes nothing. The text() writers
    // use this for the candidates' numbers and the situation rows.
    for (int x : v)
        o << x << ',';
    return o;
}
template <std::size_t N> std::ostream &operator<<(std::ostream &o, const std::array<int, N> &v)
{
    // The fixed-size counterpart, used for class-count rows and other std::array answers.
    for (int x : v)
        o << x << ',';
    return o;
}
std::string text(const std::function<void(std::ostream &)> &write)
{
    // Each answer starts from an empty stream, so nothing written by an earlier answer can leak
    // into this one.
    std::ostringstream o;
    write(o);
    return o.str();
}

std::string casesText(const CaseList &cases)
{
    // One entry per case, with fields split by '/' and cases by ';'. It includes the position and
    // covered flag a search writes.
    return text([&](std::ostream &o) {
        for (const CaseRecord &c : cases.cases)
            o << c.draw << '/' << c.start << '/' << c.end << '/' << c.position << '/' << c.covered << ';';
    });
}

std::string pivotText(const PivotAmboRun &run)
{
    return text([&](std::ostream &o) {
        for (const PivotAmboCase &c : run.cases)
            o << c.draw << c.firstWheel << c.secondWheel << ' ' << c.values.aa << ' ' << c.colpi << ' ' << c.colpo
              << ' ' << static_cast<int>(c.outcome) << ' ' << c.g << ';';
        // The tallies come last, after every case.
        o << run.tallies.positives << ' ' << run.tallies.negatives << ' ' << run.tallies.pending;
    });
}

std::string presenceText(const PresenceListing &l)
{
    return text([&](std::ostream &o) {
        // The rows, then the per-wheel statistics, then the total and the largest gap.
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
        for (const SignalRow &r : rows)
            o << r.draw << '/' << r.back << '/' << r.forecastHits << '/' << r.found.toStdString() << '/' << r.sumPairs
              << '/' << r.distancePairs << ';';
    });
}

// One integer setting of one computation: run(v) calls it with the setting at v, every
// other setting as a window would pass it; cut(v), when given, is the value in range
// whose answer v must give.
struct Setting {
    std::string name;
    // Called with the setting at v and every other input fixed. Each call must build its own
    // copies, random generator and inputs, because the test calls run more than once with equal
    // values.
    std::function<Digest(int)> run;
    // Empty by default. A setting without a cut is run at every value, and each run must return,
    // but its answers are not compared with anything.
    std::function<int(int)> cut = nullptr;
};

// A draw that ends a range or a window: cut to 0..drawCount.
int toDraws(int v)
{
    // INT_MIN and -1 become 0, while 401 and INT_MAX become 400, which is kDraws. The values 0, 90
    // and 400 stay as they are.
    return std::clamp(v, 0, kDraws);
}
std::function<int(int)> between(int low, int high)
{
    // The bounds are captured by value, so the returned cut outlives this call. For example,
    // between(0, 90) sends 91 to 90 and -1 to 0.
    return [=](int v) { return std::clamp(v, low, high); };
}
// A draw that starts a range: cut to 1..drawCount + 1.
const std::function<int(int)> kFirstDraw = between(1, kDraws + 1);
// A count of draws: cut to 0..drawCount.
const std::function<int(int)> kDrawCount = between(0, kDraws);
// -1 and INT_MIN give wheel 0; 90, 91 and INT_MAX give kWheelCount - 1.
const std::function<int(int)> kWheel = between(0, kWheelCount - 1);

// A number asked about: any value outside 1..90 is refused as 0 is.
int lottoNumber(int v)
{
    // In the table this means 91, -1, INT_MIN and INT_MAX are each compared with the run at 0,
    // while 90 is compared with itself.
    return isLottoNumber(v) ? v : 0;
}

// What a caller hands in besides integer settings: cases and their windows, sets of
// wheels, numbers, kinds and scores. Each goes through the same table, at the same values.

// A field of a case that a caller can write anything in.
enum class CaseField { NewestDraw, OldestDraw, Start, End };
// Every case field, in the order in which the hostile-case settings apply them one at a time.
constexpr CaseField kCaseFields[] = {CaseField::NewestDraw, CaseField::OldestDraw, CaseField::Start, CaseField::End};

// The cases with one field at v: the draw of the newest or of the oldest case (a list out
// of date order, or a case draw far from its window), or the start or end of both
// windows (a window that runs backwards or lies outside the table).
CaseList withCaseField(CaseList cases, CaseField field, int v)
{
    // The list arrives by value, so the caller's list is untouched. With a single case, front and
    // back are the same record, and the fields set for the newest and the oldest case land on it
    // together.
    switch (field) {
    case CaseField::NewestDraw:
        cases.cases.front().draw = v;
        break;
    case CaseField::OldestDraw:
        cases.cases.back().draw = v;
        break;
    case CaseField::Start:
        cases.cases.front().start = cases.cases.back().start = v;
        break;
    case CaseField::End:
        // fine and end move together on the newest and the oldest case; the cases between them
        // keep their windows.
        for (CaseRecord *c : {&cases.cases.front(), &cases.cases.back()})
            c->fine = c->end = v;
        break;
    }
    return cases;
}

// The ambata 5 played alone, which covers some of the spy's cases.
ForecastList ambataFive()
{
    // Appended with 1 as its second argument, against the 2 of the ambo lists.
    ForecastList list;
    ForecastCandidate c;
    c.setNumbers({5});
    (void)list.append(c, 1);
    return list;
}

// Only what a computation works out: the draws a case holds are the caller's, and the
// texts that show them are left out.
Digest verifiedCases(const CaseList &cases)
{
    Digest d;
    // Only what verification writes: covered, the hit's colpo and draw, then the hit counts, ids
    // and coverers as text. Under a hostile field the window draws equal v itself, so they could
    // never match the cut run.
    for (const CaseRecord &c : cases.cases)
        d << c.covered << c.hitColpo << c.hitDraw, d.text(c.hitCounts).text(c.hitIds).text(c.coveredBy);
    return d;
}

// One computation that reads a list of cases, as a window calls it, on the list it is
// usually handed: the spy's play windows after the cases, or the workbench's before them.
struct OverCases {
    std::string name;
    std::function<CaseList()> cases;
    std::function<Digest(CaseList)> run;
};

std::vector<OverCases> caseComputations()
{
    // Every closure below captures these references. They refer to the static fixture, which
    // outlives the vector returned here.
    const DrawTable &t = table();
    const Fixture &f = fixture();
    // Static, so the set is built once and shared by every call.
    static const PlayWheels all = playWheelsOf(kAllWheelBits);
    // 0b10011 sets bits 0, 1 and 4, which makes three wheels. The same value appears wherever a
    // computation is said to play three wheels.
    static const PlayWheels three = playWheelsOf(0b10011U);
    const std::function<CaseList()> spy = spyCases;
    // Hands out a copy of the fixture's cases on every call, so a run that edits its list leaves
    // the fixture alone.
    const std::function<CaseList()> workbench = [&f] { return f.cases; };
    // Verifies a copy of the cases against the ambata 5 and returns both. The presences and the
    // Spaziogramma need the verified cases together with the forecast list that produced them.
    const auto verified = [&t](CaseList cases) {
        ForecastList forecasts = ambataFive();
        VerifyForecasts(cases, forecasts, t, spyVerifyPolicy(cases, kAllWheelBits));
        return std::pair{cases, forecasts};
    };
    // Builds a fresh method on every call: a Minus formula with arguments 1, 2, 3 and 4, fixed
    // number 17, detection wheel 3, and the three wheels in play.
    const auto method = [] {
        AmbataMethod m;
        m.formula = {FormulaOperator::Minus, 1, 2, 3, 4};
        m.fixedNumber = 17;
        m.detectionWheel = 3;
        m.playWheels = three;
        return m;
    };
    // Each entry pairs a name, the list it is usually handed and the run. The hostile-case
    // settings and the empty-list test both start from this list.
    return {
        // The shared analysis.
        {"case windows", spy,
         [&t](CaseList c) {
             // Every case is windowed over the three wheels, with no filter and no draw limit.
             return digestOf(CaseWindows(t, c, three, {CaseFilter::All, kNoDrawLimit}));
         }},
        {"verification", spy,
         [&t](CaseList c) {
             ForecastList forecasts = ambataFive();
             // Verification plays wheels 0 to 2 (0b111); the counts and the forecast's own hit
             // figures are appended after the per-case results.
             const VerificationResult r = VerifyForecasts(c, forecasts, t, spyVerifyPolicy(c, 0b111U));
             return verifiedCases(c) << r.counts.positive << r.counts.negative << forecasts.at(0).covered
                                     << forecasts.at(0).hitEvents;
         }},
        {"coverage at add", spy,
         [&t](CaseList c) {
             // The ambata 5 is measured as forecast id 1 over wheels 0 to 2. The cases it marks
             // are digested afterwards.
             return Digest() << coverageAtAdd(c, ambataFive().at(0), 1, t, 0b111U) << verifiedCases(c);
         }},
        {"hits after the reference draw", spy,
         [&t](CaseList c) {
             // inPlay is set so the listing reads hits after reference draw kDraws - 20 = 380 over
             // 9 Colpi. A refused listing digests the same as an empty one.
             c.inPlay = true;
             const auto rows = ListHitsAfterReference(c, ambataFive(), t, kDraws - 20, 9, kAllWheelBits);
             Digest d;
             for (const HitAfterReference &h : rows.value_or(std::vector<HitAfterReference>{}))
                 d << h.colpo << h.count << h.wheel;
             return d;
         }},
        {"hand-over", spy,
         [](const CaseList &c) {
             // drawsInvolved of the handed list comes first, then each handed case's draw and
             // window.
             const CaseList handed = handedCaseList(handOverOf(c, 9));
             Digest d;
             d << handed.drawsInvolved();
             for (const CaseRecord &h : handed.cases)
                 d << h.draw << h.start << h.end;
             return d;
         }},
        {"formation search", spy,
         [&t](const CaseList &c) {
             FormationSearchSettings fs = FormationSearchSettings::spyPairs(4, kDraws);
             // Five restarts keep the run short. Seed 11 makes both runs of a comparison follow
             // the same random path, so any difference comes from the setting and not from the
             // generator.
             fs.restartCount = 5;
             Random random(11);
             return digestOf(FormationSearch(fs).run(t, c, all, random));
         }},
        {"all pairs", spy, [&t](const CaseList &c) { return digestOf(CountAllPairs(t, c, three, kDraws, kDraws)); }},
        {"single and pair rankings", spy,
         [&t](const CaseList &c) {
             Digest d;
             // Singles write the number and its coverage; the pair ranking writes coverage only.
             for (const AmbataRow &r : RankSingleNumbers(t, c, three, true))
                 d << r.first << r.covered;
             for (const AmbataRow &r : RankNumberPairsEither(t, c, three, true))
                 d << r.covered;
             return d;
         }},
        // The spy window.
        {"stored tables", spy,
         [&t](const CaseList &c) {
             // One stored row, listing the numbers 5, 45 and 80 as text, evaluated over the cases
             // on the three wheels.
             const std::vector<StoredRow> rows{{3, QStringLiteral("T"), 1, QStringLiteral("5.45.80")}};
             Digest d;
             for (const StoredRowOutcome &o : EvaluateStoredTables(t, c, three, rows, {1, false}))
                 d << o.covered << o.hits << o.delay;
             return d;
         }},
        {"number groups and board", spy,
         [&t](const CaseList &c) {
             Digest d;
             for (const GroupCoverage &g : RankGroupCoverage(BuildNumberGroups(GroupFamily::Decades), t, c, three, 1))
                 d << g.hits << g.covered;
             // The board forecast may be refused. has_value goes into the digest so a refusal
             // never reads like an acceptance, and -1 stands for an absent count.
             const auto board = AddBoardNumbersForecast(t, c, three, {5, 45, 80}, 1);
             d << board.has_value();
             if (board)
                 d << board->covered.value_or(-1) << board->hits.value_or(-1) << board->coveredCases.size();
             return d;
         }},
        {"positive presences and Spaziogramma", spy,
         [verified](const CaseList &c) {
             // Verification comes first, because the presences and the chart read the hits it
             // wrote into the copy.
             const auto [cases, forecasts] = verified(c);
             Digest d;
             // Uses table() rather than t because this closure captures only verified.
             const PositivePresences p = CountPositivePresences(table(), cases, three);
             for (const auto &list : {p.playWheels, p.hitWheels})
                 for (const NumberPresence &n : list)
                     d << n.number << n.presences;
             const Spaziogramma g = Spaziogramma::build(cases, forecasts, 9, true);
             for (int column = 1; column < g.columnCount(); ++column) {
                 // A bar shows a share of the Colpi given: never more than all of it.
                 EXPECT_LE(g.flood(1, column).value_or(0), 100.0);
                 // The flood share is scaled by 10 and truncated, so one decimal counts. An absent
                 // share reads -10, below any real share.
                 d << g.colpo(1, column) << static_cast<long long>(g.flood(1, column).value_or(-1) * 10)
                   << static_cast<int>(g.headerState(column));
             }
             return d;
         }},
        {"verification periods", spy,
         [&t](const CaseList &c) {
             // Periods of 9 Colpi over the spy cases.
             const VerificationPeriods p(c, t, 9);
             // A list out of date order shortens the strip, never below no column.
             EXPECT_GE(p.stripColumns(), 0);
             Digest d;
             d << p.stripColumns() << p.firstDraw() << p.columnCount();
             for (int row = 1; row < p.rowCount(); ++row) {
                 d << p.columnToScrollTo(row);
                 // Every seventh column up to 500: enough to catch a change without a digest as
                 // long as the whole strip.
                 for (int column = 0; column < std::min(p.columnCount(), 500); column += 7)
                     d << static_cast<int>(p.cell(row, column)) << p.drawOfColumn(column);
             }
             return d;
         }},
        // The ambata window.
        {"ambata verification and companions", spy,
         [&t, method](const CaseList &c) {
             // Runs the fixed method of the factory above on the given cases.
             const AmbataVerification a = ForecastAndVerify(t, c, method());
             Digest d;
             for (const AmbataCaseOutcome &o : a.outcomes)
                 d << o.ambata << o.hitDraw << o.colpo, d.all(o.wheelColpo);
             // The companions come first, then the marks for companion 33 on the three wheels,
             // then the totals.
             d.all(a.companions).all(companionMarks(t, c, a, three, 33));
             return d << a.totals.positive << a.totals.hits << a.totals.pending;
         }},
        {"fixed numbers", spy,
         [&t, method](const CaseList &c) {
             Digest d;
             for (const FixedNumberRow &r : RankFixedNumbers(t, c, method()))
                 d << r.fixedNumber << r.positive;
             return d;
         }},
        {"formula search", spy,
         [&t](const CaseList &c) {
             Digest d;
             // Plus formulas searched on wheel 3; each row is written as the test helper's formula
             // index and its score.
             for (const FormulaRow &r : SearchFormulas(t, c, 3, three, FormulaOperator::Plus))
                 d << test::formulaIndex(r.formula, r.fixedNumber) << r.score;
             return d;
         }},
        // The precursor windows.
        {"precursor rankings and detail", spy,
         [&t](const CaseList &c) {
             Digest d;
             for (PrecursorRankingKind kind :
                  {PrecursorRankingKind::Singles, PrecursorRankingKind::PairsEither, PrecursorRankingKind::PairsBoth})
                 for (const PrecursorRow &r : rankPrecursors(t, c, 3, kind))
                     d << r.cases;
             for (const NinetyCompanionRow &r : CountNinetyCompanions(t, c, 3))
                 d << r.number << r.cases;
             // The detail for choice {5, 45, 1} on wheel 3 over 9 Colpi, with only the wheel at
             // bit 3 in play.
             return d << digestOf(ShowPrecursorDetail(t, c, {5, 45, 1}, 3, 9, playWheelsOf(0b1000U)));
         }},
        {"followers", spy,
         [&t](CaseList c) {
             // Followers over 9 Colpi on wheel bits 0 and 2 (0b101). cases() is asked for every
             // number from 1 to 90.
             const FollowerMap map(t, c, 9, 0b101U);
             Digest d;
             for (int n = 1; n <= 90; ++n)
                 d << map.cases(n);
             for (const FollowerRankRow &r : RankFollowers(t, c, 0b111U))
                 d << r.cases << r.number;
             ForecastList forecasts = ambataFive();
             // No case, no verification: there is no coverage to read.
             if (const auto coverage = VerifyFollowerForecasts(c, forecasts, t, kDraws, 0b111U))
                 d << coverage->covered << coverage->uncovered;
             else
                 d << -1;
             return d << verifiedCases(c);
         }},
        {"monitor", spy,
         [&t](const CaseList &c) {
             // Each case's draw and start go into the feed with no mark. The feed uses wheel 3,
             // reference kDraws, 9 Colpi and one marker: the pair 5-45 with a minimum of 1 hit.
             MonitorFeed feed;
             for (const CaseRecord &k : c.cases)
                 feed.cases.push_back({k.draw, k.start, MonitorCaseMark::None});
             feed.wheel = 3;
             feed.referenceDraw = kDraws;
             feed.playCount = 9;
             feed.markers = {{{5, 45}, 1}};
             return digestOf(buildMonitorStrip(t, feed));
         }},
        // The workbench.
        {"play windows after the cases", workbench,
         [](const CaseList &c) {
             Digest d;
             // Windows of 5 Colpi after each case; only each new window's start and end are
             // digested.
             for (const CaseRecord &k : playWindowsAfter(c, 5).cases)
                 d << k.start << k.end;
             return d;
         }},
        {"companions, sums and distances", workbench,
         [&t](const CaseList &c) {
             Digest d;
             // Wheel 1 and 5 Colpi, matching the fixture's search, for every count taken after the
             // cases.
             d.all(countAmbateAfterCases(t, c, 1, 5));
             for (const PairCount &p : countPairsAfterCases(t, c, 1, 5))
                 d << p.count;
             const CaseDrawCompanions companions = countCaseDrawCompanions(t, c, 1);
             for (const auto &n : companions.numbers)
                 d << n.count;
             for (const auto &rows : {CountPairSums(t, c, 1), CountPairDistances(t, c, 1)})
                 for (const PairValueCount &v : rows)
                     d << v.cases;
             for (const ClassCountRow &r : CountClassesPerCase(t, c, 1, NumberClass::Figure))
                 d.all(r.counts);
             return d;
         }},
        {"precursor searches", workbench,
         [&t](const CaseList &c) {
             // Seed 11 again, so a pair formation search on equal inputs follows the same path in
             // both runs.
             Random random(11);
             const PlayWheels wheels = playWheelsOf(0x3U);
             return Digest(candidatesText(RankUncoveredPrecursors(t, c, wheels, kDraws)) +
                           candidatesText(SearchPairFormations(t, c, wheels, 3, kDraws, random).candidates));
         }},
        {"signal listing", workbench,
         [&f](const CaseList &c) {
             Digest d;
             // The arguments are wheel 1, 4 Colpi, sum 50 and distance 10, in the order the
             // signal-check settings vary.
             for (const SignalRow &r : ListSignalChecks(f.table, c, f.forecasts, 1, 4, 50, 10)) {
                 // A case's row shows its draw as handed, whatever the draw read back from.
                 if (r.isHeader()) {
                     EXPECT_EQ(r.draw, c.cases[static_cast<std::size_t>(r.caseNumber - 1)].draw);
                 }
                 // A header row writes 0 for its draw. Under a hostile field that draw is v itself
                 // and could never match the cut run, so the EXPECT above checks it instead.
                 d << (r.isHeader() ? 0 : r.draw) << r.back << r.forecastHits << r.sumPairs << r.distancePairs,
                     d.text(r.found);
             }
             return d;
         }},
        {"workbench monitor feed", workbench,
         [&f](const CaseList &c) {
             // Wheel 1, reference kDraws and 5 Colpi; each fed case's draw and start are digested
             // before the strip built from it.
             const MonitorFeed feed = workbenchMonitorFeed(c, f.forecasts, 1, kDraws, 5);
             Digest d;
             for (const MonitorCase &k : feed.cases)
                 d << k.draw << k.start;
             return d << digestOf(buildMonitorStrip(f.table, feed));
         }},
        {"workbench forecasts", workbench,
         [&f](CaseList c) {
             // A copy of the fixture's forecasts, so verifying the cases writes into neither
             // fixture object.
             ForecastList list = f.forecasts;
             WorkbenchForecasts w(c, list);
             w.verify({f.table, 0x3U, kDraws});
             return verifiedCases(c) << w.tally().positive << w.tally().negative();
         }},
    };
}

// A kind cast from any integer: the values of the enumeration keep their answer, every
// other value gives the answer of one value outside it.
template <typename Kind> std::function<int(int)> knownOr(Kind last)
{
    // Values the enumeration knows map to themselves, and every other value maps to -1. INT_MAX,
    // 91 and any other unknown value must each answer as -1 does. The bounds test shows -1 and 3
    // as unknown for FormationScore when Triple is its last value.
    return [last](int v) { return isKnownKind(static_cast<Kind>(v), last) ? v : -1; };
}

std::vector<Setting> hostileInputs()
{
    // The same shared table and fixture as the main settings. These settings give their integer a
    // meaning other than a draw or a count.
    const DrawTable &t = table();
    const Fixture &f = fixture();
    static const PlayWheels three = playWheelsOf(0b10011U);
    std::vector<Setting> s;

    // Cases and their windows: any draw a case holds gives the answer of the draw held.
    for (const OverCases &c : caseComputations())
        s.push_back({c.name + " over hostile cases",
                     [c](int v) {
                         // The OverCases entry is captured by value, so its functions outlive the
                         // temporary vector. One run applies v to each case field in turn, on a
                         // fresh list each time. The cut, clampCaseDraw, holds case draws to
                         // -kMaxDraws..2 * kMaxDraws, as the bounds test shows.
                         Digest d;
                         for (CaseField field : kCaseFields)
                             d << c.run(withCaseField(c.cases(), field, v)) << Digest("|");
                         return d;
                     },
                     clampCaseDraw});

    // Sets of wheels: the bits above wheel 10 are dropped.
    const auto wheelBits = [](int v) { return static_cast<int>(clampWheelBits(static_cast<unsigned>(v))); };
    // v is the first wheel set and 0x3U, wheels 0 and 1, is the second. Under the cut, ~0 answers
    // as every wheel and 1U << kWheelCount answers as no wheel.
    s.push_back({"wheel-set delays of any set",
                 [&f](int v) {
                     // First draw 1, last draw kDraws, every position, counted up to kDraws; the
                     // delay settings below vary these fields in this order.
                     const DelayRange range{1, kDraws, kAllPositionBits, kDraws};
                     return delayRowsText(delaysOfWheelSets(f.index, {static_cast<unsigned>(v), 0x3U}, range));
                 },
                 wheelBits});
    // v is read as a bit set of detection wheels. The detectionWheel the search settles on is
    // appended to the cases.
    s.push_back({"case search detection wheels",
                 [&t](int v) {
                     CaseSearchPolicy p;
                     p.detectionWheels = static_cast<unsigned>(v);
                     p.referenceDraw = kDraws;
                     p.requestedCases = 30;
                     const CaseList cases = searchCases(t, p);
                     return casesText(cases) + std::to_string(cases.detectionWheel);
                 },
                 wheelBits});

    s.push_back({"selected wheels of any set",
                 [&t](int v) {
                     // v is the wheel set, with every position and draws 1 to kDraws.
                     const SelectedWheelsAnalysis a =
                         AnalyseSelectedWheels(t, static_cast<unsigned>(v), kAllPositionBits, 1, kDraws);
                     Digest d;
                     d << a.wheelCount << a.totalHits;
                     for (const WindowStatistic &w : a.windows)
                         d << w.hits << static_cast<long long>(w.expected * 1000);
                     return d;
                 },
                 wheelBits});
    s.push_back({"month of any set of wheels",
                 [&t, &f](int v) {
                     MonthSettings m;
                     m.referenceDraw = kDraws;
                     m.month = 3;
                     m.firstYear = kFirstYear;
                     m.lastYear = kLastYear;
                     m.places.fill(true);
                     m.days.fill(true);
                     // Only the wheel set differs from the month defaults used further down.
                     m.wheels = static_cast<unsigned>(v);
                     return digestOf(AnalyseMonth(t, f.index, m));
                 },
                 wheelBits});

    // The cases a list says were asked for, which the coverage labels count against.
    s.push_back({"cases asked of a list",
                 [&f](int v) {
                     CaseList cases = spyCases();
                     // Both the spy list and the workbench list get requestedCases v. clampCount
                     // holds v to 0..kMaxDraws, so INT_MAX must answer as kMaxDraws and -1 as 0.
                     cases.requestedCases = v;
                     ForecastList forecasts = ambataFive();
                     const auto coverage = VerifyFollowerForecasts(cases, forecasts, f.table, kDraws, 0b111U);
                     Digest d;
                     d << coverage->uncovered << coverage->allCovered
                       << Spaziogramma::build(cases, forecasts, 9, false).columnCount();
                     CaseList workbenchCases = f.cases;
                     workbenchCases.requestedCases = v;
                     ForecastList list = f.forecasts;
                     WorkbenchForecasts w(workbenchCases, list);
                     w.verify({f.table, 0x3U, kDraws});
                     return d << w.tally().requested << w.tally().negative() << w.tally().complete();
                 },
                 clampCount});

    // Numbers: any number outside 1..90 is refused, as 0 is.
    s.push_back({"follower map number",
                 [&t](int v) {
                     // v is asked alone, paired with 5 on both sides, and followed by 0. An
                     // out-of-range v must answer as 0 does in each of these calls.
                     const FollowerMap map(t, spyCases(), 9, 0b101U);
                     return Digest() << map.cases(v) << map.casesEither(v, 5) << map.casesEither(5, v)
                                     << map.followed(v, 0);
                 },
                 lottoNumber});
    s.push_back({"co-occurrence numbers",
                 [&t](int v) {
                     // Three count objects are built on the same windows, one per score kind. Each
                     // is read with v in every argument place; the rows have 91 slots, indexed by
                     // number.
                     const CaseWindows windows(t, spyCases(), three, {});
                     const CoOccurrenceCounts singles(FormationScore::Single, t, windows);
                     const CoOccurrenceCounts pairs(FormationScore::Pair, t, windows);
                     const CoOccurrenceCounts triples(FormationScore::Triple, t, windows);
                     return Digest() << singles.single(v) << singles.singleRow()[5] << pairs.pair(v, 5)
                                     << pairs.pair(5, v) << pairs.pairRow(v)[5] << triples.tripleRow(v, 5)[45]
                                     << triples.tripleRow(5, v)[45];
                 },
                 lottoNumber});
    s.push_back({"newest occurrence of any list of numbers",
                 [&t](int v) {
                     // Out of order, with a number twice: read as the set it names.
                     Digest d;
                     // Each list holds b twice and v once. Under lottoNumber, any v outside 1..90
                     // must answer as 0, which names no number, and leaves the pair a, b.
                     LastOccurrenceIndex pairs(t, three, 2, kDraws);
                     for (const auto &[a, b] : {std::pair{5, 80}, {12, 33}, {45, 7}, {21, 60}})
                         d << pairs.newestDraw(std::vector<int>{b, v, a, b});
                     LastOccurrenceIndex fives(t, three, 5, kDraws);
                     // Seven entries: v plus 80, 5, 45, 12 and 33, with 5 written twice. With v
                     // out of range, the set is the five numbers 5, 12, 33, 45 and 80.
                     const std::vector<int> six{80, v, 5, 45, 5, 12, 33};
                     return d << fives.newestDraw(six) << fives.delay(six).value_or(kNeverDrawn);
                 },
                 lottoNumber});
    s.push_back({"companion number",
                 [&t](int v) {
                     // A default method apart from the three wheels; v is the companion whose
                     // marks are read.
                     AmbataMethod m;
                     m.playWheels = three;
                     const CaseList cases = spyCases();
                     return Digest().all(companionMarks(t, cases, ForecastAndVerify(t, cases, m), three, v));
                 },
                 lottoNumber});

    // Kinds: a value outside an enumeration is refused.
    s.push_back({"co-occurrence and formation search kind",
                 [&t](int v) {
                     // The same kind goes to the counts and to a five-restart search. An unknown
                     // kind must match -1 in both.
                     const auto kind = static_cast<FormationScore>(v);
                     const CaseList cases = spyCases();
                     const CaseWindows windows(t, cases, three, {});
                     const CoOccurrenceCounts counts(kind, t, windows);
                     Digest d;
                     d << counts.allZero() << counts.single(5) << counts.pair(5, 45) << counts.singleRow()[5]
                       << counts.pairRow(5)[45] << counts.tripleRow(5, 45)[80];
                     FormationSearchSettings fs = FormationSearchSettings::spyPairs(4, kDraws);
                     fs.restartCount = 5;
                     fs.score = kind;
                     Random random(11);
                     return d << digestOf(FormationSearch(fs).run(t, cases, three, random));
                 },
                 knownOr(FormationScore::Triple)});
    s.push_back({"case filter",
                 [&t](int v) {
                     CaseList cases = spyCases();
                     // Marking the second case covered makes filters that split covered from
                     // uncovered cases give different windows, so a wrong filter shows.
                     cases.cases[1].covered = true;
                     const auto filter = static_cast<CaseFilter>(v);
                     Digest d = digestOf(CaseWindows(t, cases, three, {filter, kNoDrawLimit}));
                     for (const AmbataRow &r : RankSingleNumbers(t, cases, three, false, {filter, false}))
                         d << r.first << r.covered;
                     return d;
                 },
                 knownOr(CaseFilter::WithoutHit)});
    s.push_back({"case search window side",
                 [&t](int v) {
                     CaseSearchPolicy p;
                     p.referenceDraw = kDraws;
                     // Only the window side changes; the reference is kDraws and every other
                     // policy field keeps its default.
                     p.window = static_cast<CaseWindow>(v);
                     return casesText(searchCases(t, p));
                 },
                 knownOr(CaseWindow::Before)});
    s.push_back({"case search end rule",
                 [&t](int v) {
                     CaseSearchPolicy p;
                     // The reference sits five draws before the end. The search end the rule chose
                     // is appended to the cases.
                     p.referenceDraw = kDraws - 5;
                     p.endRule = static_cast<SearchEndRule>(v);
                     const CaseList cases = searchCases(t, p);
                     return casesText(cases) + std::to_string(cases.searchEnd);
                 },
                 knownOr(SearchEndRule::ReferenceOrLastDraw)});
    s.push_back({"hit text style",
                 [&t](int v) {
                     const auto style = static_cast<HitTextStyle>(v);
                     CaseList cases = spyCases();
                     ForecastList forecasts = ambataFive();
                     VerifyPolicy policy = spyVerifyPolicy(cases, kAllWheelBits);
                     // The style goes into the verify policy and also into a direct hitText of
                     // draw 7, wheel 2, with that wheel's own numbers. r.ran records whether the
                     // verification ran at all.
                     policy.textStyle = style;
                     const VerificationResult r = VerifyForecasts(cases, forecasts, t, policy);
                     Digest d = verifiedCases(cases);
                     for (const CaseRecord &c : cases.cases)
                         for (const QString &text : c.hitNumbers)
                             d.text(text);
                     return d << r.ran << hashOf(hitText(t, 7, 2, maskOf(t.wheel(7, 2)), style));
                 },
                 knownOr(HitTextStyle::Spaced)});
    s.push_back({"formula operator",
                 [&t](int v) {
                     const auto op = static_cast<FormulaOperator>(v);
                     // One evaluation on 30, 75 and 5, one formulaResult on 30 and 75, and the
                     // operator's text, so every use of the operator is read.
                     const FormulaEvaluation e = evaluateFormula(op, 30, 75, 5);
                     Digest d;
                     d << e.result << e.ambata << formulaResult(op, 30, 75) << hashOf(operatorText(op));
                     const CaseList cases = spyCases();
                     const std::vector<int> scores = scoreFormulas(t, cases, 3, three, op);
                     // Summed as long long from a 0LL start, so the total of many scores is never
                     // accumulated in int.
                     d << std::accumulate(scores.begin(), scores.end(), 0LL);
                     for (const FormulaRow &r : keepBestFormulas(op, scores, {}))
                         d << test::formulaIndex(r.formula, r.fixedNumber) << r.score;
                     AmbataMethod m;
                     m.formula.op = op;
                     m.playWheels = three;
                     // A method that differs from the default only in its operator and wheels; its
                     // positive total is the last value.
                     return d << ForecastAndVerify(t, cases, m).totals.positive;
                 },
                 knownOr(FormulaOperator::Times)});
    s.push_back({"precursor ranking kind",
                 [&t](int v) {
                     Digest d;
                     for (const PrecursorRow &r :
                          rankPrecursors(t, spyCases(), 3, static_cast<PrecursorRankingKind>(v)))
                         d << r.first << r.second << r.cases << r.sorte;
                     return d;
                 },
                 knownOr(PrecursorRankingKind::PairsBoth)});
    s.push_back({"number group family",
                 [](int v) {
                     const auto family = static_cast<GroupFamily>(v);
                     Digest d;
                     for (const NumberGroup &g : BuildNumberGroups(family))
                         d << g.label, d.all(g.numbers);
                     return d.text(groupFamilyName(family));
                 },
                 knownOr(GroupFamily::HexagonalSextets)});
    s.push_back({"number class family",
                 [&f](int v) {
                     const auto family = static_cast<NumberClass>(v);
                     Digest d;
                     // classMembers is asked with 4 and expectedClassCount with 9; the expectation
                     // is scaled by 100 and truncated, so two decimals count.
                     d << classOf(family, 47) << classMembers(family, 4).count() << firstClass(family)
                       << lastClass(family) << static_cast<long long>(expectedClassCount(family, 9) * 100);
                     for (const ClassCountRow &r : CountClassesPerCase(f.table, f.cases, 1, family))
                         d.all(r.counts);
                     return d.all(CountClassesNow(f.table, 1, kDraws, 9, family).counts);
                 },
                 knownOr(NumberClass::Figure)});

    // Scores and counts a caller brings: held as every count is.
    s.push_back(
        {"kept formula score",
         [](int v) {
             // Two rows already kept, Plus formulas 7 and 8. v becomes the first row's score and
             // the second scores 3.
             std::vector<FormulaRow> kept{formulaAt(FormulaOperator::Plus, 7), formulaAt(FormulaOperator::Plus, 8)};
             kept[0].score = v;
             kept[1].score = 3;
             Digest d;
             // The new scores belong to Minus, so the kept list can mix operators. Each row writes
             // its operator, its index and its score.
             for (const FormulaRow &r : keepBestFormulas(FormulaOperator::Minus, {v, 2, 0, 5}, kept))
                 d << static_cast<int>(r.formula.op) << test::formulaIndex(r.formula, r.fixedNumber) << r.score;
             return d;
         },
         clampCount});
    s.push_back({"counts brought by an added forecast",
                 [&t](int v) {
                     CaseList cases = spyCases();
                     ForecastList forecasts = ambataFive();
                     // v goes into the listed forecast's coverage and into the candidate's
                     // coverage and hits. clampCount means INT_MAX must answer as kMaxDraws and -1
                     // as 0.
                     forecasts.at(0).covered = v;
                     ForecastCandidate c;
                     c.setNumbers({5, 45});
                     c.covered = v;
                     c.hits = v;
                     AddRules rules;
                     rules.playWheels = 0b11U;
                     const AddResult added = AddForecast(forecasts, cases, t, c, 2, rules);
                     const Forecast &last = forecasts.at(forecasts.size() - 1);
                     Digest d;
                     d << added.coveredAtAdd << last.covered << last.hitEvents << sumCovered(forecasts);
                     // A saved configuration brings its forecasts' counts back.
                     CaseList workbenchCases = fixture().cases;
                     // An empty list with room for kForecastCapacity forecasts, which restore
                     // fills from the list above.
                     ForecastList restored(kForecastCapacity);
                     WorkbenchForecasts w(workbenchCases, restored);
                     w.restore(forecasts.items(), {t, 0x3U, kDraws});
                     for (const Forecast &f : restored.items())
                         d << f.covered;
                     return d << w.tally().positive;
                 },
                 clampCount});
    s.push_back({"colpo of a verified case",
                 [](int v) {
                     CaseList cases = spyCases();
                     ForecastList forecasts = ambataFive();
                     VerifyForecasts(cases, forecasts, table(), spyVerifyPolicy(cases, kAllWheelBits));
                     for (CaseRecord &c : cases.cases)
                         if (c.hasHit())
                             c.hitColpo = v;
                     Digest d;
                     const Spaziogramma g = Spaziogramma::build(cases, forecasts, 9, true);
                     for (int column = 1; column < g.columnCount(); ++column) {
                         EXPECT_LE(g.flood(1, column).value_or(0), 100.0);
                         d << g.colpo(1, column) << static_cast<long long>(g.flood(1, column).value_or(-1) * 10);
                     }
                     for (const NumberPresence &n : CountPositivePresences(table(), cases, three).playWheels)
                         d << n.number << n.presences;
                     return d;
                 },
                 clampCount});
    s.push_back({"occurrence counted on many wheels",
                 [&t](int v) {
                     return text([&](std::ostream &o) {
                         // {40, v} is an occurrence at draw 40 counted on v wheels, read the way
                         // the held-values test reads {40, kWheelCount}. Under the cut, more
                         // wheels than exist count as all of them and fewer than none count as
                         // none.
                         o << CountWheelPrecursors(t, {{40, v}, {90, 2}}, PrecursorSettings{2, 0x3E, 30});
                     });
                 },
                 between(0, kWheelCount)});
    return s;
}

std::vector<Setting> settings()
{
    // Every closure below reads these, which live as long as the test binary.
    const DrawTable &t = table();
    const OccurrenceIndex &index = ninety();
    static const PlayWheels all = playWheelsOf(kAllWheelBits);
    static const PlayWheels three = playWheelsOf(0b10011U);
    std::vector<Setting> s;

    // The draw table and the helpers of the core.
    s.push_back({"DrawTable at a draw", [&](int v) {
                     Digest d;
                     // v is the draw in every accessor, and each end of wheelMasks on either side
                     // of the table.
                     d << t.number(v, 0, 1) << t.mask(v, 0).count() << t.wheelDrawn(v, 0) << t.positionOf(v, 0, 90)
                       << t.numberAt(v, 0, 90) << t.ascendingFive(v, 0)[0] << t.day(v) << t.month(v) << t.year(v)
                       << t.monthProgressive(v) << t.yearProgressive(v) << t.modelOrder(v)
                       << static_cast<long long>(t.wheelMasks(v, kDraws).size())
                       << static_cast<long long>(t.wheelMasks(1, v).size());
                     d.text(t.date(v)).all(t.wheel(v, 0));
                     return d;
                 }});
    s.push_back({"DrawTable wheel and position", [&](int v) {
                     Digest d;
                     // v is the wheel in some arguments and the position or number in others. Draw
                     // 1 is always inside the table.
                     d << t.number(1, v, 1) << t.number(1, 0, v) << t.mask(1, v).count() << t.positionOf(1, v, 90)
                       << t.positionOf(1, 0, v) << t.numberAt(1, v, 90) << t.ascendingFive(1, v)[0];
                     return d.all(t.wheel(1, v));
                 }});
    // Searches for the text of draw 5, with v as the limit.
    s.push_back({"DrawTable find a date up to", [&](int v) { return Digest() << t.findDate(t.date(5), v); }});
    s.push_back({"DrawTable model list from", [&](int v) {
                     // A copy, because buildModelOrder changes the table while t is the shared
                     // const table.
                     DrawTable copy = t;
                     return Digest() << copy.buildModelOrder(v) << copy.modelCount() << copy.modelOrder(2);
                 }});

    // The shared analysis.
    const auto searches = [&](const std::function<void(CaseSearchSettings &, int)> &set) {
        // Builds a setting over every case-search family. Defaults sit near the end of the table,
        // set writes v into one field, and all five listings are digested together.
        return [&t, set](int v) {
            CaseSearchSettings c;
            c.referenceDraw = kDraws - 3;
            c.detectionWheel = 4;
            c.playWheels = 0b101U;
            c.requestedCases = 15;
            c.playCount = 12;
            set(c, v);
            Digest d;
            for (const auto &list : {ListSpyCases(t, c), ListPrecursorCases(t, c), ListFollowerCases(t, c),
                                     listAmbataCases(t, c), ListSignalCases(t, c)})
                d << digestOf(list);
            return d;
        };
    };
    s.push_back(
        {"case search reference draw", searches([](CaseSearchSettings &c, int v) { c.referenceDraw = v; }), toDraws});
    // Colpi are counts, held to 0..kMaxDraws. Requested cases and the wheel below have no cut, so
    // they are only run at each value.
    s.push_back({"case search Colpi", searches([](CaseSearchSettings &c, int v) { c.playCount = v; }), clampCount});
    s.push_back({"case search cases asked", searches([](CaseSearchSettings &c, int v) { c.requestedCases = v; })});
    s.push_back({"case search wheel", searches([](CaseSearchSettings &c, int v) { c.detectionWheel = v; })});
    s.push_back({"case windows last draw",
                 [&](int v) {
                     return digestOf(CaseWindows(t, spyCases(), three, {CaseFilter::All, v}));
                 },
                 toDraws});
    s.push_back(
        {"case windows of a case from", [&](int v) { return digestOf(CaseWindows(t, oneWindow(v, 30), all, {})); }});
    s.push_back({"case windows of a case up to",
                 [&](int v) { return digestOf(CaseWindows(t, oneWindow(2, v), three, {})); }, toDraws});
    const auto formationSearch = [&](const std::function<void(FormationSearchSettings &, int)> &set) {
        return [&t, set](int v) {
            // Twenty restarts by default, a fresh Random(11) per run, and set writes v into one
            // field.
            FormationSearchSettings fs = FormationSearchSettings::spyPairs(4, kDraws);
            fs.restartCount = 20;
            set(fs, v);
            Random random(11);
            return digestOf(FormationSearch(fs).run(t, spyCases(), playWheelsOf(kAllWheelBits), random));
        };
    };
    s.push_back(
        {"formation search restarts", formationSearch([](auto &fs, int v) { fs.restartCount = v; }), clampCount});
    s.push_back(
        {"formation search stall limit", formationSearch([](auto &fs, int v) { fs.stallLimit = v; }), clampCount});
    s.push_back({"formation search size", formationSearch([](auto &fs, int v) { fs.formationSize = v; })});
    s.push_back({"formation search rows kept", formationSearch([](auto &fs, int v) { fs.rowsKept = v; }), clampCount});
    s.push_back({"formation search threshold", formationSearch([](auto &fs, int v) { fs.coverageThreshold = v; })});
    // Only the last draw of the counting or coverage scope moves. toDraws makes every value above
    // the table answer as kDraws does.
    s.push_back({"formation search count scope", formationSearch([](auto &fs, int v) { fs.countScope.lastDraw = v; }),
                 toDraws});
    s.push_back({"formation search coverage scope",
                 formationSearch([](auto &fs, int v) { fs.coverageScope.lastDraw = v; }), toDraws});
    s.push_back({"all pairs reference and end",
                 [&](int v) { return digestOf(CountAllPairs(t, spyCases(), three, v, v)); }, toDraws});
    s.push_back({"formation coverage threshold and rows", [&](int v) {
                     // Two formations, scored 3 and 2, of three numbers and of two. v is both the
                     // threshold and the number of rows.
                     const std::vector<Formation> f{{3, {5, 45, 80}}, {2, {1, 2}}};
                     Digest d;
                     for (const FormationCandidate &c :
                          countFormationCoverage(f, CaseWindows(t, spyCases(), all, {}), v, v))
                         d << c.covered;
                     return d;
                 }});
    s.push_back({"set coverage sorte", [&](int v) {
                     const SetCoverage c = measureSetCoverage(CaseWindows(t, spyCases(), all, {}),
                                                              maskOf(std::vector<int>{5, 45, 80}), v);
                     return Digest() << c.covered << c.hits;
                 }});
    s.push_back({"newest occurrence sorte", [&](int v) {
                     // v is the sorte, the size of set looked for; 2 for pairs and 5 for fives are
                     // how the fixed lists elsewhere in this file use it.
                     LastOccurrenceIndex last(t, three, v, kDraws);
                     const std::vector<int> numbers{5, 45, 80};
                     return Digest() << last.newestDraw(numbers) << last.delay(numbers).value_or(kNeverDrawn);
                 }});
    s.push_back({"newest occurrence last draw",
                 [&](int v) {
                     LastOccurrenceIndex last(t, three, 2, v);
                     const std::vector<int> numbers{5, 45, 80};
                     return Digest() << last.newestDraw(numbers) << last.delay(numbers).value_or(kNeverDrawn);
                 },
                 toDraws});
    s.push_back({"verification last draw",
                 [&](int v) {
                     CaseList cases = spyCases();
                     // The ambata 5-45, which covers some cases: the last draw then shows.
                     ForecastList forecasts;
                     ForecastCandidate ambata;
                     ambata.setNumbers({5, 45});
                     (void)forecasts.append(ambata, 1);
                     VerifyPolicy policy = spyVerifyPolicy(cases, 0b111U);
                     // The pair 5-45 covers some cases, so moving the last draw changes which hits
                     // are counted.
                     policy.lastDraw = v;
                     const VerificationResult r = VerifyForecasts(cases, forecasts, t, policy);
                     return digestOf(cases) << r.counts.positive << r.counts.negative << forecasts.at(0).covered;
                 },
                 toDraws});
    s.push_back({"forecast add sorte and counts", [&](int v) {
                     CaseList cases = spyCases();
                     ForecastList forecasts;
                     ForecastCandidate c;
                     c.setNumbers({5, 45});
                     AddRules rules;
                     rules.playWheels = 0b11U;
                     // refuseWhenAllCovered is on, and the shown coverage, the requested cases and
                     // the sorte all take v. The refusal reason, cast to int, is digested for
                     // every value.
                     rules.refuseWhenAllCovered = true;
                     rules.coveredShown = v;
                     rules.requestedCases = v;
                     const AddResult added = AddForecast(forecasts, cases, t, c, v, rules);
                     return Digest() << static_cast<int>(added.refusal) << added.coveredAtAdd << forecasts.size();
                 }});
    s.push_back({"hits after the reference draw", [&](int v) {
                     CaseList cases = spyCases();
                     cases.inPlay = true;
                     // v is both the reference draw and the Colpi. has_value goes first so that a
                     // refusal differs from an empty list.
                     const auto rows = ListHitsAfterReference(cases, oneForecast(), t, v, v, kAllWheelBits);
                     Digest d;
                     d << rows.has_value();
                     if (rows)
                         for (const HitAfterReference &h : *rows)
                             d << h.colpo << h.count << h.wheel;
                     return d;
                 }});
    s.push_back({"outcome table cases asked", [&](int v) {
                     const OutcomeTable o = RilevazionePositiviNegativi(oneForecast(), {3, 5, 1}, v);
                     Digest d;
                     for (const OutcomeRow &r : o.rows)
                         d.text(r.countText).text(r.percentText);
                     // percent and both texts are read with part and whole both equal to v,
                     // including 0 and INT_MIN.
                     return d << static_cast<long long>(percent(v, v) * 10) << hashOf(percentText(v, v))
                              << hashOf(hitTableText(HitTable{}, v, v));
                 }});
    s.push_back({"reference panel draw", [&](int v) {
                     // The panel and the display both take v as the reference draw. The caption is
                     // condensed to a hash.
                     const ReferencePanelData p = computeReferencePanel(t, index, v, kAllPositionBits);
                     Digest d;
                     d << p.draw;
                     for (const PanelWheelDelays &w : p.wheels)
                         d << w.delayAtReference << w.delayAtLast << w.presences;
                     const ReferenceDisplay r = referenceDrawDisplay(t, v, kAllPositionBits);
                     return d << r.view.draw << r.holdsNinety << hashOf(referenceCaption(t, v));
                 }});
    s.push_back({"case grids row and column", [&](int v) {
                     const CaseList cases = spyCases();
                     // v is both the row and the column of every grid. miniListDraw reads the
                     // newest case at index v.
                     return Digest() << hashOf(caseCellText(cases, v, v, t))
                                     << hashOf(ninetyCaseCellText(cases, v, v, t))
                                     << hashOf(precursorCaseText(cases, v, v, t))
                                     << static_cast<int>(caseCellMarkAt(cases, v, v))
                                     << static_cast<int>(ninetyCaseMarkAt(cases, v, v))
                                     << miniListDraw(cases.cases.front(), v);
                 }});
    s.push_back({"case hand-over Colpi",
                 [&](int v) {
                     const CaseHandOver h = handOverOf(spyCases(), v);
                     // The handed list's digest is followed by the Colpi the hand-over kept.
                     return digestOf(handedCaseList(h)) << h.playCount;
                 },
                 clampCount});
    s.push_back({"case presence number",
                 [&](int v) {
                     // Rows recording which case windows hold each number. v is asked alone and
                     // paired with 5 on both sides.
                     const NumberSlotRows rows = casePresenceRows(CaseWindows(t, spyCases(), three, {}));
                     return Digest() << casesHolding(rows, v) << casesHoldingEither(rows, v, 5)
                                     << casesHoldingEither(rows, 5, v);
                 },
                 lottoNumber});
    s.push_back({"hit text draw and wheel", [&](int v) {
                     const NumberMask set = maskOf(std::vector<int>{5, 45, 80});
                     // v as the draw of a dashed text, then as the wheel of a spaced one.
                     return Digest() << hashOf(hitText(t, v, 2, set, HitTextStyle::Dashed))
                                     << hashOf(hitText(t, 7, v, set, HitTextStyle::Spaced));
                 }});
    s.push_back({"coverage at add id", [&](int v) {
                     CaseList cases = spyCases();
                     // v is the id the coverage is recorded under. Each case's coveredBy text is
                     // digested after the count.
                     const int covered = coverageAtAdd(cases, oneForecast().at(0), v, t, 0b111U);
                     Digest d;
                     d << covered;
                     for (const CaseRecord &c : cases.cases)
                         d.text(c.coveredBy);
                     return d;
                 }});
    s.push_back({"occurrence list draw", [&](int v) {
                     // The occurrence list of wheel 2, with v in each draw argument in turn.
                     const OccurrenceList list = index.listOn(2);
                     return Digest() << list.count(v, kDraws) << list.count(1, v) << list.newestAtOrBefore(v)
                                     << list.currentDelay(v).value_or(kNeverDrawn)
                                     << list.currentDelay(kDraws, v).value_or(kNeverDrawn)
                                     << list.largestDelay(v, kDraws).delay << list.largestDelay(1, v).delay
                                     << static_cast<long long>(list.within(v, v).size());
                 }});
    s.push_back({"occurrence index draw and wheel", [&](int v) {
                     // v as draw, wheel, wheel mask, or count end of the index, and as each end of
                     // newestOnWheelBefore for 90.
                     return Digest() << index.position(v, 0) << index.position(1, v) << index.wheelMask(v)
                                     << index.drawnCount(v, 1, kDraws) << index.drawnCount(0, v, v)
                                     << index.drawnAnyCount(0b11U, v, kDraws) << index.listOn(v).size()
                                     << index.newestBefore(v, kAllWheelBits) << newestOnWheelBefore(t, 90, 0, v)
                                     << newestOnWheelBefore(t, 90, v, kDraws);
                 }});

    // The spy window.
    s.push_back({"stored tables sorte", [&](int v) {
                     const std::vector<StoredRow> rows{{3, QStringLiteral("T"), 1, QStringLiteral("5.45.80")}};
                     Digest d;
                     // The sorte v goes into the evaluation options next to false.
                     for (const StoredRowOutcome &o : EvaluateStoredTables(t, spyCases(), three, rows, {v, false}))
                         d << o.covered << o.hits << o.delay;
                     return d;
                 }});
    s.push_back({"number groups sorte", [&](int v) {
                     const std::vector<NumberGroup> groups = BuildNumberGroups(GroupFamily::Decades);
                     Digest d;
                     for (const GroupCoverage &g : RankGroupCoverage(groups, t, spyCases(), three, v))
                         d << g.sorte << g.hits << g.covered;
                     // A forecast from the first decade group with a made-up coverage of {2, 3, 4}
                     // and sorte v.
                     const ForecastCandidate c = AddGroupForecast(groups.front(), GroupCoverage{2, 3, 4}, v);
                     return d << c.sorte << c.size();
                 }});
    s.push_back({"board numbers and sorte", [&](int v) {
                     const auto c = AddBoardNumbersForecast(t, spyCases(), three, {v, 5, 45}, v);
                     // v is both one of the three board numbers and the sorte; -1 stands for a
                     // refused board.
                     return c ? Digest() << c->sorte << c->size() : Digest() << -1;
                 }});
    s.push_back({"space chart Colpi and cells", [&](int v) {
                     CaseList cases = spyCases();
                     ForecastList forecasts = oneForecast();
                     VerifyForecasts(cases, forecasts, t, spyVerifyPolicy(cases, 0b111U));
                     // The chart reads a list verified with the ambo 5-45. v becomes the Colpi,
                     // then the cell and header indices.
                     const Spaziogramma g = Spaziogramma::build(cases, forecasts, v, true);
                     return Digest() << g.colpo(1, 1) << g.colpo(v, v) << g.flood(1, 1).has_value()
                                     << static_cast<int>(g.headerState(v)) << hashOf(g.text(v, v))
                                     << hashOf(g.statusText(v, v)) << spaziogrammaPresetFor(v).value_or(-1)
                                     << spaziogrammaPresetWidth(v);
                 }});
    s.push_back({"verification periods Colpi and cells", [&](int v) {
                     const VerificationPeriods p(spyCases(), t, v);
                     // v is read as a draw, a column and a row in turn.
                     return Digest() << p.stripColumns() << p.drawOfColumn(v) << p.columnOfDraw(v)
                                     << p.columnToScrollTo(v) << static_cast<int>(p.cell(v, v)) << hashOf(p.text(v, v));
                 }});

    // The ambata window.
    const auto method = [](const std::function<void(AmbataMethod &, int)> &set) {
        // The outer lambda captures nothing, so the table comes in through an init-capture bound
        // to table(). A fresh method is built per run, and set writes v into one field.
        return [&t = table(), set](int v) {
            AmbataMethod m;
            m.formula = {FormulaOperator::Minus, 1, 2, 3, 4};
            m.fixedNumber = 17;
            m.detectionWheel = 3;
            m.playWheels = playWheelsOf(0b1011U);
            set(m, v);
            const AmbataVerification a = ForecastAndVerify(t, spyCases(), m);
            Digest d;
            for (const AmbataCaseOutcome &o : a.outcomes)
                d << o.ambata << o.hitDraw << o.colpo;
            return d << a.totals.positive << a.lastEvaluation.result << a.lastEvaluation.ambata;
        };
    };
    // Offsets run from 0 to kFormulaOffsets - 1, so -1 answers as offset 0.
    const auto toOffset = [](int v) { return std::clamp(v, 0, kFormulaOffsets - 1); };
    s.push_back({"ambata fixed number", method([](AmbataMethod &m, int v) { m.fixedNumber = v; })});
    s.push_back({"ambata wheel", method([](AmbataMethod &m, int v) { m.detectionWheel = v; })});
    s.push_back({"ambata offset E1", method([](AmbataMethod &m, int v) { m.formula.e1 = v; }), toOffset});
    s.push_back({"ambata offset E2", method([](AmbataMethod &m, int v) { m.formula.e2 = v; }), toOffset});
    s.push_back({"ambata position P1", method([](AmbataMethod &m, int v) { m.formula.p1 = v; })});
    s.push_back(
        {"ambata formula on numbers", [](int v) {
             Digest d;
             for (FormulaOperator op : {FormulaOperator::Plus, FormulaOperator::Minus, FormulaOperator::Times}) {
                 // All three arguments are v, then v pairs with 7 on each side of formulaResult,
                 // under every operator.
                 const FormulaEvaluation e = evaluateFormula(op, v, v, v);
                 d << e.result << e.ambata << formulaResult(op, v, 7) << formulaResult(op, 7, v);
             }
             return d;
         }});
    s.push_back({"ambata formula base draw", [&](int v) {
                     // v is the base draw of a Plus formula with fixed arguments, read on wheel 2
                     // with 30.
                     const FormulaEvaluation e = evaluateFormula(t, {FormulaOperator::Plus, 4, 1, 0, 5}, v, 2, 30);
                     return Digest() << e.n1 << e.n2 << e.ambata;
                 }});
    s.push_back({"fixed numbers wheel", [&](int v) {
                     AmbataMethod m;
                     m.detectionWheel = v;
                     m.playWheels = three;
                     Digest d;
                     for (const FixedNumberRow &r : RankFixedNumbers(t, spyCases(), m))
                         d << r.fixedNumber << r.positive;
                     return d;
                 }});
    s.push_back({"ambata companion", [&](int v) {
                     AmbataMethod m;
                     m.playWheels = all;
                     const CaseList cases = spyCases();
                     return Digest().all(companionMarks(t, cases, ForecastAndVerify(t, cases, m), all, v));
                 }});
    s.push_back({"formula search wheel", [&](int v) {
                     Digest d;
                     for (const FormulaRow &r : SearchFormulas(t, spyCases(), v, three, FormulaOperator::Times))
                         d << test::formulaIndex(r.formula, r.fixedNumber) << r.score;
                     return d;
                 }});
    s.push_back({"formula order place",
                 [](int v) {
                     // The formula at place v in the Plus order, then the index the test helper
                     // gives a formula whose fields are all v.
                     const FormulaRow r = formulaAt(FormulaOperator::Plus, v);
                     return Digest() << r.fixedNumber << r.formula.p1 << r.formula.p2 << r.formula.e1 << r.formula.e2
                                     << test::formulaIndex({FormulaOperator::Plus, v, v, v, v}, v);
                 },
                 [](int v) { return std::clamp(v, 0, kFormulasPerOperator - 1); }});
    s.push_back({"delay distribution wheel and range", [&](int v) {
                     Digest d;
                     // Three distributions: v as the wheel, then as the first draw, then as the
                     // last.
                     for (const DelayDistribution &dist :
                          {ninetyDelayDistribution(index, t, v, 1, kDraws, kAllPositionBits),
                           ninetyDelayDistribution(index, t, 2, v, kDraws, kAllPositionBits),
                           ninetyDelayDistribution(index, t, 2, 1, v, kAllPositionBits)}) {
                         d << dist.maxDelay << dist.presences();
                         for (const DelayOccurrence &o : dist.occurrences)
                             d << o.delay;
                     }
                     return d;
                 }});
    s.push_back({"last ten delays end",
                 [&](int v) {
                     const LastDelays l = LastTenDelays(index, v, kAllPositionBits);
                     Digest d;
                     d << l.tableLargest;
                     for (const LastDelaysRow &r : l.wheels)
                         d << r.currentDelay << r.spanDraws, d.all(r.delays);
                     return d;
                 },
                 [](int v) { return std::min(v, kDraws); }});
    s.push_back({"90 statistics range", [&](int v) {
                     Digest d;
                     // v as the first draw of the range, then as the last.
                     for (const NinetyStatsInput in : {NinetyStatsInput{v, kDraws}, NinetyStatsInput{1, v}}) {
                         const NinetyStats st = ComputeNinetyStats(index, t, in);
                         d << st.first << st.last << st.rangeLength() << st.allRow.presences << st.allRow.currentDelay
                           << st.allRow.maxDelay;
                     }
                     return d;
                 }});
    s.push_back({"90 on a wheel, wheel and range", [&](int v) {
                     Digest d;
                     // v as the wheel, then as both ends of the range, then as each end of the
                     // position counts.
                     for (const NinetyWheelList &l : {ListNinetyOnWheel(index, t, v, 1, kDraws, kAllPositionBits),
                                                      ListNinetyOnWheel(index, t, 2, v, v, kAllPositionBits),
                                                      CountNinetyByPosition(index, t, v, 1, kDraws, kAllPositionBits),
                                                      CountNinetyByPosition(index, t, 2, v, kDraws, kAllPositionBits),
                                                      CountNinetyByPosition(index, t, 2, 1, v, kAllPositionBits)}) {
                         d << l.maxDelay << l.total << static_cast<long long>(l.rows.size());
                         for (const NinetyDrawRow &r : l.rows)
                             d << r.delay;
                     }
                     return d;
                 }});

    // The cycles windows.
    s.push_back({"absent numbers end",
                 [&](int v) {
                     Digest d;
                     // v is the last draw, over wheels 0 to 2.
                     for (const AbsentRow &r : ListAbsentNumbers(t, v, 0b111U))
                         d << r.listed, d.all(r.numbers);
                     return d;
                 },
                 toDraws});
    const auto cycles = [&index](const std::function<void(CycleSettings &, int)> &set) {
        // Defaults: reference kDraws - 7 = 393, 12 cycles of 9 draws with 4 elapsed, on wheels 0
        // and 3 (0b1001).
        return [&index, set](int v) {
            CycleSettings c;
            c.referenceDraw = kDraws - 7;
            c.cycleCount = 12;
            c.cycleLength = 9;
            c.elapsed = 4;
            c.wheels = 0b1001U;
            set(c, v);
            return digestOf(BuildCycles(index, c));
        };
    };
    s.push_back({"cycles reference draw", cycles([](CycleSettings &c, int v) { c.referenceDraw = v; }), toDraws});
    s.push_back({"cycles count", cycles([](CycleSettings &c, int v) { c.cycleCount = v; }),
                 [](int v) { return std::clamp(v, 1, kMaxCycleCount); }});
    s.push_back({"cycles length", cycles([](CycleSettings &c, int v) { c.cycleLength = v; }),
                 [](int v) { return std::clamp(v, kMinCycleLength, kMaxCycleLength); }});
    // With the cycle length at 9, elapsed is held to 0..9.
    s.push_back({"cycles elapsed", cycles([](CycleSettings &c, int v) { c.elapsed = v; }),
                 [](int v) { return std::clamp(v, 0, 9); }});
    s.push_back({"running cycle end",
                 [&](int v) { return Digest().all(countRunningCycle(t, v, 6, 0b11U, kAllPositionBits)); }});
    s.push_back({"running cycle elapsed",
                 [&](int v) { return Digest().all(countRunningCycle(t, kDraws - 20, v, 0b11U, kAllPositionBits)); },
                 [](int v) { return std::clamp(v, 0, 20); }});
    s.push_back({"360 map end",
                 [&](int v) {
                     // The map is built twice from v: once digested, once passed to
                     // countCoincidences over every wheel.
                     return digestOf(BuildLast360Map(index, v, kAllPositionBits))
                         .all(countCoincidences(BuildLast360Map(index, v, kAllPositionBits), kAllWheelBits));
                 },
                 toDraws});
    s.push_back({"360 map detail end", [&](int v) { return digestOf(BuildPositionDetail(index, v, 4)); }, toDraws});
    s.push_back({"360 map detail wheel", [&](int v) { return digestOf(BuildPositionDetail(index, kDraws, v)); }});
    const auto month = [&t, &index](const std::function<void(MonthSettings &, int)> &set) {
        // Defaults: month 3 in kFirstYear..kLastYear, every place and day, wheels 0 to 2 (0b111),
        // reference kDraws.
        return [&t, &index, set](int v) {
            MonthSettings m;
            m.referenceDraw = kDraws;
            m.month = 3;
            m.firstYear = kFirstYear;
            m.lastYear = kLastYear;
            m.places.fill(true);
            m.days.fill(true);
            m.wheels = 0b111U;
            set(m, v);
            return digestOf(AnalyseMonth(t, index, m));
        };
    };
    s.push_back({"month reference draw", month([](MonthSettings &m, int v) { m.referenceDraw = v; }), toDraws});
    s.push_back({"month", month([](MonthSettings &m, int v) { m.month = v; })});
    // Only the bottom is cut: the oldest accepted first year is kLastYear - kMaxMonthYears + 1,
    // the bound the bounds test calls oldest.
    s.push_back({"month first year", month([](MonthSettings &m, int v) { m.firstYear = v; }),
                 [](int v) { return std::max(v, kLastYear - kMaxMonthYears + 1); }});
    s.push_back({"month last year", month([](MonthSettings &m, int v) { m.lastYear = v; }),
                 [](int v) { return std::min(v, kLastYear); }});
    // Both years set to v with no cut, so a one-year range at any value, INT_MIN and INT_MAX
    // included, must return.
    s.push_back({"month years together", month([](MonthSettings &m, int v) { m.firstYear = m.lastYear = v; })});
    s.push_back({"month percentage",
                 [](int v) { return Digest() << static_cast<long long>(monthPercentage(v, v, v).value_or(-1) * 10); }});

    // The precursor windows.
    s.push_back({"number delays reference draw",
                 [&](int v) { return Digest().all(ComputeNumberDelays(t, v, 0b11U, kAllPositionBits)); }});
    // The delays of the 90 on every wheel at draw v.
    s.push_back({"90 delays at a draw", [&](int v) { return Digest().all(ninetyDelaysAt(index.listPerWheel(), v)); }});
    const auto detail = [&t](const std::function<void(PrecursorChoice &, int &, int &, int)> &set) {
        return [&t, set](int v) {
            // Defaults: choice {5, 45, 1}, wheel 3, 9 Colpi. set may change any of the three
            // through its references.
            PrecursorChoice choice{5, 45, 1};
            int wheel = 3;
            int colpi = 9;
            set(choice, wheel, colpi, v);
            CaseSearchSettings c;
            c.referenceDraw = kDraws;
            c.playWheels = 0b1000U;
            c.requestedCases = 10;
            c.playCount = 9;
            // The cases come from a precursor search of 10 cases over 9 Colpi with only wheel bit
            // 3 in play.
            return digestOf(
                ShowPrecursorDetail(t, ListPrecursorCases(t, c), choice, wheel, colpi, playWheelsOf(0b1000U)));
        };
    };
    s.push_back({"precursor detail Colpi", detail([](auto &, int &, int &colpi, int v) { colpi = v; }), clampCount});
    s.push_back({"precursor detail wheel", detail([](auto &, int &wheel, int &, int v) { wheel = v; })});
    s.push_back({"precursor detail choice", detail([](PrecursorChoice &c, int &, int &, int v) { c = {v, v, v}; })});
    s.push_back({"precursor rankings wheel", [&](int v) {
                     const CaseList cases = spyCases();
                     Digest d;
                     for (PrecursorRankingKind kind : {PrecursorRankingKind::Singles, PrecursorRankingKind::PairsEither,
                                                       PrecursorRankingKind::PairsBoth})
                         for (const PrecursorRow &r : rankPrecursors(t, cases, v, kind))
                             d << r.cases;
                     for (const NinetyCompanionRow &r : CountNinetyCompanions(t, cases, v))
                         d << r.number << r.cases;
                     return d;
                 }});
    s.push_back({"followers Colpi",
                 [&](int v) {
                     const FollowerMap map(t, spyCases(), v, 0b101U);
                     Digest d;
                     for (int n = 1; n <= 90; ++n)
                         d << map.cases(n);
                     // After the full sweep, v is asked as a number, paired with 5, and followed
                     // by itself.
                     return d << map.cases(v) << map.casesEither(v, 5) << map.followed(v, v);
                 },
                 clampCount});
    s.push_back({"followers search end", [&](int v) {
                     CaseList cases = spyCases();
                     ForecastList forecasts = oneForecast();
                     const auto coverage = VerifyFollowerForecasts(cases, forecasts, t, v, 0b111U);
                     Digest d = digestOf(cases);
                     for (const FollowerRankRow &r : RankFollowers(t, cases, 0b111U))
                         d << r.cases << r.number;
                     // followerSearchEnd is read with true and v; the follower coverage with end v
                     // comes just before it.
                     return d << coverage->covered << followerSearchEnd(true, v, t);
                 }});
    const auto monitor = [&t](const std::function<void(MonitorFeed &, int)> &set) {
        return [&t, set](int v) {
            MonitorFeed feed;
            // The feed matches the monitor entry of caseComputations, built here from a fresh spy
            // list.
            for (const CaseRecord &c : spyCases().cases)
                feed.cases.push_back({c.draw, c.start, MonitorCaseMark::None});
            feed.wheel = 3;
            feed.referenceDraw = kDraws;
            feed.playCount = 9;
            feed.markers = {{{5, 45}, 1}};
            set(feed, v);
            return digestOf(buildMonitorStrip(t, feed));
        };
    };
    s.push_back({"monitor reference draw", monitor([](MonitorFeed &f, int v) { f.referenceDraw = v; }), toDraws});
    s.push_back({"monitor wheel", monitor([](MonitorFeed &f, int v) { f.wheel = v; })});
    s.push_back({"monitor Colpi", monitor([](MonitorFeed &f, int v) { f.playCount = v; })});
    // shortestOldestGap otherwise keeps its default; here only it takes v.
    s.push_back({"monitor oldest gap", monitor([](MonitorFeed &f, int v) { f.shortestOldestGap = v; })});
    s.push_back({"monitor hits asked", monitor([](MonitorFeed &f, int v) { f.markers.front().minimumHits = v; })});

    // The wheel-pair and workbench windows.
    const Fixture &f = fixture();
    const auto pivot = [&t](std::function<void(PivotAmboOptions &, int &, int)> set) {
        return [&t, set](int v) {
            PivotAmboOptions o;
            // Quota 30 and end kDraws by default; set may move an option or the end.
            o.quota = 30;
            int end = kDraws;
            set(o, end, v);
            return pivotText(FindPivotAmboCases(t, o, end));
        };
    };
    const auto delays = [&f](std::function<DelayRange(int)> range) {
        // range(v) is built twice: once for the size-2 wheel ranking with its per-wheel figures,
        // once for the stats on wheels 0 and 1.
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
    const auto precursorCounts = [&t](std::function<std::pair<CountedOccurrence, PrecursorSettings>(int)> s) {
        return [&t, s](int v) {
            // The occurrence chosen by s is counted next to a second, fixed occurrence of {30, 2}.
            const auto [occurrence, settings] = s(v);
            return text([&](std::ostream &o) { o << CountWheelPrecursors(t, {occurrence, {30, 2}}, settings); });
        };
    };
    const auto situation = [&t](std::function<std::pair<int, PrecursorSettings>(int)> s) {
        return [&t, s](int v) {
            const auto [last, settings] = s(v);
            PrecursorCounts counts{};
            // Every precursor count is set to 1, so the situation depends only on the last draw
            // and the settings.
            counts.fill(1);
            const CurrentSituation now = currentSituationOf(t, counts, last, settings);
            return text([&](std::ostream &o) {
                for (const SituationRow &r : now.rows)
                    o << r.draw << ':' << r.numbers;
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
            Random random(11);
            const PlayWheels wheels = playWheelsOf(0x3U);
            // The pair search and the single search share the seed, the wheels 0 and 1, and the
            // fixture's cases.
            const FormationSearchResult r =
                pairs ? SearchPairFormations(f.table, f.cases, wheels, size, reference, random)
                      : SearchSingleFormations(f.table, f.cases, wheels, size, reference, random);
            return candidatesText(r.candidates);
        };
    };
    const auto forecastList = [&f](std::function<void(WorkbenchForecasts &, int)> act) {
        return [&f, act](int v) {
            // Fresh copies of the fixture's cases and forecasts for each run, so adding, verifying
            // or removing never alters the fixture.
            CaseList cases = f.cases;
            ForecastList list = f.forecasts;
            WorkbenchForecasts w(cases, list);
            act(w, v);
            return casesText(cases) + text([&](std::ostream &o) { o << w.tally().positive << ' ' << list.size(); });
        };
    };
    // An empty std::function tests false, so these settings are run at every value but never
    // compared with a cut.
    const std::function<int(int)> noCut = nullptr;

    const Setting wheelsAndWorkbench[] = {
        // Wheel pairs.
        {"derivation n1",
         [](int v) {
             return text([&](std::ostream &o) {
                 // v is the first number, with 7, 12 and 4 and the two flags fixed. Under
                 // between(0, 90), 91 answers as 90 and every negative value as 0.
                 const PivotAmboDerivation d = derivePivotAmbo(v, 7, 12, 4, false, true);
                 o << d.n3 << ' ' << d.n4 << ' ' << d.aa;
             });
         },
         between(0, 90)},
        {"derivation numbers, major and minor",
         [](int v) {
             // v fills the second and third numbers, with the two flags set the other way round
             // from the entry above.
             const PivotAmboDerivation d = derivePivotAmbo(30, v, v, 9, true, false);
             return text([&](std::ostream &o) { o << d.aa << ' ' << d.v1 << ' ' << d.v2 << ' ' << d.n10; });
         },
         between(0, 90)},
        {"repeated distance",
         [](int v) {
             // v stands in two places of the four values, with 3 and 0 fixed.
             return std::to_string(repeatedDistance({v, 3, v, 0}, true));
         },
         noCut},
        {"pivot Colpi", pivot([](PivotAmboOptions &o, int &, int v) { o.colpi = v; }), clampCount},
        {"pivot end draw", pivot([](PivotAmboOptions &, int &end, int v) { end = v; }), toDraws},
        {"pivot quota", pivot([](PivotAmboOptions &o, int &, int v) { o.quota = v; }), between(1, INT_MAX)},
        {"pivot wheels and positions", pivot([](PivotAmboOptions &o, int &, int v) {
             // One value drives the wheels, the positions and the isotopy positions together, with
             // isotopy on.
             o.wheels = static_cast<unsigned>(v);
             o.positions = static_cast<unsigned>(v);
             o.isotopy = true;
             o.isotopyPositions = v;
         }),
         noCut},
        {"pivot verification of any draw",
         [&t](int v) {
             // A hand-made case whose draw and both wheels are v, with values from a fixed
             // derivation, verified over v Colpi.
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
             // v is the first draw, over every wheel and position to kDraws. kFirstDraw sends 0
             // and below to 1 and INT_MAX to kDraws + 1.
             const SelectedWheelsAnalysis a = AnalyseSelectedWheels(t, kAllWheelBits, kAllPositionBits, v, kDraws);
             return text([&](std::ostream &o) { o << a.totalHits << ' ' << a.stripColumns << a.distanceCounts; });
         },
         kFirstDraw},
        {"selected wheels end",
         [&t](int v) {
             // "| 1U" keeps wheel bit 0 set, so the wheel set is never empty: v = 0 gives 1. v is
             // also the position bits and the last draw.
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
         toDraws},
        {"wheel-set delays counted to", delays([](int v) {
             // The counted-to draw may reach kMaxDraws, well past this table's 400 draws.
             return DelayRange{1, kDraws, kAllPositionBits, v};
         }),
         between(0, kMaxDraws)},
        {"wheel-set delays positions", delays([](int v) {
             // v as the position bits, with no cut.
             return DelayRange{1, kDraws, static_cast<unsigned>(v), kDraws};
         }),
         noCut},
        {"wheel sets of size",
         [&f](int v) {
             const DelayRange all{1, kDraws, kAllPositionBits, kDraws};
             // The number of wheel sets of size v, then the ranking of those sets.
             return std::to_string(wheelSetsOfSize(v).size()) +
                    delayRowsText(RankWheelCombinations(f.index, v, all, false));
         },
         noCut},
        {"wheel relations",
         [](int v) {
             const WheelRelations r;
             // v is asked against wheel 3, as a relation mask, and for membership.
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
         toDraws},
        {"presences wheels and positions", presences([](int v) {
             // v as both the wheel bits and the position bits, with the trailing flag on.
             return PresenceSettings{1, kDraws, static_cast<unsigned>(v), static_cast<unsigned>(v), true};
         }),
         noCut},
        {"one wheel's presences",
         [&f](int v) { return presenceText(ListWheelPresences(f.table, f.index, v, v, v, static_cast<unsigned>(v))); },
         noCut},
        {"gap classes",
         [](int v) {
             return text([&](std::ostream &o) {
                 // v as the gap, as both arguments of the bar, and as the whole against 3.
                 o << static_cast<int>(gapClassOf(v)) << gapBarPercent(v, v) << gapBarPercent(3, v);
             });
         },
         noCut},
        {"precursor Colpi", precursorCounts([](int v) {
             return std::pair{CountedOccurrence{40, 1}, PrecursorSettings{2, 0x3E, v}};
         }),
         kDrawCount},
        {"precursor occurrence draw", precursorCounts([](int v) {
             return std::pair{CountedOccurrence{v, 1}, PrecursorSettings{2, 0x3E, 4}};
         }),
         // Past the table by more than the Colpi, no draw before the occurrence is read.
         between(0, kDraws + 5)},
        {"precursor wheel", precursorCounts([](int v) {
             // v is the wheel and the position bits of the precursor settings together.
             return std::pair{CountedOccurrence{40, 1}, PrecursorSettings{v, static_cast<unsigned>(v), 4}};
         }),
         noCut},
        {"situation Colpi", situation([](int v) {
             return std::pair{kDraws, PrecursorSettings{2, 0x3E, v}};
         }),
         kDrawCount},
        {"situation last draw", situation([](int v) {
             // v is the last draw, the wheel and the position bits at once.
             return std::pair{v, PrecursorSettings{v, static_cast<unsigned>(v), 4}};
         }),
         noCut},
        {"draws to the next 90",
         [&f](int v) {
             return text([&](std::ostream &o) {
                 // v as the first argument, then as the second, then as both.
                 o << drawsToNextNinety(f.index, v, kDraws) << drawsToNextNinety(f.index, 10, v)
                   << drawsToNextNinety(f.index, v, v);
             });
         },
         noCut},
        // Number classes.
        {"classes of a number",
         [](int v) {
             return text([&](std::ostream &o) {
                 // The number v is run through its cadence, its figure members, its decade
                 // expectation and its band at 10.0.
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
             return std::array{2, kDraws, v};
         }),
         kDrawCount},
        {"classes now reference and wheel", classesNow([](int v) {
             // v as both the wheel and the reference, over 5 Colpi.
             return std::array{v, v, 5};
         }),
         noCut},
        // Companions, sums and distances.
        {"companions Colpi", afterCases([](int v) {
             return std::pair{1, v};
         }),
         kDrawCount},
        {"companions wheel", afterCases([](int v) {
             return std::pair{v, 4};
         }),
         noCut},
        {"case-draw companions, sums and distances",
         [&f](int v) {
             // v is the wheel of the companions, sums and distances, and both arguments of
             // pairValuesOf.
             const CaseDrawCompanions c = countCaseDrawCompanions(f.table, f.cases, v);
             const PairValues p = pairValuesOf(f.table, v, v);
             return text([&](std::ostream &o) {
                 o << c.numbers.front().count << CountPairSums(f.table, f.cases, v).front().cases
                   << CountPairDistances(f.table, f.cases, v).front().cases << p.count;
             });
         },
         noCut},
        {"play windows after the cases", [&f](int v) { return casesText(playWindowsAfter(f.cases, v)); }, noCut},
        // Cases, searches and signals.
        {"workbench cases wheel", workbenchCases([](int v) {
             // The fields are wheel, reference, count, Colpi and position bits. 0x3E sets bits 1
             // to 5, one per position, the bits the first test reads as positions 1 to 5.
             return WorkbenchSearch{v, kDraws, 8, 5, 0x3E};
         }),
         kWheel},
        {"workbench cases reference", workbenchCases([](int v) {
             return WorkbenchSearch{1, v, 8, 5, 0x3E};
         }),
         toDraws},
        {"workbench cases count and positions", workbenchCases([](int v) {
             // v as both the case count and the position bits.
             return WorkbenchSearch{1, kDraws, v, 5, static_cast<unsigned>(v)};
         }),
         noCut},
        {"workbench cases Colpi", workbenchCases([](int v) {
             return WorkbenchSearch{1, kDraws, 8, v, 0x3E};
         }),
         clampCount},
        {"uncovered precursors",
         [&f](int v) { return candidatesText(RankUncoveredPrecursors(f.table, f.cases, playWheelsOf(0x3U), v)); },
         toDraws},
        {"pair search reference",
         search(true,
                [](int v) {
                    // Pairs of size 3 searched up to reference v.
                    return std::pair{3, v};
                }),
         toDraws},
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
         toDraws},
        {"single search size",
         search(false,
                [](int v) {
                    return std::pair{v, kDraws};
                }),
         noCut},
        {"signal checks wheel", signalChecks([](int v) {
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
             // v is both the reference and the Colpi, cut together to 0..kMaxDraws.
             return std::array{1, v, v};
         }),
         between(0, kMaxDraws)},
        {"forecast board sorte and reference", forecastList([&t](WorkbenchForecasts &w, int v) {
             // A board of 7, 8 and 9 with sorte v, verified up to draw v on wheels 0 and 1.
             w.addBoard({7, 8, 9}, v, {t, 0x3U, v});
         }),
         noCut},
        {"forecast candidate and verification reference", forecastList([&t](WorkbenchForecasts &w, int v) {
             ForecastCandidate c;
             c.setNumbers({5, 6});
             // v is the candidate's wheel bits and verification end, followed by a second
             // verification up to v.
             w.addCandidate(c, {t, static_cast<unsigned>(v), v});
             w.verify({t, 0x3U, v});
         }),
         noCut},
        {"forecast row", forecastList([&t](WorkbenchForecasts &w, int v) {
             // v as both the row and the sorte, then row v removed.
             w.setSorte(v, v);
             w.remove(v, {t, 0x3U, kDraws});
         }),
         noCut},
    };
    // The wheel-pair and workbench settings follow the core and window ones, and the hostile
    // inputs come last.
    s.insert(s.end(), std::begin(wheelsAndWorkbench), std::end(wheelsAndWorkbench));
    const std::vector<Setting> others = hostileInputs();
    s.insert(s.end(), others.begin(), others.end());
    return s;
}

TEST(ExtremeSettings, EveryComputationReturnsTheAnswerOfTheSettingCutToItsRange)
{
    // 90 and 91 are the last number and the first past it.
    const std::vector<int> values{INT_MIN, -1, 0, 90, 91, kDraws, kDraws + 1, INT_MAX};
    // The computations over cases need some to work on.
    ASSERT_GE(fixture().cases.size(), 3);
    // Each setting is run at every value; the trace names the setting and the value, so a failure
    // points to both.
    for (const Setting &setting : settings()) {
        SCOPED_TRACE(setting.name);
        std::set<std::string> answers;
        for (int v : values) {
            SCOPED_TRACE(v);
            // Each run's text is kept. For values already in range the cut returns v itself, so
            // the setting runs twice on equal input and must answer the same.
            const Digest got = setting.run(v);
            answers.insert(got.values);
            if (setting.cut) {
                // The run at the cut is made afresh, which is why every run builds its own copies
                // and seeds its own Random.
                EXPECT_EQ(got, setting.run(setting.cut(v)));
            }
        }
        // A cut setting is read at all: a cut to one constant would pass the check above.
        if (setting.cut) {
            EXPECT_GT(answers.size(), 1U);
        }
    }
}

// A value outside its kind is refused rather than read as some other value: a number
// gets no count, a kind the answer of nothing asked. The table above compares such values
// only with one another; here their answer is named.
TEST(ExtremeSettings, ValuesOutsideTheirKindAreRefused)
{
    const DrawTable &t = table();
    const Fixture &f = fixture();
    const CaseList cases = spyCases();
    const PlayWheels three = playWheelsOf(0b10011U);
    const CaseWindows windows(t, cases, three, {});
    const CoOccurrenceCounts singles(FormationScore::Single, t, windows);
    const CoOccurrenceCounts pairs(FormationScore::Pair, t, windows);
    const NumberSlotRows held = casePresenceRows(windows);
    const FollowerMap map(t, cases, 9, 0b101U);
    // A row holds 91 entries, slot 0 included, and a refused row reads as all zeros.
    const auto zeros = [](const std::int32_t *row) { return std::all_of(row, row + 91, [](int x) { return x == 0; }); };

    // Every value outside 1..90 gets nullopt rather than a count of 0, and an all-zero row.
    for (int n : {INT_MIN, -1, 0, 91, INT_MAX}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(map.cases(n), std::nullopt);
        EXPECT_EQ(map.casesEither(n, 5), std::nullopt);
        EXPECT_EQ(map.casesEither(5, n), std::nullopt);
        EXPECT_FALSE(map.followed(n, 0));
        EXPECT_EQ(casesHolding(held, n), std::nullopt);
        EXPECT_EQ(casesHoldingEither(held, 5, n), std::nullopt);
        EXPECT_EQ(singles.single(n), std::nullopt);
        EXPECT_EQ(pairs.pair(n, 5), std::nullopt);
        EXPECT_TRUE(zeros(pairs.pairRow(n)));
    }
    // A kind the counts did not count has no count either.
    EXPECT_TRUE(map.cases(5).has_value());
    EXPECT_TRUE(singles.single(5).has_value());
    // Counts built for singles hold no pair count, and counts built for pairs hold no single
    // count.
    EXPECT_EQ(singles.pair(5, 45), std::nullopt);
    EXPECT_EQ(pairs.single(5), std::nullopt);
    EXPECT_TRUE(zeros(singles.pairRow(5)));
    EXPECT_TRUE(zeros(pairs.singleRow()));
    EXPECT_TRUE(zeros(pairs.tripleRow(5, 45)));

    // -1 lies below every enumeration and 1000 well past all of them.
    for (int k : {-1, 1000}) {
        SCOPED_TRACE(k);
        const CoOccurrenceCounts none(static_cast<FormationScore>(k), t, windows);
        EXPECT_TRUE(none.allZero());
        EXPECT_EQ(none.single(5), std::nullopt);
        EXPECT_EQ(CaseWindows(t, cases, three, {static_cast<CaseFilter>(k), kNoDrawLimit}).windowCount(), 0);
        CaseSearchPolicy policy;
        policy.referenceDraw = kDraws;
        policy.window = static_cast<CaseWindow>(k);
        EXPECT_TRUE(searchCases(t, policy).empty());
        // The window is set back to After so that only the end rule is out of range.
        policy.window = CaseWindow::After;
        policy.endRule = static_cast<SearchEndRule>(k);
        EXPECT_TRUE(searchCases(t, policy).empty());

        const auto style = static_cast<HitTextStyle>(k);
        EXPECT_TRUE(hitText(t, 7, 2, maskOf(t.wheel(7, 2)), style).isEmpty());
        CaseList verified = cases;
        ForecastList forecasts = ambataFive();
        VerifyPolicy verify = spyVerifyPolicy(verified, kAllWheelBits);
        verify.textStyle = style;
        // ran is false: the verification did not run under an unknown style.
        EXPECT_FALSE(VerifyForecasts(verified, forecasts, t, verify).ran);

        const auto op = static_cast<FormulaOperator>(k);
        EXPECT_EQ(evaluateFormula(op, 30, 75, 5).ambata, 0);
        EXPECT_EQ(formulaResult(op, 30, 75), 0);
        EXPECT_TRUE(operatorText(op).isEmpty());
        const std::vector<int> scores = scoreFormulas(t, cases, 3, three, op);
        EXPECT_TRUE(std::all_of(scores.begin(), scores.end(), [](int x) { return x == 0; }));
        // Every score is 5, yet under an unknown operator no row is kept.
        EXPECT_TRUE(keepBestFormulas(op, std::vector<int>(kFormulasPerOperator, 5), {}).empty());

        EXPECT_TRUE(rankPrecursors(t, cases, 3, static_cast<PrecursorRankingKind>(k)).empty());
        EXPECT_TRUE(BuildNumberGroups(static_cast<GroupFamily>(k)).empty());
        EXPECT_TRUE(groupFamilyName(static_cast<GroupFamily>(k)).isEmpty());

        const auto family = static_cast<NumberClass>(k);
        EXPECT_EQ(classOf(family, 47), -1);
        EXPECT_TRUE(classMembers(family, -1).empty());
        // last below first, so a loop from the first class to the last runs no times.
        EXPECT_LT(lastClass(family), firstClass(family));
        EXPECT_EQ(expectedClassCount(family, 9), 0.0);
        EXPECT_TRUE(CountClassesPerCase(f.table, f.cases, 1, family).empty());
        EXPECT_EQ(CountClassesNow(f.table, 1, kDraws, 9, family).counts, (std::array<int, kClassSlots>{}));
    }
}

// Scores past the operator's last formula name no formula, however well they score.
TEST(ExtremeSettings, ScoresPastTheLastFormulaAreNotRead)
{
    std::vector<int> scores(kFormulasPerOperator, 0);
    // Every score is 0 except a 4 at place 7; the resize then adds three entries of 9 past the
    // last formula.
    scores[7] = 4;
    scores.resize(kFormulasPerOperator + 3, 9);
    FormulaRow only = formulaAt(FormulaOperator::Minus, 7);
    only.score = 4;
    // Only Minus formula 7 with score 4 comes back. The 9s, though highest, lie beyond
    // kFormulasPerOperator, and the zero scores are not kept.
    EXPECT_EQ(keepBestFormulas(FormulaOperator::Minus, scores, {}), std::vector<FormulaRow>{only});
}

// A list of numbers is read as the set it names: out of order, with a number twice (in
// order or not) or with a number outside 1..90, it finds the draw its set finds.
TEST(ExtremeSettings, ListsOfNumbersAreReadAsTheSetTheyName)
{
    const PlayWheels three = playWheelsOf(0b10011U);
    LastOccurrenceIndex pairs(table(), three, 2, kDraws);
    for (const auto &[a, b] : {std::pair{5, 80}, {12, 33}, {7, 45}, {21, 60}}) {
        SCOPED_TRACE(a);
        // The plain pair must be found, so the lists below are compared with a real draw and not
        // with two zeros.
        const int newest = pairs.newestDraw(std::vector<int>{a, b});
        EXPECT_GT(newest, 0);
        EXPECT_EQ(pairs.newestDraw(std::vector<int>{b, a, b}), newest);
        EXPECT_EQ(pairs.newestDraw(std::vector<int>{a, a, b}), newest);
        EXPECT_EQ(pairs.newestDraw(std::vector<int>{a, b, b, 91}), newest);
        // One number twice is a set of one: no ambo.
        EXPECT_EQ(pairs.newestDraw(std::vector<int>{a, a}), 0);
        // 0 is no number, so {0, a} is also a set of one.
        EXPECT_EQ(pairs.newestDraw(std::vector<int>{0, a}), 0);
    }
    LastOccurrenceIndex fives(table(), three, 5, kDraws);
    // Five entries that name only four numbers, so there is no set of five.
    EXPECT_EQ(fives.newestDraw(std::vector<int>{5, 5, 12, 33, 45}), 0);
}

// Each held value keeps the answer of its bound: the last value inside is read as it is.
TEST(ExtremeSettings, HeldValuesAnswerAtTheirBound)
{
    const DrawTable &t = table();
    // A bar fills at the last colpo of the Colpi given and stays empty past it.
    CaseList cases = spyCases();
    ForecastList forecasts = ambataFive();
    VerifyForecasts(cases, forecasts, t, spyVerifyPolicy(cases, kAllWheelBits));
    const auto hit =
        std::find_if(cases.cases.begin(), cases.cases.end(), [](const CaseRecord &c) { return c.hasHit(); });
    ASSERT_NE(hit, cases.cases.end());
    // Columns count cases from 1, so the first hit case at index i sits in column i + 1.
    const int column = static_cast<int>(hit - cases.cases.begin()) + 1;
    // With 9 Colpi, colpo 9 is the last inside and fills to 100, while colpo 10 lies past it and
    // reads 0.
    for (const auto &[colpo, flood] : {std::pair{9, 100.0}, {10, 0.0}}) {
        hit->hitColpo = colpo;
        const Spaziogramma g = Spaziogramma::build(cases, forecasts, 9, true);
        ASSERT_EQ(g.colpo(1, column), colpo);
        EXPECT_EQ(g.flood(1, column), flood) << colpo;
    }

    // An occurrence on every wheel counts eleven times, one on more wheels no more.
    const PrecursorSettings s{2, 0x3E, 30};
    const PrecursorCounts once = CountWheelPrecursors(t, {{40, 1}}, s);
    const PrecursorCounts everyWheel = CountWheelPrecursors(t, {{40, kWheelCount}}, s);
    // The occurrence at draw 40 on one wheel must give some count, so the comparison with every
    // wheel is not one between zeros.
    ASSERT_GT(std::accumulate(once.begin(), once.end(), 0), 0);
    for (std::size_t n = 0; n < once.size(); ++n)
        EXPECT_EQ(everyWheel[n], kWheelCount * once[n]) << n;

    // An add on a list without cases still counts the cases asked for as held.
    for (int requested : {kMaxDraws, kMaxDraws + 1, INT_MAX}) {
        CaseList none;
        none.requestedCases = requested;
        ForecastList list(kForecastCapacity);
        WorkbenchForecasts w(none, list);
        ASSERT_EQ(w.addBoard({5, 45}, 2, {t, 0x3U, kDraws}), AddRefusal::None);
        // kMaxDraws, one more, and INT_MAX all tally as kMaxDraws after an accepted add.
        EXPECT_EQ(w.tally().requested, kMaxDraws) << requested;
    }
}

// A list without cases is handed in too: every computation over cases returns on it.
// Under the sanitizers a read of the newest or oldest case that is not there fails here.
TEST(ExtremeSettings, EveryComputationOverCasesReturnsOnAnEmptyList)
{
    for (const OverCases &c : caseComputations()) {
        SCOPED_TRACE(c.name);
        // The usual list with its cases removed, so every other field is as a window would hand
        // it.
        CaseList empty = c.cases();
        empty.cases.clear();
        (void)c.run(empty);
    }
}

// The helpers cut a setting exactly at the table's bounds: the last value inside is kept,
// the first one outside is brought back.
TEST(DrawBounds, CutsEachSettingAtBothSidesOfItsRange)
{
    const DrawTable &t = table();
    const int n = kDraws;
    // clampToTable keeps first and last inside 1..n. {1, 0}, with first above last, is its empty
    // form.
    EXPECT_EQ(clampToTable(t, n, n), (DrawRange{n, n}));
    EXPECT_TRUE(clampToTable(t, n + 1, n + 1).empty());
    EXPECT_EQ(clampToTable(t, 1, n + 1), (DrawRange{1, n}));
    EXPECT_EQ(clampToTable(t, 0, 0), (DrawRange{1, 0}));
    EXPECT_EQ(clampToTable(t, INT_MIN, INT_MAX), (DrawRange{1, n}));
    EXPECT_EQ(clampToDraws(n, 1, n + 1), (DrawRange{1, n}));
    EXPECT_EQ(clampToDraws(n, INT_MIN, INT_MAX), (DrawRange{1, n}));
    EXPECT_TRUE(clampToDraws(n, n + 1, n + 1).empty());

    // Read from these cases, clampBackFrom(from, count) covers from - count to from, cut to the
    // table. (n, n - 1) gives {1, n}, and (n + 1, 1) gives n..n + 1, cut to {n, n}.
    EXPECT_EQ(clampBackFrom(t, n, n - 1), (DrawRange{1, n}));
    EXPECT_EQ(clampBackFrom(t, n, n), (DrawRange{1, n}));
    EXPECT_EQ(clampBackFrom(t, n + 1, 1), (DrawRange{n, n}));
    EXPECT_EQ(clampBackFrom(t, INT_MIN, INT_MAX), (DrawRange{1, 0}));

    // clampForwardFrom(from, count) covers from + 1 to from + count. (-5, 10) gives -4..5, cut to
    // {1, 5}; a negative count, as in (3, -1), leaves the empty {4, 3}.
    EXPECT_EQ(clampForwardFrom(t, 0, n), (DrawRange{1, n}));
    EXPECT_EQ(clampForwardFrom(t, 0, n + 1), (DrawRange{1, n}));
    EXPECT_EQ(clampForwardFrom(t, n - 1, 1), (DrawRange{n, n}));
    EXPECT_TRUE(clampForwardFrom(t, n, 1).empty());
    EXPECT_EQ(clampForwardFrom(t, -5, 10), (DrawRange{1, 5}));
    EXPECT_EQ(clampForwardFrom(t, 3, -1), (DrawRange{4, 3}));
    EXPECT_TRUE(clampForwardFrom(t, INT_MAX, INT_MAX).empty());
    EXPECT_TRUE(clampForwardFrom(t, INT_MIN, INT_MAX).empty());

    // clampBefore(at, count) covers at - count to at - 1. (5, 10) gives -5..4, cut to {1, 4}; (n +
    // 2, 1) gives {n + 1, n}, which is empty.
    EXPECT_EQ(clampBefore(t, n + 1, n), (DrawRange{1, n}));
    EXPECT_EQ(clampBefore(t, n + 1, n + 1), (DrawRange{1, n}));
    EXPECT_EQ(clampBefore(t, n, 1), (DrawRange{n - 1, n - 1}));
    EXPECT_EQ(clampBefore(t, n + 2, 1), (DrawRange{n + 1, n}));
    EXPECT_TRUE(clampBefore(t, n + 2, 1).empty());
    EXPECT_EQ(clampBefore(t, 5, 10), (DrawRange{1, 4}));
    EXPECT_TRUE(clampBefore(t, 1, 10).empty());
    EXPECT_TRUE(clampBefore(t, 5, 0).empty());
    EXPECT_TRUE(clampBefore(t, 5, -1).empty());
    EXPECT_EQ(clampBefore(t, INT_MAX, INT_MAX), (DrawRange{1, n}));
    EXPECT_TRUE(clampBefore(t, INT_MAX, kMaxDraws).empty());
    EXPECT_TRUE(clampBefore(t, INT_MIN, INT_MAX).empty());

    // clampDraw keeps 0..n, so 0 stays and -1 becomes 0 rather than 1.
    EXPECT_EQ(clampDraw(t, n), n);
    EXPECT_EQ(clampDraw(t, n + 1), n);
    EXPECT_EQ(clampDraw(t, 0), 0);
    EXPECT_EQ(clampDraw(t, -1), 0);

    // clampCount holds a count to 0..kMaxDraws, independent of this table's size.
    EXPECT_EQ(clampCount(kMaxDraws), kMaxDraws);
    EXPECT_EQ(clampCount(kMaxDraws + 1), kMaxDraws);
    EXPECT_EQ(clampCount(0), 0);
    EXPECT_EQ(clampCount(-1), 0);

    EXPECT_EQ(clampWheel(kWheelCount - 1), kWheelCount - 1);
    EXPECT_EQ(clampWheel(kWheelCount), kWheelCount - 1);
    EXPECT_EQ(clampWheel(-1), 0);

    // A case's draws keep every value a search writes, Colpi before draw 1 and after the
    // largest table.
    EXPECT_EQ(clampCaseDraw(1 - kMaxDraws), 1 - kMaxDraws);
    EXPECT_EQ(clampCaseDraw(-kMaxDraws - 1), -kMaxDraws);
    EXPECT_EQ(clampCaseDraw(2 * kMaxDraws), 2 * kMaxDraws);
    EXPECT_EQ(clampCaseDraw(2 * kMaxDraws + 1), 2 * kMaxDraws);
    EXPECT_EQ(clampCaseDraw(INT_MIN), -kMaxDraws);
    EXPECT_EQ(clampCaseDraw(INT_MAX), 2 * kMaxDraws);

    // clampWheelBits keeps the low kWheelCount bits: the first bit past the last wheel becomes 0,
    // and ~0 becomes every wheel.
    EXPECT_EQ(clampWheelBits(kAllWheelBits), kAllWheelBits);
    EXPECT_EQ(clampWheelBits(1U << kWheelCount), 0U);
    EXPECT_EQ(clampWheelBits(~0U), kAllWheelBits);

    EXPECT_TRUE(isLottoNumber(1));
    EXPECT_TRUE(isLottoNumber(90));
    EXPECT_FALSE(isLottoNumber(0));
    EXPECT_FALSE(isLottoNumber(91));

    // isKnownKind accepts values from the first one up to the given last one, both included.
    EXPECT_TRUE(isKnownKind(FormationScore::Single, FormationScore::Triple));
    EXPECT_TRUE(isKnownKind(FormationScore::Triple, FormationScore::Triple));
    EXPECT_FALSE(isKnownKind(static_cast<FormationScore>(3), FormationScore::Triple));
    EXPECT_FALSE(isKnownKind(static_cast<FormationScore>(-1), FormationScore::Triple));

    const int span = kMaxMonthYears;
    // The first year a span of kMaxMonthYears ending at kLastYear allows.
    const int oldest = kLastYear - span + 1;
    EXPECT_EQ(clampYears(t, kFirstYear, kLastYear, span), (YearRange{kFirstYear, kLastYear}));
    EXPECT_EQ(clampYears(t, kFirstYear, kLastYear + 1, span), (YearRange{kFirstYear, kLastYear}));
    EXPECT_EQ(clampYears(t, oldest, kLastYear, span), (YearRange{oldest, kLastYear}));
    EXPECT_EQ(clampYears(t, oldest - 1, kLastYear, span), (YearRange{oldest, kLastYear}));
    EXPECT_EQ(clampYears(t, INT_MIN, INT_MAX, span), (YearRange{oldest, kLastYear}));
    // Years before the table keep their place; a range past it or backwards is empty.
    EXPECT_EQ(clampYears(t, 1990, 1995, span), (YearRange{1990, 1995}));
    EXPECT_EQ(clampYears(t, kLastYear, kLastYear, span).size(), 1);
    EXPECT_TRUE(clampYears(t, kLastYear + 1, kLastYear + 5, span).empty());
    EXPECT_TRUE(clampYears(t, kLastYear, kFirstYear, span).empty());
    // A span of 0 leaves no year.
    EXPECT_TRUE(clampYears(t, kFirstYear, kLastYear, 0).empty());
    // An empty table cuts the span only.
    EXPECT_EQ(clampYears(DrawTable(), INT_MIN, kLastYear, span), (YearRange{oldest, kLastYear}));
}

// An archive whose last draw opens its year (Tuesday 2 January 2024): that year is the
// newest, with its one draw, and every range is cut to it, not to the year before.
TEST(DrawBounds, TheNewestYearIsThatOfTheLastDrawWhenItOpensTheYear)
{
    // The table's last draw, and the one before it, are the dates the two assertions below
    // require.
    const DrawTable t(syntheticDraws(30, 7, QDate(2024, 1, 2)));
    ASSERT_EQ(t.date(t.drawCount()), QStringLiteral("02/01/2024"));
    ASSERT_EQ(t.date(t.drawCount() - 1), QStringLiteral("30/12/2023"));
    // Draw 30 is the first of 2024 and of January, so both progressives restart at 1.
    EXPECT_EQ(t.yearProgressive(t.drawCount()), 1);
    EXPECT_EQ(t.monthProgressive(t.drawCount()), 1);
    const int span = kMaxMonthYears;
    // Each row gives the first and last year asked, the span, and the expected cut. {2000, 2024,
    // 2} keeps 2024 - 2 + 1 = 2023 through 2024, and {2025, 2030} lies past the newest year, so it
    // is empty.
    const struct {
        int first, last, span;
        YearRange cut;
    } cases[] = {
        {2024, 2024, span, {2024, 2024}}, {2023, 2024, span, {2023, 2024}}, {2023, 2030, span, {2023, 2024}},
        {2024, 2030, 1, {2024, 2024}},    {2000, 2024, 2, {2023, 2024}},    {2023, 2023, span, {2023, 2023}},
        {2025, 2030, span, {}},
    };
    // The trace shows the range and the span of any row that fails.
    for (const auto &c : cases)
        EXPECT_EQ(clampYears(t, c.first, c.last, c.span), c.cut) << c.first << ".." << c.last << " in " << c.span;
}

}  // namespace
