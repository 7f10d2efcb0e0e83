#include "analysis/CoOccurrenceCounts.h"

#include <algorithm>
#include <span>
#include <utility>

namespace qv {

CoOccurrenceCounts::CoOccurrenceCounts(FormationScore kind, const DrawTable &table, const CaseWindows &windows)
    : m_kind(kind)
{
    if (!isKnownKind(kind, FormationScore::Triple))
        return;
    switch (kind) {
    case FormationScore::Single:
        m_single.assign(91, 0);
        break;
    case FormationScore::Pair:
        m_pair.assign(91 * 91, 0);
        break;
    case FormationScore::Triple: {
        m_tripleRowOf.assign(91 * 91, 0);
        std::uint16_t row = 1;
        for (int a = 1; a <= 90; ++a)
            for (int b = a + 1; b <= 90; ++b) {
                m_tripleRowOf[a * 91 + b] = row;
                m_tripleRowOf[b * 91 + a] = row;
                ++row;
            }
        m_triple.assign(static_cast<std::size_t>(row) * 91, 0);
        break;
    }
    }
    // How many counted windows hold each draw (a draw in two windows counts twice), so
    // that every draw is read once whatever the windows' overlap.
    const int drawCount = table.drawCount();
    std::vector<int> weight(static_cast<std::size_t>(drawCount) + 2, 0);
    for (const CaseWindows::Window &w : windows.windows()) {
        const int first = std::max(1, w.firstDraw);
        const int last = std::min(drawCount, w.firstDraw + w.drawCount - 1);
        if (first > last)
            continue;
        ++weight[static_cast<std::size_t>(first)];
        --weight[static_cast<std::size_t>(last) + 1];
    }
    for (int d = 1; d <= drawCount; ++d)
        weight[static_cast<std::size_t>(d)] += weight[static_cast<std::size_t>(d) - 1];
    // Each wheel draw's numbers are taken in ascending order, so that a pair or triple is
    // counted once, in that order, and the other orders are copied from it at the end: a
    // third of the scattered increments for triples, half for pairs. The table keeps the
    // usual draw's five numbers in order; a wheel with a number repeated or missing is
    // read position by position and sorted, each number once.
    switch (kind) {
    case FormationScore::Single:
        countDraws<FormationScore::Single>(table, windows.wheels(), weight);
        break;
    case FormationScore::Pair:
        countDraws<FormationScore::Pair>(table, windows.wheels(), weight);
        break;
    case FormationScore::Triple:
        countDraws<FormationScore::Triple>(table, windows.wheels(), weight);
        break;
    }
    mirror();
}

template <FormationScore Kind>
void CoOccurrenceCounts::countDraws(const DrawTable &table, const std::vector<int> &wheels,
                                    const std::vector<int> &weight)
{
    const int drawCount = table.drawCount();
    for (int d = 1; d <= drawCount; ++d) {
        const int wt = weight[static_cast<std::size_t>(d)];
        if (wt == 0)
            continue;
        // The draw's wheels lie one after the other in the table.
        const std::uint8_t *drawn = table.ascendingFive(d, 0);
        for (const int wheel : wheels) {
            const std::uint8_t *a = drawn + wheel * kPositions;
            if (a[0] != 0) {
                addFive<Kind>(a, wt);
                continue;
            }
            if (!table.wheelDrawn(d, wheel))
                continue;
            int v[kPositions];
            int m = 0;
            for (int p = 1; p <= kPositions; ++p)
                if (const int x = table.distinctNumber(d, wheel, p); x != 0)
                    v[m++] = x;
            for (int i = 1; i < m; ++i)
                for (int q = i; q > 0 && v[q - 1] > v[q]; --q)
                    std::swap(v[q - 1], v[q]);
            for (int k = 0; k < wt; ++k)
                add(v, m);
        }
    }
}

template <FormationScore Kind>
inline __attribute__((always_inline)) void CoOccurrenceCounts::addFive(const std::uint8_t *v, int wt)
{
    const int v0 = v[0], v1 = v[1], v2 = v[2], v3 = v[3], v4 = v[4];
    if constexpr (Kind == FormationScore::Single) {
        m_single[v0] += wt, m_single[v1] += wt, m_single[v2] += wt, m_single[v3] += wt, m_single[v4] += wt;
        m_total += 5LL * wt;
    } else if constexpr (Kind == FormationScore::Pair) {
        std::int32_t *p = m_pair.data();
        std::int32_t *r0 = p + v0 * 91, *r1 = p + v1 * 91, *r2 = p + v2 * 91, *r3 = p + v3 * 91;
        r0[v1] += wt, r0[v2] += wt, r0[v3] += wt, r0[v4] += wt;
        r1[v2] += wt, r1[v3] += wt, r1[v4] += wt;
        r2[v3] += wt, r2[v4] += wt;
        r3[v4] += wt;
        m_total += 10LL * wt;
    } else {
        auto row = [this](int a, int b) {
            return m_triple.data() + static_cast<std::size_t>(m_tripleRowOf[a * 91 + b]) * 91;
        };
        std::int32_t *r01 = row(v0, v1), *r02 = row(v0, v2), *r03 = row(v0, v3);
        std::int32_t *r12 = row(v1, v2), *r13 = row(v1, v3), *r23 = row(v2, v3);
        r01[v2] += wt, r01[v3] += wt, r01[v4] += wt;
        r02[v3] += wt, r02[v4] += wt;
        r03[v4] += wt;
        r12[v3] += wt, r12[v4] += wt;
        r13[v4] += wt;
        r23[v4] += wt;
        m_total += 10LL * wt;
    }
}

void CoOccurrenceCounts::add(const int *v, int m)
{
    switch (m_kind) {
    case FormationScore::Single:
        for (int i = 0; i < m; ++i)
            ++m_single[v[i]];
        m_total += m;
        return;
    case FormationScore::Pair:
        for (int i = 0; i < m; ++i)
            for (int j = i + 1; j < m; ++j) {
                if (v[i] == v[j])
                    continue;
                ++m_pair[v[i] * 91 + v[j]];
                ++m_total;
            }
        return;
    case FormationScore::Triple:
        for (int i = 0; i < m; ++i)
            for (int j = i + 1; j < m; ++j) {
                if (v[i] == v[j])
                    continue;
                std::int32_t *row = m_triple.data() + static_cast<std::size_t>(m_tripleRowOf[v[i] * 91 + v[j]]) * 91;
                for (int k = j + 1; k < m; ++k) {
                    if (v[j] == v[k])
                        continue;
                    ++row[v[k]];
                    ++m_total;
                }
            }
        return;
    }
}

void CoOccurrenceCounts::mirror()
{
    switch (m_kind) {
    case FormationScore::Single:
        return;
    case FormationScore::Pair:
        for (int a = 1; a <= 90; ++a)
            for (int b = a + 1; b <= 90; ++b)
                m_pair[b * 91 + a] = m_pair[a * 91 + b];
        return;
    case FormationScore::Triple:
        // (a, b, c) with a < b < c was counted in row {a, b} at c; rows {a, c} and {b, c}
        // hold it at b and at a.
        for (int a = 1; a <= 90; ++a)
            for (int b = a + 1; b <= 90; ++b) {
                const std::int32_t *ab = tripleRow(a, b);
                for (int c = b + 1; c <= 90; ++c)
                    if (const std::int32_t x = ab[c]; x != 0) {
                        m_triple[static_cast<std::size_t>(m_tripleRowOf[a * 91 + c]) * 91 + b] = x;
                        m_triple[static_cast<std::size_t>(m_tripleRowOf[b * 91 + c]) * 91 + a] = x;
                    }
            }
        return;
    }
}

}  // namespace qv
