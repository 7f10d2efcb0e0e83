#include "analysis/LastOccurrenceIndex.h"

#include "analysis/BitSlice.h"
#include "analysis/Binomial.h"
#include "analysis/OccurrenceIndex.h"
#include "core/DrawBounds.h"

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>

namespace qv {

namespace {
constexpr std::size_t kFirstBlockWords = 64;

// n choose k for k = 1..4 (row k - 1) and n = 0..90.
constexpr std::array<std::array<std::uint32_t, 91>, 4> kChoose = {fivelists::choose(1), fivelists::choose(2),
                                                                  fivelists::choose(3), fivelists::choose(4)};

// A sorted k-subset of 1..90 (k up to 4) as its rank among all k-subsets: an index into a
// dense table of C(90, k) entries, at most 2.6 million.
std::uint64_t pack(const int *v, int k)
{
    std::uint64_t key = 0;
    for (int i = 0; i < k; ++i)
        key += kChoose[static_cast<std::size_t>(i)][static_cast<std::size_t>(v[i] - 1)];
    return key;
}

// The size of that table.
std::size_t denseSize(int k)
{
    return kChoose[static_cast<std::size_t>(k - 1)][90];
}

// Calls f(subset) for every k-subset of v (ascending); stops when f returns false.
template <typename F> void forEachSubset(std::span<const int> v, int k, F &&f)
{
    const int m = static_cast<int>(v.size());
    int idx[5], sub[5];
    for (int i = 0; i < k; ++i)
        idx[i] = i;
    while (true) {
        for (int i = 0; i < k; ++i)
            sub[i] = v[static_cast<std::size_t>(idx[i])];
        if (!f(sub))
            return;
        int i = k - 1;
        while (i >= 0 && idx[i] == m - k + i)
            --i;
        if (i < 0)
            return;
        ++idx[i];
        for (int j = i + 1; j < k; ++j)
            idx[j] = idx[j - 1] + 1;
    }
}

// The numbers as a set: ascending, each once, and only 1..90, as any other number stands
// in no set. A list already so is read as it is; any other is copied into held.
std::span<const int> asSet(std::span<const int> numbers, std::vector<int> &held)
{
    int previous = 0;
    const bool isSet = std::all_of(numbers.begin(), numbers.end(), [&](int n) {
        const bool next = isLottoNumber(n) && n > previous;
        previous = n;
        return next;
    });
    if (isSet)
        return numbers;
    held.clear();
    std::copy_if(numbers.begin(), numbers.end(), std::back_inserter(held), isLottoNumber);
    std::sort(held.begin(), held.end());
    held.erase(std::unique(held.begin(), held.end()), held.end());
    return held;
}

// The distinct numbers of a wheel draw, ascending.
int numbersOf(const NumberMask &m, int *v)
{
    int c = 0;
    for (std::uint64_t b = m.lo; b && c < kPositions; b &= b - 1)
        v[c++] = std::countr_zero(b);
    for (std::uint64_t b = m.hi; b && c < kPositions; b &= b - 1)
        v[c++] = 64 + std::countr_zero(b);
    return c;
}
}  // namespace

LastOccurrenceIndex::LastOccurrenceIndex(const DrawTable &table, const PlayWheels &wheels, int sorte, int lastDraw)
    : m_table(table), m_sorte(sorte), m_lastDraw(std::min(lastDraw, table.drawCount()))
{
    for (int w = 0; w < kWheelCount; ++w)
        if (wheels[w])
            m_wheels.push_back(w);
    if (m_sorte < 1 || m_sorte > 5 || m_lastDraw < 1 || m_wheels.empty())
        return;
    if (m_sorte == 5) {
        for (int d = m_lastDraw; d >= 1; --d)
            for (int w : m_wheels)
                m_fives.addAscending(table.ascendingFive(d, w), static_cast<std::uint32_t>(d));
        m_fives.finish();
        return;
    }
    m_bits = NumberSlotRows(static_cast<std::size_t>(m_lastDraw) * m_wheels.size());
    m_found.assign(m_bits.words(), 0);
    std::size_t slot = 0;
    for (int d = m_lastDraw; d >= 1; --d)
        for (int w : m_wheels)
            m_bits.add(slot++, table.mask(d, w));
}

int LastOccurrenceIndex::scan(std::size_t fromWord, std::size_t toWord)
{
    markAtLeast(m_sorte, m_rows.data(), m_rows.size(), fromWord, toWord, m_found.data());
    for (std::size_t w = fromWord; w < toWord; ++w)
        if (m_found[w]) {
            const std::size_t slot = w * 64 + static_cast<std::size_t>(std::countr_zero(m_found[w]));
            return m_lastDraw - static_cast<int>(slot / m_wheels.size());
        }
    return 0;
}

std::optional<int> LastOccurrenceIndex::delay(std::span<const int> numbers)
{
    const int d = newestDraw(numbers);
    return d > 0 ? std::optional<int>(delayFrom(d, m_lastDraw)) : std::nullopt;
}

int LastOccurrenceIndex::newestDraw(std::span<const int> asked)
{
    std::vector<int> held;
    const std::span<const int> numbers = asSet(asked, held);
    const int m = static_cast<int>(numbers.size());
    if (m_sorte == 5 && m >= 5)
        return newestOfFive(numbers);
    const std::size_t words = m_bits.words();
    if (words == 0 || m < m_sorte)
        return 0;
    m_bits.rowsOf(numbers, m_rows);
    const std::size_t first = std::min(kFirstBlockWords, words);
    if (const int d = scan(0, first))
        return d;
    // Searching on reads every number's bits of the older draws; a look-up costs about
    // as much as a few dozen such words once the table no longer fits the cache.
    const double perLookUp = m_sorte <= 2 ? 2 : (m_sorte == 3 ? 10 : 40);
    if (binomial(m, m_sorte) * perLookUp > static_cast<double>(words - first) * m)
        return scan(first, words);
    if (!m_subsetsBuilt)
        buildSubsets();
    // The keys are made first and their places fetched ahead, so the look-ups wait for
    // memory side by side instead of one after another.
    m_pending.clear();
    forEachSubset(numbers, m_sorte, [&](const int *sub) {
        const std::uint64_t key = pack(sub, m_sorte);
        m_pending.push_back(key);
        __builtin_prefetch(m_dense.data() + key);
        return true;
    });
    int newest = 0;
    for (const std::uint64_t key : m_pending)
        newest = std::max(newest, lookUp(key));
    return newest;
}

void LastOccurrenceIndex::buildSubsets()
{
    m_subsetsBuilt = true;
    m_dense.assign(denseSize(m_sorte), 0);
    // Draws in ascending order, so the last write of a key is its newest draw.
    for (int d = 1; d <= m_lastDraw; ++d)
        for (int w : m_wheels) {
            int v[kPositions];
            const int c = numbersOf(m_table.mask(d, w), v);
            if (c < m_sorte)
                continue;
            forEachSubset(std::span<const int>(v, static_cast<std::size_t>(c)), m_sorte, [&](const int *sub) {
                record(pack(sub, m_sorte), d);
                return true;
            });
        }
}

int LastOccurrenceIndex::newestOfFive(std::span<const int> numbers) const
{
    int newest = 0;
    // Each list runs newest first, so it is left at its first set within the numbers or
    // at a draw no newer than the newest found.
    m_fives.visit(numbers, [&](std::uint32_t draw, bool within) {
        if (static_cast<int>(draw) <= newest)
            return false;
        if (within)
            newest = static_cast<int>(draw);
        return !within;
    });
    return newest;
}

}  // namespace qv
