/*
 * Builds DrawTable's flat arrays from loader records and answers the lookups that need more than
 * an index. Every array keeps slot 0 for draw 0, left zero or empty, and the per-wheel arrays are
 * laid out as (draw * 11 + wheel) * 5 + position - 1. For each draw the constructor stores the
 * parsed date, the numbers as read, the numbers counted once, a membership mask and the ascending
 * five. It then builds the month and year progressives and a model list from draw 1.
 */
#include "core/DrawTable.h"

#include <bit>
#include <cstring>

namespace qv {

namespace {
// A field of the date as a number: its digits read one by one, the general reading for
// anything that is not all digits (0 when it is no number).
int dateField(const QString &date, int at, int count)
{
    // The digit loop runs only when the field lies inside the text and is all digits. Otherwise
    // toInt reads the slice: for "1/2/2020", day slice "1/" gives 0, and a text too short gives an
    // empty slice and 0.
    if (date.size() < at + count)
        return QStringView(date).mid(at, count).toInt();
    int v = 0;
    for (int i = at; i < at + count; ++i) {
        const char16_t ch = date[i].unicode();
        if (ch < u'0' || ch > u'9')
            return QStringView(date).mid(at, count).toInt();
        v = v * 10 + (ch - u'0');
    }
    return v;
}
}  // namespace

// m_count is declared before m_lastDrawIndex, so it is already set when m_lastDrawIndex copies it.
DrawTable::DrawTable(std::vector<DrawRecord> draws) : m_count(static_cast<int>(draws.size())), m_lastDrawIndex(m_count)
{
    // One slot more than the draws, for draw 0.
    const std::size_t n = draws.size() + 1;
    m_numbers.assign(n * kWheelCount * kPositions, 0);
    m_distinct.assign(n * kWheelCount * kPositions, 0);
    m_masks.assign(n * kWheelCount, NumberMask{});
    m_ascending.assign(n * kWheelCount * kPositions, 0);
    m_dates.assign(n, QString());
    m_dmy.assign(n * 3, 0);
    for (int d = 1; d <= m_count; ++d) {
        DrawRecord &r = draws[static_cast<std::size_t>(d - 1)];
        // Fixed "dd/mm/yyyy": read the fields explicitly, never through a locale.
        m_dmy[d * 3] = static_cast<std::int16_t>(dateField(r.date, 0, 2));
        m_dmy[d * 3 + 1] = static_cast<std::int16_t>(dateField(r.date, 3, 2));
        m_dmy[d * 3 + 2] = static_cast<std::int16_t>(dateField(r.date, 6, 4));
        for (int w = 0; w < kWheelCount; ++w) {
            std::uint8_t *out = &m_numbers[index(d, w)];
            std::uint64_t lo = 0, hi = 0;
            for (int p = 0; p < kPositions; ++p) {
                int v = r.numbers[w][p];
                if (v < 1 || v > 90)
                    v = 0;
                out[p] = static_cast<std::uint8_t>(v);
                // The mask so far holds only earlier places, so a repeat is left at 0. Example:
                // wheel 5, 12, 5, 30, 44 keeps 5 only at place 1.
                if (v != 0 && !NumberMask{lo, hi}.has(v))
                    m_distinct[index(d, w) + p] = static_cast<std::uint8_t>(v);
                // Bit 0 of lo is never kept: 0 stands for no number.
                const std::uint64_t bit = std::uint64_t{1} << (v & 63);
                lo |= v < 64 ? bit : 0;
                hi |= v >= 64 ? bit : 0;
            }
            lo &= ~std::uint64_t{1};
            m_masks[static_cast<std::size_t>(d) * kWheelCount + w] = {lo, hi};
            // The numbers in ascending order, kept when there are exactly five.
            std::uint8_t ascending[kPositions + 1];
            int count = 0;
            // Set bits are walked from low to high. The count <= kPositions test stops at six,
            // which fits the six-slot buffer. A repeated or missing number leaves fewer than five,
            // and those slots stay zero.
            for (std::uint64_t x = lo; x != 0 && count <= kPositions; x &= x - 1)
                ascending[count++] = static_cast<std::uint8_t>(std::countr_zero(x));
            for (std::uint64_t x = hi; x != 0 && count <= kPositions; x &= x - 1)
                ascending[count++] = static_cast<std::uint8_t>(64 + std::countr_zero(x));
            if (count == kPositions)
                std::memcpy(&m_ascending[index(d, w)], ascending, kPositions);
        }
        m_dates[d] = std::move(r.date);
    }
    buildProgressives();
    buildModelOrder(1);
}

std::array<int, kPositions> DrawTable::wheel(int draw, int w) const
{
    std::array<int, kPositions> out{};
    for (int p = 1; p <= kPositions; ++p)
        out[p - 1] = number(draw, w, p);
    return out;
}

std::array<int, kPositions> DrawTable::distinctWheel(int draw, int w) const
{
    std::array<int, kPositions> out{};
    for (int p = 1; p <= kPositions; ++p)
        out[p - 1] = distinctNumber(draw, w, p);
    return out;
}

bool DrawTable::numberAt(int draw, int w, int n, unsigned positionBits) const
{
    if (!mask(draw, w).has(n))
        return false;
    // 0x3E is bits 1..5, every position, so membership alone answers.
    if ((positionBits & 0x3E) == 0x3E)
        return true;
    const int p = positionOf(draw, w, n);
    return p > 0 && ((positionBits >> p) & 1U);
}

int DrawTable::positionOf(int draw, int w, int n) const
{
    // The mask test rejects absent numbers and out-of-table arguments before scanning the places.
    if (!mask(draw, w).has(n))
        return 0;
    for (int p = 1; p <= kPositions; ++p)
        if (number(draw, w, p) == n)
            return p;
    return 0;
}

int DrawTable::day(int draw) const
{
    return validDraw(draw) ? m_dmy[draw * 3] : 0;
}
int DrawTable::month(int draw) const
{
    return validDraw(draw) ? m_dmy[draw * 3 + 1] : 0;
}
int DrawTable::year(int draw) const
{
    return validDraw(draw) ? m_dmy[draw * 3 + 2] : 0;
}

void DrawTable::buildProgressives()
{
    m_monthProg.assign(static_cast<std::size_t>(m_count) + 1, 0);
    m_yearProg.assign(static_cast<std::size_t>(m_count) + 1, 0);
    if (m_count < 1)
        return;
    // Progressives count draws within the month and year. Example: draws on 28/01, 30/01 and 02/02
    // of one year give month values 1, 2, 1 and year values 1, 2, 3.
    m_monthProg[1] = 1;
    m_yearProg[1] = 1;
    for (int d = 2; d <= m_count; ++d) {
        // A run breaks whenever the (year, month) changes, so the same month of two
        // consecutive years never continues a run.
        const bool sameMonth = month(d) == month(d - 1) && year(d) == year(d - 1);
        m_monthProg[d] = static_cast<std::int16_t>(sameMonth ? m_monthProg[d - 1] + 1 : 1);
        m_yearProg[d] = static_cast<std::int16_t>(year(d) == year(d - 1) ? m_yearProg[d - 1] + 1 : 1);
    }
}

// Also resets lastDrawIndex to drawCount. A first above drawCount leaves an empty list with
// modelCount() 0 and still returns true.
bool DrawTable::buildModelOrder(int first)
{
    if (first < 1)
        return false;
    m_lastDrawIndex = m_count;
    m_modelOrder.assign(1, 0);
    for (int d = first; d <= m_count; ++d)
        m_modelOrder.push_back(static_cast<std::int16_t>(d));
    return true;
}

int DrawTable::findDate(const QString &text, int limit) const
{
    // A limit past drawCount is cut to it; a limit below 1 scans nothing and gives 0.
    const int last = std::min(limit, m_count);
    for (int i = 1; i <= last; ++i)
        if (m_dates[i] == text)
            return i;
    return 0;
}

}  // namespace qv
