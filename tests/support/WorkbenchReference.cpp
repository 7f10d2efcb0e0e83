/*
 * Plain-loop yardsticks for the workbench: finding cases, counting numbers, pairs, sums, distances
 * and classes in or after case windows, listing signals, precursors and presences, and verifying
 * forecasts against cases. Every value is read through DrawTable::number. Pairs come from pairsOf,
 * and sums and distances from sumOf and distanceOf, so all the counts share one notion of a drawn
 * pair. Most functions take a CaseList whose draw, start and end fields are already filled.
 */
#include "tests/support/WorkbenchReference.h"

#include "tests/support/CoverageReference.h"
#include "tests/support/OccurrenceScan.h"

#include <algorithm>
#include <cstdlib>

namespace qv::test {

namespace {

bool on(unsigned bits, int i)
{
    return (bits >> i) & 1U;
}

// The ten pairs of positions a < b of a drawn wheel; none for a wheel not drawn.
std::vector<std::pair<int, int>> pairsOf(const DrawTable &t, int d, int wheel)
{
    // A wheel whose first cell reads 0 counts as not drawn and yields no pairs; otherwise the
    // pairs run (1,2), (1,3) .. (4,5).
    std::vector<std::pair<int, int>> out;
    if (t.number(d, wheel, 1) == 0)
        return out;
    for (int a = 1; a <= 4; ++a)
        for (int b = a + 1; b <= 5; ++b)
            out.emplace_back(t.number(d, wheel, a), t.number(d, wheel, b));
    return out;
}

int sumOf(int x, int y)
{
    // Folds into 1..90: 50 and 40 give 90, while 60 and 45 give 15.
    return (x + y - 1) % 90 + 1;
}

int distanceOf(int x, int y)
{
    // Distance on the ring, at most 45: 3 and 88 give 5.
    const int d = std::abs(x - y);
    return d > 45 ? 90 - d : d;
}

}  // namespace

std::vector<std::array<int, 3>> referenceWorkbenchCases(const DrawTable &t, int wheel, int reference, int requested,
                                                        int colpi, unsigned positions)
{
    std::vector<std::array<int, 3>> out;
    // Walks back from the reference draw until requested cases are found. Each draw where
    // scanHolds finds a hit becomes a case with window e - colpi .. e - 1, and Inizio can fall
    // below 1: e 3 with colpi 5 gives -2.
    for (int e = reference; e >= 1 && static_cast<int>(out.size()) < requested; --e)
        if (scanHolds(t, e, 1U << wheel, positions))
            out.push_back({e, e - colpi, e - 1});
    return out;
}

std::array<int, 91> referenceAmbateAfterCases(const DrawTable &t, const CaseList &cases, int wheel, int playCount)
{
    // Each case counts once per number, however often the number appears in the following draws;
    // index 0 stays unused.
    std::array<int, 91> counts{};
    for (int n = 1; n <= 90; ++n)
        for (const CaseRecord &c : cases.cases) {
            bool found = false;
            for (int d = c.draw + 1; d <= c.draw + playCount && !found; ++d)
                for (int p = 1; p <= kPositions && !found; ++p)
                    found = t.number(d, wheel, p) == n;
            counts[static_cast<std::size_t>(n)] += found ? 1 : 0;
        }
    return counts;
}

std::vector<int> referencePairsAfterCases(const DrawTable &t, const CaseList &cases, int wheel, int playCount)
{
    std::vector<int> out;
    // Pairs are listed in a < b order, 4005 entries, so (1,2) sits at 0 and (2,3) at 89; unlike
    // the ambate, every occurrence in every draw counts.
    for (int a = 1; a <= 89; ++a)
        for (int b = a + 1; b <= 90; ++b) {
            int count = 0;
            for (const CaseRecord &c : cases.cases)
                for (int d = c.draw + 1; d <= c.draw + playCount; ++d)
                    for (const auto &[x, y] : pairsOf(t, d, wheel))
                        count += (x == a && y == b) || (x == b && y == a) ? 1 : 0;
            out.push_back(count);
        }
    return out;
}

ReferenceCaseDrawCounts referenceCaseDrawCounts(const DrawTable &t, const CaseList &cases, int wheel)
{
    ReferenceCaseDrawCounts r;
    for (const CaseRecord &c : cases.cases) {
        for (int p = 1; p <= kPositions; ++p)
            ++r.numbers[static_cast<std::size_t>(t.number(c.draw, wheel, p))];
        for (const auto &[x, y] : pairsOf(t, c.draw, wheel)) {
            ++r.pairs[static_cast<std::size_t>(std::min(x, y))][static_cast<std::size_t>(std::max(x, y))];
        }
    }
    return r;
}

std::array<int, 91> referenceSumCases(const DrawTable &t, const CaseList &cases, int wheel)
{
    std::array<int, 91> counts{};
    // A case counts once per sum when any pair of any draw in its window folds to that sum; the
    // distances below follow the same rule.
    for (int s = 1; s <= 90; ++s)
        for (const CaseRecord &c : cases.cases) {
            bool found = false;
            for (int d = c.start; d <= c.end; ++d)
                for (const auto &[x, y] : pairsOf(t, d, wheel))
                    found = found || sumOf(x, y) == s;
            counts[static_cast<std::size_t>(s)] += found ? 1 : 0;
        }
    return counts;
}

std::array<int, 46> referenceDistanceCases(const DrawTable &t, const CaseList &cases, int wheel)
{
    std::array<int, 46> counts{};
    for (int s = 1; s <= 45; ++s)
        for (const CaseRecord &c : cases.cases) {
            bool found = false;
            for (int d = c.start; d <= c.end; ++d)
                for (const auto &[x, y] : pairsOf(t, d, wheel))
                    found = found || distanceOf(x, y) == s;
            counts[static_cast<std::size_t>(s)] += found ? 1 : 0;
        }
    return counts;
}

int referenceClass(int family, int n)
{
    // Numbers outside 1..90 give -1, which the class counts skip. As a decade, 37 gives 3 and 90
    // gives 0; cadence is the last digit; the figure sums digits until one remains, so 89 gives 17
    // and then 8.
    if (n < 1 || n > 90)
        return -1;
    if (family == 0)
        return n == 90 ? 0 : n / 10;
    if (family == 1)
        return n % 10;
    int root = n;
    while (root > 9)
        root = root / 10 + root % 10;
    return root;
}

std::array<int, 10> referenceClassCounts(const DrawTable &t, int wheel, int first, int last, int family)
{
    std::array<int, 10> counts{};
    for (int d = first; d <= last; ++d)
        for (int p = 1; p <= kPositions; ++p)
            if (const int c = referenceClass(family, t.number(d, wheel, p)); c >= 0)
                ++counts[static_cast<std::size_t>(c)];
    return counts;
}

std::vector<ReferenceSignalRow> referenceSignalChecks(const DrawTable &t, const CaseList &cases,
                                                      const ForecastList &forecasts, int wheel, int playCount,
                                                      int chosenSum, int chosenDistance)
{
    std::vector<ReferenceSignalRow> rows;
    int number = 0;
    for (const CaseRecord &c : cases.cases) {
        ++number;
        // header remembers the case row so that each draw row below can add its forecast hits and
        // pair counts into it.
        const std::size_t header = rows.size();
        rows.push_back({true, number, c.draw, 0, c.covered, 0, {}, 0, 0});
        // The rows listed are the playCount draws before the case draw, stopping at draw 1.
        for (int j = 1; j <= playCount; ++j) {
            const int d = c.draw - j;
            if (d < 1)
                break;
            ReferenceSignalRow r{false, 0, d, j, false, 0, {}, 0, 0};
            for (const Forecast &f : forecasts.items()) {
                QStringList found;
                for (int p = 1; p <= kPositions; ++p)
                    if (const int n = t.number(d, wheel, p);
                        n != 0 && std::find(f.numbers.begin(), f.numbers.end(), n) != f.numbers.end())
                        found << QString::number(n);
                // A forecast with a positive sorte hits when at least sorte of its numbers sit on
                // the wheel; found joins them with '-' and separates forecasts with '/', as in
                // 7-12/45.
                if (f.sorte > 0 && found.size() >= f.sorte) {
                    ++r.forecastHits;
                    ++rows[header].forecastHits;
                    r.found += (r.found.isEmpty() ? QString() : QStringLiteral("/")) + found.join(u'-');
                }
            }
            for (const auto &[x, y] : pairsOf(t, d, wheel)) {
                // A chosen value of 0 disables its count; otherwise every pair of the draw
                // matching it counts.
                r.sumPairs += chosenSum > 0 && sumOf(x, y) == chosenSum ? 1 : 0;
                r.distancePairs += chosenDistance > 0 && distanceOf(x, y) == chosenDistance ? 1 : 0;
            }
            rows[header].sumPairs += r.sumPairs;
            rows[header].distancePairs += r.distancePairs;
            rows.push_back(r);
        }
    }
    return rows;
}

std::vector<std::pair<int, QString>> referenceCurrentSignals(const DrawTable &t, const ForecastList &forecasts,
                                                             int wheel, int testDraw, int playCount)
{
    std::vector<std::pair<int, QString>> rows;
    // Lists playCount + 1 draws, from testDraw down to testDraw - playCount, skipping any outside
    // the archive; each hitting forecast adds '/' and then ' n' per number, as in '/ 7 12'.
    for (int d = testDraw; d >= testDraw - playCount; --d) {
        if (d < 1 || d > t.drawCount())
            continue;
        QString text;
        for (const Forecast &f : forecasts.items()) {
            QString found;
            int k = 0;
            for (int p = 1; p <= kPositions; ++p)
                if (const int n = t.number(d, wheel, p);
                    n != 0 && std::find(f.numbers.begin(), f.numbers.end(), n) != f.numbers.end()) {
                    found += QLatin1Char(' ') + QString::number(n);
                    ++k;
                }
            if (f.sorte > 0 && k >= f.sorte)
                text += QLatin1Char('/') + found;
        }
        rows.emplace_back(d, text);
    }
    return rows;
}

std::array<int, 91> referenceUncoveredPrecursors(const DrawTable &t, const CaseList &cases, unsigned playWheels,
                                                 int reference)
{
    std::array<int, 91> counts{};
    for (int n = 1; n <= 90; ++n) {
        // Each number alone forms a one-number mask with sorte 1, and its coverage of the
        // uncovered cases up to the reference draw is the count.
        NumberMask one;
        one.set(n);
        counts[static_cast<std::size_t>(n)] =
            referenceCoverage(t, cases, playWheelsOf(playWheels), {CaseFilter::Uncovered, reference}, one, 1)
                .counts.covered;
    }
    return counts;
}

ReferenceWheelPresences referenceWheelPresences(const DrawTable &t, int first, int last, int wheel, unsigned positions)
{
    ReferenceWheelPresences r;
    const auto occurs = [&](int d) { return scanHolds(t, d, 1U << wheel, positions); };
    // Occurrences run newest first. The previous occurrence is sought down to draw 1, even below
    // first; when there is none, the row shows -1 and the largest gap ignores it.
    for (int d = last; d >= first; --d) {
        if (!occurs(d))
            continue;
        // All five cells of each occurring draw are counted as companions.
        for (int q = 1; q <= kPositions; ++q)
            ++r.companions[static_cast<std::size_t>(t.number(d, wheel, q))];
        int previous = 0;
        for (int e = d - 1; e >= 1 && previous == 0; --e)
            if (occurs(e))
                previous = e;
        r.rows.emplace_back(d, previous == 0 ? -1 : d - previous);
        r.largestGap = std::max(r.largestGap, previous == 0 ? 0 : d - previous);
    }
    return r;
}

std::array<int, 91> referencePrecursorCounts(const DrawTable &t, const std::vector<std::pair<int, int>> &occurrences,
                                             int wheel, unsigned positions, int colpi)
{
    std::array<int, 91> counts{};
    // Each occurrence weights its precursor draws by times; draws before 1 are skipped, so e 3
    // with colpi 5 reads only draws 1 and 2.
    for (const auto &[e, times] : occurrences)
        for (int d = e - colpi; d <= e - 1; ++d)
            for (int p = 1; p <= kPositions; ++p)
                if (d >= 1 && on(positions, p))
                    counts[static_cast<std::size_t>(t.number(d, wheel, p))] += times;
    return counts;
}

namespace {

// The numbers of the forecast that a wheel holds in a draw, in position order.
std::vector<int> foundOn(const DrawTable &t, int d, int w, const std::vector<int> &numbers)
{
    std::vector<int> found;
    for (int p = 1; p <= kPositions; ++p)
        if (const int n = t.number(d, w, p); n != 0 && std::find(numbers.begin(), numbers.end(), n) != numbers.end())
            found.push_back(n);
    return found;
}

std::vector<int> numbersOfForecast(const Forecast &f)
{
    std::vector<int> out;
    for (int n : f.numbers)
        if (n != 0)
            out.push_back(n);
    return out;
}

}  // namespace

ReferenceWorkbenchVerification referenceWorkbenchVerification(const DrawTable &t, const CaseList &cases,
                                                              const ForecastList &forecasts, unsigned playWheels,
                                                              int reference)
{
    ReferenceWorkbenchVerification r;
    // One counter per forecast, raised once for each wheel on which the forecast hits.
    r.hitEvents.assign(static_cast<std::size_t>(forecasts.size()), 0);
    for (const CaseRecord &c : cases.cases) {
        ReferenceCaseOutcome o;
        // The window is cut to draws 1 .. reference and ends after the first draw with any hit,
        // though every forecast and wheel of that draw is still checked.
        for (int x = std::max(c.start, 1); x <= c.end && x <= reference && o.hitDraw == 0; ++x)
            for (int i = 0; i < forecasts.size(); ++i) {
                const Forecast &f = forecasts.at(i);
                if (!f.active || f.sorte <= 0)
                    continue;
                for (int w = 0; w < kWheelCount; ++w) {
                    if (!on(playWheels, w))
                        continue;
                    const std::vector<int> found = foundOn(t, x, w, numbersOfForecast(f));
                    if (static_cast<int>(found.size()) < f.sorte)
                        continue;
                    QString text;
                    for (int n : found)
                        text += QLatin1Char(' ') + QString::number(n);
                    QString &cell = o.wheelTexts[static_cast<std::size_t>(w)];
                    cell = cell.isEmpty() ? text : cell + QLatin1Char('/') + text;
                    ++r.hitEvents[static_cast<std::size_t>(i)];
                    o.covered = true;
                    o.hitDraw = x;
                    // colpo counts from the window's start even when that start is below 1: start
                    // -2 with a hit at draw 1 gives 4.
                    o.colpo = x - c.start + 1;
                    // counts and ids append digits with no separator, one per hit, so hits by
                    // forecasts 1 and 3 give ids 13.
                    o.counts += QString::number(found.size());
                    o.ids += QString::number(i + 1);
                }
            }
        r.cases.push_back(o);
    }
    return r;
}

}  // namespace qv::test
