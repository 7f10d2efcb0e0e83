#include "spy/StoredTableEvaluation.h"

#include "analysis/BitSlice.h"
#include "analysis/LastOccurrenceIndex.h"
#include "spy/NumberGroups.h"
#include "analysis/NumberSlotRows.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace qv {

namespace {

// Bit s of number n's row is set when the number stands in window slot s (one slot per
// case window, draw and play wheel, in the order of CaseWindows::masks()). The slots
// where a row reaches the sorte then come out of bit-sliced counting over the rows of
// its numbers, 64 slots at a time.
class SlotBits {
public:
    explicit SlotBits(const CaseWindows &windows) : m_windows(windows), m_bits(windows.masks().size())
    {
        const std::vector<NumberMask> &masks = windows.masks();
        for (std::size_t s = 0; s < masks.size(); ++s)
            m_bits.add(s, masks[s]);
        m_hit.assign(m_bits.words() + 1, 0);
    }

    // The cases covered and the hits of a set (ascending, distinct numbers) at the sorte.
    void evaluate(std::span<const int> numbers, int sorte, SetCoverage &out)
    {
        if (static_cast<int>(numbers.size()) < sorte || m_bits.words() == 0)
            return;
        m_bits.rowsOf(numbers, m_rows);
        markAtLeast(sorte, m_rows.data(), m_rows.size(), 0, m_bits.words(), m_hit.data());
        const std::size_t wheels = static_cast<std::size_t>(m_windows.wheelCount());
        for (const CaseWindows::Window &win : m_windows.windows()) {
            const std::size_t begin = static_cast<std::size_t>(win.offset);
            const std::size_t end = begin + static_cast<std::size_t>(win.drawCount) * wheels;
            const std::size_t s = firstSet(begin, end);
            if (s >= end)
                continue;
            ++out.covered;
            // The play wheels of the first draw with a hit, as bits 0..wheels-1.
            const std::size_t drawStart = s - (s - begin) % wheels;
            const std::size_t word = drawStart / 64, shift = drawStart % 64;
            std::uint64_t draw = m_hit[word] >> shift;
            if (shift + wheels > 64)
                draw |= m_hit[word + 1] << (64 - shift);
            draw &= (std::uint64_t{1} << wheels) - 1;
            for (; draw; draw &= draw - 1) {
                const int wheel = m_windows.wheels()[static_cast<std::size_t>(std::countr_zero(draw))];
                ++out.hits;
                ++out.wheelHits[static_cast<std::size_t>(wheel)];
            }
        }
    }

private:
    std::size_t firstSet(std::size_t from, std::size_t to) const
    {
        std::size_t s = from;
        while (s < to) {
            const std::uint64_t word = m_hit[s / 64] >> (s % 64);
            if (word)
                return s + static_cast<std::size_t>(std::countr_zero(word));
            s = (s / 64 + 1) * 64;
        }
        return to;
    }

    const CaseWindows &m_windows;
    NumberSlotRows m_bits;
    std::vector<std::uint64_t> m_hit;  // one spare word for reading a draw across a word end
    std::vector<const std::uint64_t *> m_rows;
};

std::vector<int> distinctNumbers(const QString &composition)
{
    std::vector<int> v = parseComposition(composition);
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

}  // namespace

std::vector<StoredRowOutcome> EvaluateStoredTables(const DrawTable &table, const CaseList &cases,
                                                   const PlayWheels &tablePlayWheels,
                                                   std::span<const StoredRow> rows, StoredTableSettings settings,
                                                   ProgressSink *progress)
{
    if (!isValidSorte(settings.sorte))
        return {};
    const int sorte = settings.sorte;
    const CaseWindows windows(table, cases, tablePlayWheels,
                              {settings.uncoveredOnly ? CaseFilter::Uncovered : CaseFilter::All, kNoDrawLimit});
    SlotBits slotBits(windows);
    const int lastDraw = table.lastDrawIndex();
    LastOccurrenceIndex newest(table, tablePlayWheels, sorte, lastDraw);
    std::vector<StoredRowOutcome> out(rows.size());
    if (progress)
        progress->setMaximum(static_cast<double>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (progress)
            progress->setValue(static_cast<double>(r + 1));
        const std::vector<int> numbers = distinctNumbers(rows[r].composition);
        slotBits.evaluate(numbers, sorte, out[r]);
        if (const int d = newest.newestDraw(numbers); d > 0)
            out[r].delay = lastDraw - d;
    }
    return out;
}

std::vector<StoredRowOutcome> referenceEvaluateStoredTables(const DrawTable &table, const CaseList &cases,
                                                            const PlayWheels &wheels,
                                                            std::span<const StoredRow> rows,
                                                            StoredTableSettings settings)
{
    if (!isValidSorte(settings.sorte))
        return {};
    const int sorte = settings.sorte;
    std::vector<StoredRowOutcome> out;
    for (const StoredRow &row : rows) {
        std::array<int, 100> inSet{};
        for (int n : parseComposition(row.composition))
            inSet[static_cast<std::size_t>(n)] = 1;
        StoredRowOutcome o;
        for (const CaseRecord &c : cases.cases) {
            if (settings.uncoveredOnly && c.covered)
                continue;
            bool caseHit = false;
            for (int x = c.start; x <= c.end && !caseHit; ++x)
                for (int w = 0; w < kWheelCount; ++w) {
                    if (!wheels[w])
                        continue;
                    int k = 0;
                    for (int p = 1; p <= kPositions; ++p)
                        k += inSet[static_cast<std::size_t>(table.number(x, w, p))];
                    if (k >= sorte) {
                        if (!caseHit)
                            ++o.covered;
                        caseHit = true;
                        ++o.hits;
                        ++o.wheelHits[static_cast<std::size_t>(w)];
                    }
                }
        }
        const int last = table.lastDrawIndex();
        for (int d = last; d >= 1 && !o.delay; --d)
            for (int w = 0; w < kWheelCount && !o.delay; ++w) {
                if (!wheels[w])
                    continue;
                int k = 0;
                for (int p = 1; p <= kPositions; ++p)
                    k += inSet[static_cast<std::size_t>(table.number(d, w, p))];
                if (k >= sorte)
                    o.delay = last - d;
            }
        out.push_back(o);
    }
    return out;
}

}  // namespace qv
