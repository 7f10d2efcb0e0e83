#pragma once

#include "core/DrawBounds.h"
#include "core/DrawTable.h"
#include "analysis/CaseWindows.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace qv {

// What a formation search scores: how often its single numbers, its pairs or its
// triples came out together on one wheel in one draw of the counted windows.
enum class FormationScore { Single, Pair, Triple };

// The co-occurrence counts of one kind over the counted windows, 32-bit. Only numbers
// 1..90 take part: an empty field (0, a wheel not drawn) is never a member of a pair or
// triple, and a number never pairs with itself. A draw that lies in two windows counts
// twice. A kind outside the three counts nothing.
class CoOccurrenceCounts {
public:
    CoOccurrenceCounts(FormationScore kind, const DrawTable &table, const CaseWindows &windows);

    FormationScore kind() const { return m_kind; }
    // True when nothing was counted: no search can then tell one formation from another.
    bool allZero() const { return m_total == 0; }

    // The counts of the kind counted. A kind not counted (every kind, for a kind outside
    // the three) and a number outside 1..90 are refused: no count at all.
    std::optional<int> single(int n) const
    {
        return !m_single.empty() && isLottoNumber(n) ? std::optional<int>(m_single[n]) : std::nullopt;
    }
    std::optional<int> pair(int a, int b) const
    {
        return !m_pair.empty() && isLottoNumber(a) && isLottoNumber(b) ? std::optional<int>(m_pair[a * 91 + b])
                                                                       : std::nullopt;
    }

    // Rows for the search's inner loops, indexed by the third number 0..90; a row of
    // zeros for a kind not counted or a number outside 0..90.
    const std::int32_t *singleRow() const { return m_single.empty() ? kZeroRow.data() : m_single.data(); }
    const std::int32_t *pairRow(int a) const
    {
        return !m_pair.empty() && inRow(a) ? m_pair.data() + a * 91 : kZeroRow.data();
    }
    // The counts of (a, b, n) for every n; a zero row when a = b.
    const std::int32_t *tripleRow(int a, int b) const
    {
        if (m_triple.empty() || !inRow(a) || !inRow(b))
            return kZeroRow.data();
        return m_triple.data() + static_cast<std::size_t>(m_tripleRowOf[a * 91 + b]) * 91;
    }

private:
    static constexpr std::array<std::int32_t, 91> kZeroRow{};
    static bool inRow(int n) { return n >= 0 && n <= 90; }
    // Counts every play wheel of the draws of non-zero weight, weight times.
    template <FormationScore Kind>
    void countDraws(const DrawTable &table, const std::vector<int> &wheels, const std::vector<int> &weight);
    // Counts a wheel's five distinct numbers in ascending order, wt times.
    template <FormationScore Kind> void addFive(const std::uint8_t *v, int wt);
    // Counts one wheel draw's numbers 1..90 in ascending order, in their ascending orders only.
    void add(const int *v, int m);
    // Copies the counts into the other orders of each pair and triple.
    void mirror();

    FormationScore m_kind;
    long long m_total = 0;
    std::vector<std::int32_t> m_single;  // by number 0..90
    std::vector<std::int32_t> m_pair;    // 91 x 91, symmetric
    // One row of 91 counts per unordered pair {a, b}: the three orders of a triple share it.
    std::vector<std::int32_t> m_triple;
    std::vector<std::uint16_t> m_tripleRowOf;  // 91 x 91 -> row; row 0 is all zeros
};

}  // namespace qv
