#pragma once

#include "ambata/FormulaSearch.h"

#include <algorithm>
#include <vector>

// The formula search written the plain way, as the yardstick of the fast one in tests and
// benchmarks: every formula scored by scanning each case's window draw by draw, wheel by
// wheel, position by position, and entered into 200 rows only when it beats the last
// row, the rows being sorted again after every entry.
namespace qv::test {

// Place of a formula in the search order, outermost first: fixed number 0..89, P1 1..5,
// P2 1..5, E1 0..4, E2 0..4, each held to its range. The operator is not part of it.
inline int formulaIndex(const AmbataFormula &f, int fixedNumber)
{
    const auto offset = [](int e) { return std::clamp(e, 0, kFormulaOffsets - 1); };
    const auto position = [](int p) { return std::clamp(p, 1, kPositions); };
    const int pair = (((position(f.p1) - 1) * kPositions + (position(f.p2) - 1)) * kFormulaOffsets + offset(f.e1)) *
                         kFormulaOffsets +
                     offset(f.e2);
    return std::clamp(fixedNumber, 0, kFixedNumbers - 1) * kPositions * kPositions * kFormulaOffsets * kFormulaOffsets +
           pair;
}

inline int referenceAmbata(FormulaOperator op, int a, int b, int fix)
{
    int r = 0;
    switch (op) {
    case FormulaOperator::Plus:
        r = (a + b + fix) % 90;
        break;
    case FormulaOperator::Minus:
        r = (fix + a - b + 90) % 90;
        break;
    case FormulaOperator::Times:
        r = (a * b + fix) % 90;
        break;
    }
    return r == 0 ? 90 : r;
}

inline int referenceScore(const DrawTable &t, const CaseList &cases, int wheel, const PlayWheels &playWheels,
                          FormulaOperator op, const AmbataFormula &f, int fix)
{
    int score = 0;
    for (const CaseRecord &c : cases.cases) {
        const int ambata =
            referenceAmbata(op, t.number(c.draw - f.e1, wheel, f.p1), t.number(c.draw - f.e2, wheel, f.p2), fix);
        bool found = false;
        for (int x = c.start; x <= c.end && !found; ++x)
            for (int w = 0; w < kWheelCount && !found; ++w) {
                if (!playWheels[static_cast<std::size_t>(w)])
                    continue;
                for (int p = 1; p <= kPositions && !found; ++p)
                    found = t.number(x, w, p) == ambata;
            }
        score += found ? 1 : 0;
    }
    return score;
}

inline std::vector<FormulaRow> referenceSearchFormulas(const DrawTable &t, const CaseList &cases, int wheel,
                                                       const PlayWheels &playWheels, FormulaOperator op,
                                                       const std::vector<FormulaRow> &kept = {})
{
    // The 200 rows of the list; an empty one reads a score of 0.
    struct Slot {
        FormulaRow row;
        bool filled = false;
    };
    std::vector<Slot> rows(kKeptFormulas);
    for (std::size_t i = 0; i < kept.size() && i < rows.size(); ++i)
        rows[i] = {kept[i], true};
    if (cases.empty())
        return kept;
    for (int fix = 0; fix < kFixedNumbers; ++fix)
        for (int p1 = 1; p1 <= kPositions; ++p1)
            for (int p2 = 1; p2 <= kPositions; ++p2)
                for (int e1 = 0; e1 < kFormulaOffsets; ++e1)
                    for (int e2 = 0; e2 < kFormulaOffsets; ++e2) {
                        const AmbataFormula f{op, e1, p1, e2, p2};
                        const int score = referenceScore(t, cases, wheel, playWheels, op, f, fix);
                        Slot &last = rows.back();
                        if (score <= (last.filled ? last.row.score : 0))
                            continue;
                        last = {{f, fix, score}, true};
                        std::stable_sort(rows.begin(), rows.end(), [](const Slot &a, const Slot &b) {
                            return (a.filled ? a.row.score : 0) > (b.filled ? b.row.score : 0);
                        });
                    }
    std::vector<FormulaRow> out;
    for (const Slot &s : rows)
        if (s.filled)
            out.push_back(s.row);
    return out;
}

}  // namespace qv::test
