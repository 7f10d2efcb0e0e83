#include "ambata/FormulaSearch.h"

#include "core/DrawBounds.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace qv {

namespace {

// A set of residues 0..89 (bit k for k), the form in which a number n stands as n mod 90.
struct ResidueSet {
    std::uint64_t lo = 0;  // 0..63
    std::uint64_t hi = 0;  // 64..89
};

ResidueSet residuesOf(const NumberMask &m)
{
    // Number 90 is residue 0; 1..89 keep their place.
    ResidueSet r{m.lo, m.hi};
    if ((m.hi >> (90 - 64)) & 1U) {
        r.hi &= ~(std::uint64_t{1} << (90 - 64));
        r.lo |= 1U;
    }
    return r;
}

// Shifts every residue down by one place, residue 0 wrapping to 89: from the fixed
// numbers that hit after a result r to those that hit after r + 1.
ResidueSet rotateDown(const ResidueSet &s)
{
    const std::uint64_t wrap = s.lo & 1U;
    ResidueSet r;
    r.lo = (s.lo >> 1) | (s.hi << 63);
    r.hi = (s.hi >> 1) | (wrap << (89 - 64));
    return r;
}

// Operand numbers of a case: 5 offsets by 5 positions.
using Operands = std::array<std::uint8_t, kFormulaOffsets * kPositions>;

int residueOf(FormulaOperator op, int a, int b)
{
    switch (op) {
    case FormulaOperator::Plus:
        return (a + b) % 90;
    case FormulaOperator::Minus:
        return (a + 90 - b) % 90;
    case FormulaOperator::Times:
        break;
    }
    return (a * b) % 90;
}

// Bit-sliced counters over the 90 fixed numbers: plane k holds bit k of every count.
class FixedCounters {
public:
    explicit FixedCounters(int maxCount) : m_planes(static_cast<std::size_t>(std::bit_width(unsigned(maxCount)) + 1)) {}
    void clear() { std::fill(m_planes.begin(), m_planes.end(), ResidueSet{}); }
    void add(ResidueSet carry)
    {
        for (ResidueSet &p : m_planes) {
            if ((carry.lo | carry.hi) == 0)
                return;
            const ResidueSet next{p.lo & carry.lo, p.hi & carry.hi};
            p.lo ^= carry.lo;
            p.hi ^= carry.hi;
            carry = next;
        }
    }
    int count(int fixed) const
    {
        int c = 0;
        for (std::size_t k = 0; k < m_planes.size(); ++k) {
            const ResidueSet &p = m_planes[k];
            const std::uint64_t bit = fixed < 64 ? (p.lo >> fixed) & 1U : (p.hi >> (fixed - 64)) & 1U;
            c |= static_cast<int>(bit) << k;
        }
        return c;
    }

private:
    std::vector<ResidueSet> m_planes;
};

constexpr int kPairs = kPositions * kPositions * kFormulaOffsets * kFormulaOffsets;  // 625 per fixed number

int pairIndex(int p1, int p2, int e1, int e2)
{
    return (((p1 - 1) * kPositions + (p2 - 1)) * kFormulaOffsets + e1) * kFormulaOffsets + e2;
}

}  // namespace

FormulaRow formulaAt(FormulaOperator op, int index)
{
    index = std::clamp(index, 0, kFormulasPerOperator - 1);
    FormulaRow row;
    row.formula.op = op;
    row.formula.e2 = index % kFormulaOffsets;
    index /= kFormulaOffsets;
    row.formula.e1 = index % kFormulaOffsets;
    index /= kFormulaOffsets;
    row.formula.p2 = index % kPositions + 1;
    index /= kPositions;
    row.formula.p1 = index % kPositions + 1;
    row.fixedNumber = index / kPositions;
    return row;
}

