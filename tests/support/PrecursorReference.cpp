#include "tests/support/PrecursorReference.h"

#include <algorithm>

namespace qv::test {

namespace {

// Whether a draw's five numbers meet the row's condition.
bool meets(const std::array<int, kPositions> &v, PrecursorRankingKind kind, int a, int b)
{
    bool hasA = false, hasB = false;
    for (int n : v) {
        hasA = hasA || n == a;
        hasB = hasB || (b != 0 && n == b);
    }
    return kind == PrecursorRankingKind::PairsBoth ? hasA && hasB : hasA || hasB;
}

}  // namespace

std::vector<PrecursorRow> rankPrecursorsByWalking(const DrawTable &table, const CaseList &cases, int detectionWheel,
                                                  PrecursorRankingKind kind)
{
    auto count = [&](int a, int b) {
        int cc = 0;
        for (const CaseRecord &c : cases.cases)
            for (int x = std::max(c.start, 1); x <= c.fine; ++x)
                if (meets(table.wheel(x, detectionWheel), kind, a, b)) {
                    ++cc;
                    break;
                }
        return cc;
    };
    std::vector<PrecursorRow> rows;
    if (kind == PrecursorRankingKind::Singles) {
        for (int n = 1; n <= 90; ++n)
            rows.push_back({n, n, 0, count(n, 0), 1});
    } else {
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b)
                rows.push_back({static_cast<int>(rows.size()) + 1, a, b, count(a, b),
                                kind == PrecursorRankingKind::PairsBoth ? 2 : 1});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const PrecursorRow &a, const PrecursorRow &b) { return a.cases > b.cases; });
    return rows;
}

}  // namespace qv::test
