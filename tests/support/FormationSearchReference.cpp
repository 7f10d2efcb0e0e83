/*
 * Searches by random restarts for n numbers that score high on single, pair or triple frequencies.
 * The frequencies are tallied over the counted cases' windows on the play wheels. Each restart
 * starts from distinct random numbers and improves one random slot at a time until the score stays
 * unchanged for stallLimit steps. The sorted result becomes a text line. The lines are
 * de-duplicated and parsed back into formations ordered by score, and the first rowsKept rows are
 * scored again by how many cases they cover.
 */
#include "tests/support/FormationSearchReference.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace qv {

QString FormationText(int score, std::span<const int> numbers)
{
    // Example: score 42 with {3, 17} gives "000042  03-17"; the parse below relies on the
    // six-digit score and the three characters per number.
    QString s = QString::number(score).rightJustified(6, QLatin1Char('0'));
    s += QLatin1String("  ");
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            s += QLatin1Char('-');
        s += QString::number(numbers[i]).rightJustified(2, QLatin1Char('0'));
    }
    return s;
}

QString keptFormationLine(int score, std::span<const int> sortedSlots)
{
    return FormationText(score, sortedSlots) + QLatin1String("    SORTED");
}

namespace {

bool counted(const CaseRecord &c, CaseFilter f)
{
    // Any filter other than All and Uncovered is read as "no hit yet" (hitColpo == 0).
    return f == CaseFilter::All || (f == CaseFilter::Uncovered ? !c.covered : c.hitColpo == 0);
}

struct Tables {
    // single and pair are indexed by number 0..90, with pair at a * 91 + b.
    std::vector<int> single = std::vector<int>(91, 0);
    std::vector<int> pair = std::vector<int>(91 * 91, 0);
    // Allocated only for the Triple score; p() and t() do no bounds checks.
    std::vector<int> cube;  // 91 x 91 x 91, all six orders
    bool any = false;

    int &p(int a, int b) { return pair[static_cast<std::size_t>(a * 91 + b)]; }
    int &t(int a, int b, int c) { return cube[(static_cast<std::size_t>(a) * 91 + b) * 91 + c]; }
};

struct Search {
    const FormationSearchSettings &st;
    Tables &tb;
    int n;
    std::vector<int> slot;
    std::vector<bool> used = std::vector<bool>(91, false);

