#include "analysis/CoOccurrenceCounts.h"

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
    for (const CaseWindows::Window &w : windows.windows())
        for (int j = 0; j < w.drawCount; ++j)
            for (int wheel : windows.wheels()) {
                int v[kPositions];
                for (int p = 0; p < kPositions; ++p)
                    v[p] = table.number(w.firstDraw + j, wheel, p + 1);
                add(v);
            }
}

void CoOccurrenceCounts::add(const int *v)
{
    switch (m_kind) {
    case FormationScore::Single:
        for (int i = 0; i < kPositions; ++i)
            if (v[i] != 0) {
                ++m_single[v[i]];
                ++m_total;
            }
        return;
    case FormationScore::Pair:
        for (int i = 0; i < kPositions; ++i)
            for (int j = i + 1; j < kPositions; ++j) {
                const int a = v[i], b = v[j];
                if (a == 0 || b == 0 || a == b)
                    continue;
                ++m_pair[a * 91 + b];
                ++m_pair[b * 91 + a];
                ++m_total;
            }
        return;
    case FormationScore::Triple:
        for (int i = 0; i < kPositions; ++i)
            for (int j = i + 1; j < kPositions; ++j)
                for (int k = j + 1; k < kPositions; ++k) {
                    const int a = v[i], b = v[j], c = v[k];
                    if (a == 0 || b == 0 || c == 0 || a == b || a == c || b == c)
                        continue;
                    ++m_triple[static_cast<std::size_t>(m_tripleRowOf[a * 91 + b]) * 91 + c];
                    ++m_triple[static_cast<std::size_t>(m_tripleRowOf[a * 91 + c]) * 91 + b];
                    ++m_triple[static_cast<std::size_t>(m_tripleRowOf[b * 91 + c]) * 91 + a];
                    ++m_total;
                }
        return;
    }
}

}  // namespace qv