std::vector<int> scoreFormulas(const DrawTable &table, const CaseList &cases, int wheel, const PlayWheels &playWheels,
                               FormulaOperator op, ProgressSink *progress)
{
    std::vector<int> scores(kFormulasPerOperator, 0);
    const int n = cases.size();
    if (progress)
        progress->setMaximum(kFixedNumbers - 1);
    if (n == 0 || !isKnownKind(op, FormulaOperator::Times))
        return scores;

    // Per case: the operands, and for every operator result r the fixed numbers whose
    // ambata its window holds.
    std::vector<Operands> operands(static_cast<std::size_t>(n));
    std::vector<std::array<ResidueSet, 90>> hitting(static_cast<std::size_t>(n));
    std::vector<int> wheels;
    for (int w = 0; w < kWheelCount; ++w)
        if (playWheels[static_cast<std::size_t>(w)])
            wheels.push_back(w);
    // A window's numbers are gathered draw by draw only until it holds every number: with
    // every wheel played that takes a few dozen draws, however long the window.
    constexpr NumberMask kEveryNumber{~std::uint64_t{1}, (std::uint64_t{1} << (90 - 63)) - 1};
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        const CaseRecord &c = cases.cases[i];
        const int d = std::max(c.draw, 0);  // a draw below 1 reads 0 at every offset
        for (int e = 0; e < kFormulaOffsets; ++e)
            for (int p = 1; p <= kPositions; ++p)
                operands[i][static_cast<std::size_t>(e * kPositions + p - 1)] =
                    static_cast<std::uint8_t>(table.number(d - e, wheel, p));
        NumberMask held;
        const DrawRange window = clampToTable(table, c.start, c.end);
        for (int x = window.first; x <= window.last && held != kEveryNumber; ++x)
            for (int w : wheels)
                held |= table.mask(x, w);
        // Fixed number f hits after result r when (r + f) mod 90 is held.
        ResidueSet s = residuesOf(held);
        for (int r = 0; r < 90; ++r) {
            hitting[i][static_cast<std::size_t>(r)] = s;
            s = rotateDown(s);
        }
    }

    const bool commutative = op != FormulaOperator::Minus;
    FixedCounters counters(n);
    int done = 0;
    for (int p1 = 1; p1 <= kPositions; ++p1) {
        for (int p2 = 1; p2 <= kPositions; ++p2) {
            for (int e1 = 0; e1 < kFormulaOffsets; ++e1) {
                for (int e2 = 0; e2 < kFormulaOffsets; ++e2) {
                    const int pair = pairIndex(p1, p2, e1, e2);
                    // "+" and "X" give the same result with the operands swapped: the
                    // mirrored pair, enumerated first, already holds the scores.
                    const int mirror = pairIndex(p2, p1, e2, e1);
                    if (commutative && mirror < pair) {
                        for (int f = 0; f < kFixedNumbers; ++f)
                            scores[static_cast<std::size_t>(f * kPairs + pair)] =
                                scores[static_cast<std::size_t>(f * kPairs + mirror)];
                        continue;
                    }
                    const auto a = static_cast<std::size_t>(e1 * kPositions + p1 - 1);
                    const auto b = static_cast<std::size_t>(e2 * kPositions + p2 - 1);
                    counters.clear();
                    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
                        const int r = residueOf(op, operands[i][a], operands[i][b]);
                        counters.add(hitting[i][static_cast<std::size_t>(r)]);
                    }
                    for (int f = 0; f < kFixedNumbers; ++f)
                        scores[static_cast<std::size_t>(f * kPairs + pair)] = counters.count(f);
                }
            }
            if (progress)
                progress->setValue(++done * (kFixedNumbers - 1) / (kPositions * kPositions));
        }
    }
    return scores;
}

std::vector<FormulaRow> keepBestFormulas(FormulaOperator op, const std::vector<int> &searchScores,
                                         const std::vector<FormulaRow> &keptRows)
{
    // A score counts cases: the kept rows' and the search's are held to 0..kMaxDraws, so
    // that the tally by score below stays small whatever a caller hands in. A search of no
    // known operator brings nothing, and scores past the last formula name none.
    std::vector<FormulaRow> kept = keptRows;
    for (FormulaRow &r : kept)
        r.score = clampCount(r.score);
    std::vector<int> scores;
    if (isKnownKind(op, FormulaOperator::Times)) {
        scores.resize(std::min<std::size_t>(searchScores.size(), kFormulasPerOperator));
        std::transform(searchScores.begin(), searchScores.begin() + static_cast<std::ptrdiff_t>(scores.size()),
                       scores.begin(), clampCount);
    }

    // The weakest score that still finds a place: the 200th best of kept and new together.
    int top = 0;
    for (const FormulaRow &r : kept)
        top = std::max(top, r.score);
    for (int s : scores)
        top = std::max(top, s);
    std::vector<int> atScore(static_cast<std::size_t>(top) + 1, 0);
    for (const FormulaRow &r : kept)
        ++atScore[static_cast<std::size_t>(r.score)];
    for (int s : scores)
        ++atScore[static_cast<std::size_t>(s)];
    int threshold = top;
    int above = 0;  // rows scoring more than threshold
    while (threshold > 1 && above + atScore[static_cast<std::size_t>(threshold)] < kKeptFormulas) {
        above += atScore[static_cast<std::size_t>(threshold)];
        --threshold;
    }
    threshold = std::max(threshold, 1);
    int tieSlots = kKeptFormulas - above;

    std::vector<FormulaRow> rows;
    rows.reserve(kKeptFormulas);
    auto take = [&](const FormulaRow &r) {
        if (r.score > threshold) {
            rows.push_back(r);
        } else if (r.score == threshold && tieSlots > 0) {
            rows.push_back(r);
            --tieSlots;
        }
    };
    for (const FormulaRow &r : kept)
        take(r);
    for (int i = 0; i < static_cast<int>(scores.size()); ++i) {
        if (scores[static_cast<std::size_t>(i)] < threshold)
            continue;
        FormulaRow r = formulaAt(op, i);
        r.score = scores[static_cast<std::size_t>(i)];
        take(r);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const FormulaRow &a, const FormulaRow &b) { return a.score > b.score; });
    return rows;
}

std::vector<FormulaRow> SearchFormulas(const DrawTable &table, const CaseList &cases, int wheel,
                                       const PlayWheels &playWheels, FormulaOperator op,
                                       const std::vector<FormulaRow> &kept, ProgressSink *progress)
{
    return keepBestFormulas(op, scoreFormulas(table, cases, wheel, playWheels, op, progress), kept);
}

}  // namespace qv
