/*
 * Recomputes the ambata forecast and the statistics of the 90 with plain nested loops over the
 * draw table, so that tests can compare the program's results against them. referenceAmbataRun
 * evaluates each case's formula on its own draw and then scans the case window.
 * referenceFixedRanking reruns that once for every fixed number. The statistics functions decide
 * through scanHolds whether a draw counts as an occurrence on a wheel for the position mask.
 * statsRow turns the occurrences into cell texts, and markColumn sets the marks only after every
 * wheel row is built.
 */
#include "tests/support/AmbataReference.h"

#include "core/Tables.h"
#include "tests/support/OccurrenceScan.h"

#include <algorithm>
#include <cstdlib>

namespace qv::test {

namespace {

// Folds a value into 1..90, with 90 in place of 0: 91 gives 1, 180 gives 90 and 45 stays 45. The
// Minus case adds 90 first so that its input stays non-negative when both numbers lie in 1..90.
int reduce(int x)
{
    const int r = x % 90;
    return r == 0 ? 90 : r;
}

}  // namespace

ReferenceAmbataRun referenceAmbataRun(const DrawTable &t, const CaseList &cases, const AmbataMethod &m)
{
    ReferenceAmbataRun run;
    // positive counts the cases hit at least once. hits counts every play-wheel cell equal to the
    // ambata in the first draw that holds it. pending counts the open cases, which still enter n
    // and outcomes.
    int positive = 0, hits = 0, pending = 0;
    for (const CaseRecord &c : cases.cases) {
        const int d = c.draw;
        const AmbataFormula &f = m.formula;
        // Both operands come from the detection wheel, e1 and e2 draws before the case's own draw,
        // at positions p1 and p2.
        const int n1 = t.number(d - f.e1, m.detectionWheel, f.p1);
        const int n2 = t.number(d - f.e2, m.detectionWheel, f.p2);
        int ris = 0;
        switch (f.op) {
        case FormulaOperator::Plus:
            ris = reduce(n1 + n2);
            break;
        case FormulaOperator::Minus:
            // Adding 90 before subtracting keeps the value positive: n1=10 and n2=30 give 70.
            ris = reduce(n1 + 90 - n2);
            break;
        case FormulaOperator::Times:
            ris = reduce(n1 * n2);
            break;
        }
        AmbataCaseOutcome o;
        // The fixed number is added after the operator: ris 85 with fixed 10 gives 95, which
        // reduces to 5.
        o.ambata = reduce(ris + m.fixedNumber);
        // Only the last case's evaluation outlives the loop.
        run.lastEvaluation = {n1, n2, ris, o.ambata};
        // The stop is checked only per draw. Once a draw holds the ambata, the rest of that draw's
        // wheels and positions are still scanned, so every play wheel hit in it gets its
        // wheelColpo and adds to hits. No later draw is examined.
        for (int x = c.start; x <= c.end && o.hitDraw == 0; ++x)
            for (int w = 0; w < kWheelCount; ++w)
                for (int p = 1; p <= kPositions; ++p)
                    if (m.playWheels[static_cast<std::size_t>(w)] && t.number(x, w, p) == o.ambata) {
                        ++hits;
                        // The colpo counts from the case's own draw: a case at draw 100 that is
                        // hit at draw 103 has colpo 3.
                        o.wheelColpo[static_cast<std::size_t>(w)] = x - d;
                        o.hitDraw = x;
                        o.colpo = x - d;
                    }
        if (o.hitDraw > 0) {
            ++positive;
            // Companions are the other numbers drawn on each play wheel that hit, counted by their
            // value as the array index. Only wheels with a positive wheelColpo take part.
            for (int w = 0; w < kWheelCount; ++w)
                if (o.wheelColpo[static_cast<std::size_t>(w)] > 0 && m.playWheels[static_cast<std::size_t>(w)])
                    for (int p = 1; p <= kPositions; ++p)
                        if (t.number(o.hitDraw, w, p) != o.ambata)
                            ++run.companions[static_cast<std::size_t>(t.number(o.hitDraw, w, p))];
        }
        pending += c.pending ? 1 : 0;
        run.outcomes.push_back(o);
    }
    const int n = cases.size();
    // The order matches the header: total, positive, hits, negative (n minus positive, pending
    // cases included), pending.
    run.counts = {n, positive, hits, n - positive, pending};
    // The percentages of counts[1..4] take the complete cases as their base. For example, 20 cases
    // with 4 pending and 8 positive give 100*8 over 16, which is 50. With no complete case every
    // text is "n/a".
    for (int k = 0; k < 4; ++k)
        run.percentTexts[static_cast<std::size_t>(k)] =
            n - pending > 0 ? exactDecimal(100LL * run.counts[static_cast<std::size_t>(k + 1)], n - pending, 0, true)
                            : QStringLiteral("n/a");
    return run;
}

std::vector<std::pair<int, int>> referenceFixedRanking(const DrawTable &t, const CaseList &cases, const AmbataMethod &m)
{
    std::vector<std::pair<int, int>> rows;
    // The whole case list is rerun once for each fixed number 0..89. The rows are pushed in
    // ascending fixed order, so stable_sort by descending positives keeps ties in that order.
    for (int fix = 0; fix < 90; ++fix) {
        AmbataMethod withFix = m;
        withFix.fixedNumber = fix;
        rows.emplace_back(fix, referenceAmbataRun(t, cases, withFix).counts[1]);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    return rows;
}

namespace {

// One row of the main table over the draws where `occurs` and `valid` say so.
template <typename Occurs, typename Valid>
ReferenceStatsRow statsRow(const DrawTable &t, const QString &name, int first, int last, int presences, Occurs occurs,
                           Valid valid)
{
    std::vector<int> list;
    int validCount = 0;
    // validCount counts every draw where valid holds, whether or not it occurs there. The list
    // keeps the occurrence draws in ascending order.
    for (int i = first; i <= last; ++i) {
        validCount += valid(i) ? 1 : 0;
        if (occurs(i))
            list.push_back(i);
    }
    ReferenceStatsRow r;
    r.texts[0] = name;
    if (!list.empty()) {
        // The current delay counts the draws after the latest occurrence up to last, so an
        // occurrence on last gives 0.
        r.texts[1] = QString::number(last - list.back());
        r.texts[2] = t.date(list.back());
        // best is the largest number of draws strictly between two consecutive occurrences, and
        // closing is the draw that ended that gap. Only a strictly larger gap replaces it, so the
        // earliest one wins ties. Occurrences at 10 and 15 give gap 4, and texts[4] shows the date
        // of draw 14.
        int best = -1, closing = list.front();
        for (std::size_t k = 1; k < list.size(); ++k)
            if (list[k] - list[k - 1] - 1 > best) {
                best = list[k] - list[k - 1] - 1;
                closing = list[k];
            }
        // A single occurrence leaves best at -1, which is shown as 0, and closing stays on that
        // occurrence.
        r.texts[3] = QString::number(std::max(best, 0));
        r.texts[4] = t.date(closing - 1);
    }
    r.texts[5] = QString::number(presences);
    r.texts[8] = QString::number(validCount);
    // The range turns red when some draw fails valid: 100 draws with 98 valid is red. Texts 6 and
    // 7 are left to the caller.
    r.validRed = validCount < last - first + 1;
    return r;
}

// The marks of one column: the first row of the largest value walking down from 0 (or
// from the first eligible row), then the first of the smallest, which wins a row holding both.
void markColumn(std::array<ReferenceStatsRow, kWheelCount> &rows, const std::array<int, kWheelCount> &values,
                const std::array<bool, kWheelCount> &eligible, int ReferenceStatsRow::*mark, bool firstRowStarts)
{
    int largest = -1, smallest = -1;
    for (int w = 0; w < kWheelCount; ++w) {
        if (!eligible[static_cast<std::size_t>(w)])
            continue;
        const int v = values[static_cast<std::size_t>(w)];
        // With firstRowStarts, the first eligible row starts the largest even at value 0.
        // Otherwise a row must be positive to start it, so an all-zero column gets no mark at all.
        if ((largest < 0 && (firstRowStarts || v > 0)) ||
            (largest >= 0 && v > values[static_cast<std::size_t>(largest)]))
            largest = w;
        if (smallest < 0 || v < values[static_cast<std::size_t>(smallest)])
            smallest = w;
    }
    if (largest < 0)
        return;
    rows[static_cast<std::size_t>(largest)].*mark = 1;
    rows[static_cast<std::size_t>(smallest)].*mark = 2;
}

}  // namespace

ReferenceNinetyStats referenceNinetyStats(const DrawTable &t, int first, int last, unsigned positions,
                                          unsigned selectedWheels)
{
    ReferenceNinetyStats s;
    std::array<int, kWheelCount> presences{}, current{}, largestGap{};
    std::array<bool, kWheelCount> withNinety{}, every{};
    every.fill(true);
    // A draw is valid on a wheel when the first-position number lies in 1..90. A 0 or an
    // out-of-range number there lowers the valid count.
    const auto validOn = [&t](int i, int w) { return t.number(i, w, 1) >= 1 && t.number(i, w, 1) <= 90; };
    for (int w = 0; w < kWheelCount; ++w) {
        int pres = 0;
        // The same scanHolds test feeds both the presences and the occurrence list, so texts[5]
        // equals the number of occurrences.
        for (int i = first; i <= last; ++i)
            pres += scanHolds(t, i, 1U << w, positions) ? 1 : 0;
        ReferenceStatsRow r = statsRow(
            t, wheelName(w), first, last, pres, [&](int i) { return scanHolds(t, i, 1U << w, positions); },
            [&](int i) { return validOn(i, w); });
        if (pres > 0) {
            // texts[8] is read back to divide by presences at two decimals. With 300 valid draws
            // and 20 presences, texts[6] is 15.00 and the margin is (360-300)/20 = 3.00. A
            // negative margin sets marginRed.
            const long long valid = r.texts[8].toLongLong();
            r.texts[6] = exactDecimal(valid, pres, 2, true);
            r.texts[7] = exactDecimal(18LL * pres - valid, pres, 2, false);
            r.marginRed = r.texts[7].startsWith(QLatin1Char('-'));
            // Only wheels with a presence get current and gap values. The others stay 0 and are
            // also excluded through withNinety.
            current[static_cast<std::size_t>(w)] = r.texts[1].toInt();
            largestGap[static_cast<std::size_t>(w)] = r.texts[3].toInt();
        }
        presences[static_cast<std::size_t>(w)] = pres;
        withNinety[static_cast<std::size_t>(w)] = pres > 0;
        s.wheels[static_cast<std::size_t>(w)] = r;
    }
    const auto combined = [&](const QString &name, unsigned wheels) {
        // Presences are summed per wheel, while occurrence and validity are per draw, true when
        // any chosen wheel passes. A draw with the 90 on two wheels therefore adds 2 to presences
        // but only one entry to the list.
        int pres = 0;
        for (int w = 0; w < kWheelCount; ++w)
            if (wheels >> w & 1U)
                pres += presences[static_cast<std::size_t>(w)];
        const auto any = [&](int i, auto test) {
            for (int w = 0; w < kWheelCount; ++w)
                if ((wheels >> w & 1U) && test(i, w))
                    return true;
            return false;
        };
        return statsRow(
            t, name, first, last, pres,
            [&](int i) { return any(i, [&](int d, int w) { return scanHolds(t, d, 1U << w, positions); }); },
            [&](int i) { return any(i, validOn); });
    };
    s.selected = combined(QStringLiteral("Selezionate"), selectedWheels & 0x7FF);
    s.all = combined(QStringLiteral("Tutte"), 0x3FF);

    // The current delay and the largest gap mark only wheels with a 90, and the current delay may
    // be 0 and still be largest. Presences consider every wheel but need a positive value to be
    // marked.
    markColumn(s.wheels, current, withNinety, &ReferenceStatsRow::currentMark, true);
    markColumn(s.wheels, largestGap, withNinety, &ReferenceStatsRow::maxMark, false);
    markColumn(s.wheels, presences, every, &ReferenceStatsRow::presenceMark, false);
    // Every wheel tied with the row that kept the red of the longest current delay is red.
    for (int w = 0; w < kWheelCount; ++w)
        if (s.wheels[static_cast<std::size_t>(w)].currentMark == 1) {
            // Only the first row still holding mark 1 is used. A tied row that had been marked 2
            // becomes 1.
            for (int v = 0; v < kWheelCount; ++v)
                if (withNinety[static_cast<std::size_t>(v)] &&
                    current[static_cast<std::size_t>(v)] == current[static_cast<std::size_t>(w)])
                    s.wheels[static_cast<std::size_t>(v)].currentMark = 1;
            break;
        }
    return s;
}

ReferenceDistribution referenceDistribution(const DrawTable &t, int wheel, int first, int last, unsigned positions)
{
    ReferenceDistribution r;
    // previous of 0 stands for no occurrence yet, so the first occurrence gets -1. Occurrences at
    // 5 and 9 give (5,-1) and (9,3).
    int previous = 0;
    for (int i = first; i <= last; ++i)
        if (scanHolds(t, i, 1U << wheel, positions)) {
            r.occurrences.emplace_back(i, previous == 0 ? -1 : i - previous - 1);
            previous = i;
        }
    for (const auto &o : r.occurrences)
        r.maxDelay = std::max(r.maxDelay, o.second);
    // The histogram lists only delays 1..maxDelay that actually occur. Back-to-back occurrences
    // (delay 0) never enter it.
    for (int delay = 1; delay <= r.maxDelay; ++delay) {
        const auto n = std::count_if(r.occurrences.begin(), r.occurrences.end(),
                                     [delay](const auto &o) { return o.second == delay; });
        if (n > 0)
            r.histogram.emplace_back(delay, static_cast<int>(n));
    }
    if (r.maxDelay > 0)
        for (const auto &o : r.occurrences)
            if (o.second == r.maxDelay)
                r.longest.push_back(o.first);
    return r;
}

ReferenceLastDelays referenceLastDelays(const DrawTable &t, int last, unsigned positions)
{
    ReferenceLastDelays r;
    std::array<int, kWheelCount> wheelLargest{};
    for (int w = 0; w < kWheelCount; ++w) {
        // The value stays -1 when the wheel has no occurrence up to last. span stays 0 unless an
        // eleventh occurrence is reached.
        r.current[static_cast<std::size_t>(w)] = -1;
        int k = 0, previous = 0;
        // The walk goes back from last and stops after the eleventh occurrence. The first
        // occurrence gives the current delay, the next ten give the gaps to the newer ones, and
        // the eleventh sets span. With last=100 and occurrences at 100 and 95, the current delay
        // is 0 and the first delay is 4.
        for (int d = last; d >= 1 && k <= 10; --d) {
            if (!scanHolds(t, d, 1U << w, positions))
                continue;
            if (k == 0)
                r.current[static_cast<std::size_t>(w)] = last - d;
            else
                r.delays[static_cast<std::size_t>(w)].push_back(previous - d - 1);
            if (k == 10)
                r.span[static_cast<std::size_t>(w)] = last - d + 1;
            previous = d;
            ++k;
        }
        for (int v : r.delays[static_cast<std::size_t>(w)])
            wheelLargest[static_cast<std::size_t>(w)] = std::max(wheelLargest[static_cast<std::size_t>(w)], v);
        // tableLargest is the maximum over all wheels and starts at 0.
        r.tableLargest = std::max(r.tableLargest, wheelLargest[static_cast<std::size_t>(w)]);
    }
    // Mark 2 beats 1 when a wheel's largest is also the table's. With a table largest of 0, every
    // 0 delay gets mark 2.
    for (int w = 0; w < kWheelCount; ++w)
        for (int v : r.delays[static_cast<std::size_t>(w)])
            r.marks[static_cast<std::size_t>(w)].push_back(v == r.tableLargest                              ? 2
                                                           : v == wheelLargest[static_cast<std::size_t>(w)] ? 1
                                                                                                            : 0);
    return r;
}

std::vector<std::pair<int, int>> referenceNinetyList(const DrawTable &t, int wheel, int first, int last,
                                                     unsigned positions)
{
    std::vector<std::pair<int, int>> rows;
    // The rows go newest first. The first delay is measured to last, and each later delay is the
    // gap to the newer row: with last=50 and occurrences at 48 and 40 the rows are (48,2) and
    // (40,7).
    for (int d = last; d >= first; --d)
        if (scanHolds(t, d, 1U << wheel, positions))
            rows.emplace_back(d, rows.empty() ? last - d : rows.back().first - d - 1);
    return rows;
}

std::array<int, kPositions + 1> referencePositionCounts(const DrawTable &t, int wheel, int first, int last)
{
    // Index 0 stays unused. Every position counts, regardless of any position mask.
    std::array<int, kPositions + 1> counts{};
    for (int d = first; d <= last; ++d)
        for (int p = 1; p <= kPositions; ++p)
            counts[static_cast<std::size_t>(p)] += t.number(d, wheel, p) == 90 ? 1 : 0;
    return counts;
}

}  // namespace qv::test
