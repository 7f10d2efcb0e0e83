#include "analysis/CoOccurrenceCounts.h"

#include "analysis/FiveNumbers.h"

#include <bit>
#include <span>
#include <utility>

namespace qv {

CoOccurrenceCounts::CoOccurrenceCounts(FormationScore kind, const DrawTable &table, const CaseWindows &windows)
    : m_kind(kind)
{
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
    // Each wheel draw's numbers are taken in ascending order, so that a pair or triple is
    // counted once, in that order, and the other orders are copied from it at the end: a
    // third of the scattered increments for triples, half for pairs. A drawn wheel's set
    // already lists its five numbers in order; a wheel with a number repeated or missing
    // is read from the table and sorted, so that it counts exactly as its positions say.
    const std::vector<int> &wheels = windows.wheels();
    const std::size_t wheelCount = wheels.size();
    for (const CaseWindows::Window &w : windows.windows())
        for (int j = 0; j < w.drawCount; ++j) {
            const std::span<const NumberMask> draw = windows.draw(w, j);
            for (std::size_t k = 0; k < wheelCount; ++k) {
                int v[kPositions];
                if (fiveNumbersOf(draw[k], v)) {
                    add(v, kPositions);
                    continue;
                }
                if (draw[k].empty())
                    continue;
                int m = 0;
                for (int p = 1; p <= kPositions; ++p)
                    if (const int x = table.number(w.firstDraw + j, wheels[k], p); x != 0)
                        v[m++] = x;
                for (int i = 1; i < m; ++i)
                    for (int q = i; q > 0 && v[q - 1] > v[q]; --q)
                        std::swap(v[q - 1], v[q]);
                add(v, m);
            }
        }
    mirror();
}

void CoOccurrenceCounts::add(const int *v, int m)
{
    // The usual wheel draw of five distinct numbers, written out.
    if (m == kPositions && m_kind != FormationScore::Single && v[0] < v[1] && v[1] < v[2] && v[2] < v[3] &&
        v[3] < v[4]) {
        if (m_kind == FormationScore::Pair) {
            std::int32_t *p = m_pair.data();
            std::int32_t *r0 = p + v[0] * 91, *r1 = p + v[1] * 91, *r2 = p + v[2] * 91, *r3 = p + v[3] * 91;
            ++r0[v[1]], ++r0[v[2]], ++r0[v[3]], ++r0[v[4]];
            ++r1[v[2]], ++r1[v[3]], ++r1[v[4]];
            ++r2[v[3]], ++r2[v[4]];
            ++r3[v[4]];
            m_total += 10;
            return;
        }
        auto row = [this](int a, int b) {
            return m_triple.data() + static_cast<std::size_t>(m_tripleRowOf[a * 91 + b]) * 91;
        };
        std::int32_t *r01 = row(v[0], v[1]), *r02 = row(v[0], v[2]), *r03 = row(v[0], v[3]);
        std::int32_t *r12 = row(v[1], v[2]), *r13 = row(v[1], v[3]), *r23 = row(v[2], v[3]);
        ++r01[v[2]], ++r01[v[3]], ++r01[v[4]];
        ++r02[v[3]], ++r02[v[4]];
        ++r03[v[4]];
        ++r12[v[3]], ++r12[v[4]];
        ++r13[v[4]];
        ++r23[v[4]];
        m_total += 10;
        return;
    }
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