    // Sums only the table that st.score selects: each slot, each unordered pair or each triple
    // with i < j < k.
    int score()
    {
        int s = 0;
        for (int i = 0; i < n; ++i) {
            if (st.score == FormationScore::Single)
                s += tb.single[static_cast<std::size_t>(slot[i])];
            for (int j = i + 1; j < n; ++j) {
                if (st.score == FormationScore::Pair)
                    s += tb.p(slot[i], slot[j]);
                for (int k = j + 1; k < n && st.score == FormationScore::Triple; ++k)
                    s += tb.t(slot[i], slot[j], slot[k]);
            }
        }
        return s;
    }
    // The same sum with slot q left out; base + gain(q, cand) then equals the score with cand
    // placed in slot q.
    int scoreWithout(int q)
    {
        int s = 0;
        for (int i = 0; i < n; ++i) {
            if (i == q)
                continue;
            if (st.score == FormationScore::Single)
                s += tb.single[static_cast<std::size_t>(slot[i])];
            for (int j = i + 1; j < n; ++j) {
                if (j == q)
                    continue;
                if (st.score == FormationScore::Pair)
                    s += tb.p(slot[i], slot[j]);
                for (int k = j + 1; k < n && st.score == FormationScore::Triple; ++k)
                    if (k != q)
                        s += tb.t(slot[i], slot[j], slot[k]);
            }
        }
        return s;
    }
    // Adds what cand brings next to the other slots: its single count, its pair count with each of
    // them, or its triple count with each pair of them.
    int gain(int q, int cand)
    {
        int g = 0;
        if (st.score == FormationScore::Single)
            return tb.single[static_cast<std::size_t>(cand)];
        for (int i = 0; i < n; ++i) {
            if (i == q)
                continue;
            if (st.score == FormationScore::Pair)
                g += tb.p(slot[i], cand);
            for (int k = i + 1; k < n && st.score == FormationScore::Triple; ++k)
                if (k != q)
                    g += tb.t(slot[i], slot[k], cand);
        }
        return g;
    }
    int improveSlot(int q)
    {
        // Freeing the current number lets it compete, so the slot can keep it.
        used[static_cast<std::size_t>(slot[q])] = false;
        const int base = scoreWithout(q);
        int best = base;
        int pick = slot[q];
        for (int cand = 1; cand <= 90; ++cand) {
            if (used[static_cast<std::size_t>(cand)])
                continue;  // a number already in the formation does not compete
            const int v = base + gain(q, cand);
            // best starts at base and counts are never negative, so every free candidate reaches
            // it. With >=, the last candidate at the highest value wins, so ties go to the larger
            // number.
            if (v >= best) {
                best = v;
                pick = cand;
            }
        }
        used[static_cast<std::size_t>(pick)] = true;
        slot[q] = pick;
        return best;
    }
};

// The numeric value of text as the grid reads a cell: leading digits, else 0.
int cellValue(const QString &text)
{
    // The whole trimmed text must be a number: "07" gives 7, while "" or "7a" give 0.
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

}  // namespace

FormationSearchResult referenceFormationSearch(const FormationSearchSettings &st, const DrawTable &table,
                                               const CaseList &cases, const PlayWheels &wheels, Random &random)
{
    FormationSearchResult result;
    result.sorte = st.sorte;
    const int n = st.formationSize;
    // A size outside 1..kMaxFormationSize returns a result with only sorte set.
    if (n < 1 || n > kMaxFormationSize)
        return result;

    Tables tb;
    if (st.score == FormationScore::Triple)
        tb.cube.assign(91 * 91 * 91, 0);
    for (int w = 0; w < kWheelCount; ++w) {
        if (!wheels[w])
            continue;
        for (const CaseRecord &c : cases.cases) {
            if (!counted(c, st.countScope.cases))
                continue;
            for (int d = c.start; d <= c.end && d <= st.countScope.lastDraw; ++d) {
                for (int i = 1; i <= 5; ++i) {
                    const int a = table.number(d, w, i);
                    // Empty fields (0) are skipped, as are pairs and triples with a repeated
                    // number.
                    if (st.score == FormationScore::Single && a != 0) {
                        ++tb.single[static_cast<std::size_t>(a)];
                        tb.any = true;
                    }
                    for (int j = i + 1; j <= 5; ++j) {
                        const int b = table.number(d, w, j);
                        if (st.score == FormationScore::Pair && a != 0 && b != 0 && a != b) {
                            ++tb.p(a, b);
                            ++tb.p(b, a);
                            tb.any = true;
                        }
                        for (int k = j + 1; k <= 5 && st.score == FormationScore::Triple; ++k) {
                            const int x = table.number(d, w, k);
                            if (a == 0 || b == 0 || x == 0 || a == b || a == x || b == x)
                                continue;
                            // All six orders are counted, so t() gives the same value whatever
                            // order gain and score pass the three numbers in.
                            ++tb.t(a, b, x), ++tb.t(a, x, b), ++tb.t(b, a, x);
                            ++tb.t(b, x, a), ++tb.t(x, a, b), ++tb.t(x, b, a);
                            tb.any = true;
                        }
                    }
                }
            }
        }
    }
    // No counted draw, no formations.
    if (!tb.any)
        return result;

    // The restarts, each keeping the line of its final sorted formation.
    QStringList list3;
    Search s{st, tb, n, std::vector<int>(static_cast<std::size_t>(n), 0)};
    for (int r = 1; r <= st.restartCount; ++r) {
        std::fill(s.used.begin(), s.used.end(), false);
        for (int i = 0; i < n; ++i) {
            int v;
            // Draws again until the number is unused, so the starting numbers are distinct.
            do
                v = static_cast<int>(90 * random.next()) + 1;
            while (s.used[static_cast<std::size_t>(v)]);
            s.used[static_cast<std::size_t>(v)] = true;
            s.slot[i] = v;
        }
        int score = s.score();
        int stall = 0;
        while (stall < st.stallLimit) {
            const int q = static_cast<int>(n * random.next());
            const int next = s.improveSlot(q);
            // stall counts consecutive steps with an unchanged score; any change resets it. A
            // stallLimit of 0 or less skips improvement.
            stall = next == score ? stall + 1 : 0;
            score = next;
        }
        // A bubble sort puts the slots in ascending order before the line is built.
        bool swapped = true;
        while (swapped) {
            swapped = false;
            for (int i = 0; i + 1 < n; ++i)
                if (s.slot[i] > s.slot[i + 1]) {
                    std::swap(s.slot[i], s.slot[i + 1]);
                    swapped = true;
                }
        }
        const QString line = keptFormationLine(s.score(), s.slot);
        // Keeps list3 in string order, so repeated formations sit next to each other.
        list3.insert(std::lower_bound(list3.begin(), list3.end(), line), line);
    }

    // Repeated lines out, then one row per line, sorted on the score.
    std::vector<bool> marked(static_cast<std::size_t>(list3.size()), false);
    // Marks each line equal to an earlier one; removing from the back keeps the indexes still to
    // visit valid. ["A", "A", "B"] loses index 1.
    for (qsizetype i = list3.size() - 1; i >= 1; --i)
        for (qsizetype j = 0; j < i; ++j)
            if (list3[i] == list3[j])
                marked[static_cast<std::size_t>(i)] = true;
    for (qsizetype i = list3.size() - 1; i >= 0; --i)
        if (marked[static_cast<std::size_t>(i)])
            list3.removeAt(i);
    for (const QString &line : list3) {
        // Example: "000042  03-17" reads as score 42 from characters 0..5 and numbers 3 and 17
        // from offsets 8 and 11.
        Formation f{cellValue(line.mid(0, 6)), {}};
        for (int k = 1; k <= n; ++k)
            f.numbers.push_back(cellValue(line.mid(8 + 3 * (k - 1), 2)));
        result.formations.push_back(std::move(f));
    }
    // Stable sort: equal scores keep list3's string order.
    std::stable_sort(result.formations.begin(), result.formations.end(),
                     [](const Formation &a, const Formation &b) { return a.score > b.score; });

    // Coverage of the first rows.
    std::vector<int> marks(100, 0);
    // Only the first rowsKept formations are checked for coverage.
    for (std::size_t row = 0; row < result.formations.size() && row < static_cast<std::size_t>(st.rowsKept); ++row) {
        const Formation &f = result.formations[row];
        std::fill(marks.begin(), marks.end(), 0);
        for (int v : f.numbers)
            marks[static_cast<std::size_t>(v)] = 1;
        int coveredCases = 0;
        for (const CaseRecord &c : cases.cases) {
            if (!counted(c, st.coverageScope.cases))
                continue;
            bool covered = false;
            for (int d = c.start; d <= c.end && d <= st.coverageScope.lastDraw; ++d)
                for (int w = 0; w < kWheelCount; ++w) {
                    if (!wheels[w])
                        continue;
                    int k = 0;
                    for (int p = 1; p <= 5; ++p)
                        k += marks[static_cast<std::size_t>(table.number(d, w, p))];
                    // A case counts once some window draw has a play wheel holding at least
                    // coverageThreshold of the formation's numbers. The break leaves only the
                    // wheel loop, but covered stays true.
                    if (k >= st.coverageThreshold) {
                        covered = true;
                        break;
                    }
                }
            coveredCases += covered ? 1 : 0;
        }
        result.candidates.push_back({coveredCases, f.numbers});
    }
    // Most covered first; ties keep the score order above.
    std::stable_sort(result.candidates.begin(), result.candidates.end(),
                     [](const FormationCandidate &a, const FormationCandidate &b) { return a.covered > b.covered; });
    return result;
}

}  // namespace qv
