/*
 * Indexes, for one sorte, the newest draw in which each set of that many numbers came out together
 * on a play wheel. The constructor walks the draws from oldest to newest, lists each wheel's
 * subsets with `forEachSubset`, packs them with `pack` and stores them through `record`.
 * `newestDraw` looks up every subset of the asked row and keeps the largest draw, or calls
 * `walkBack` when the row has more subsets than there are wheel draws. Sorte 1..3 use a dense
 * array indexed by key; sorte 4 and 5 use a linear-probing table in which a zero key marks a free
 * slot.
 */
#include "spy/LastOccurrenceIndex.h"

#include <algorithm>
#include <bit>

namespace qv {

namespace {
// A sorted k-subset packed into one integer; base 91 keeps sorte 1..3 dense and small.
std::uint64_t pack(const int *v, int k)
{
    // Example: {3, 17} packs to 3 * 91 + 17 = 290. Because the numbers are ascending, one set
    // always gives one key, and numbers 1..90 never pack to 0.
    std::uint64_t key = 0;
    for (int i = 0; i < k; ++i)
        key = key * 91 + static_cast<std::uint64_t>(v[i]);
    return key;
}

// The caller masks this result to the table size; the shift keeps the high bits of the product.
std::uint64_t hashOf(std::uint64_t key) { return (key * 0x9E3779B97F4A7C15ULL) >> 17; }

long long binomial(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    long long r = 1;
    // Each step stays exact because `r * (n - k + i)` is divisible by `i`. For example,
    // `binomial(6, 2)` gives 1 * 5 / 1 = 5, then 5 * 6 / 2 = 15.
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

// Calls f(subset) for every k-subset of v (ascending), in lexicographic order; stops
// when f returns false.
template<typename F>
void forEachSubset(std::span<const int> v, int k, F &&f)
{
    const int m = static_cast<int>(v.size());
    // The fixed arrays of 5 need k <= 5, and the callers also ensure k <= v.size().
    int idx[5], sub[5];
    for (int i = 0; i < k; ++i)
        idx[i] = i;
    while (true) {
        for (int i = 0; i < k; ++i)
            sub[i] = v[static_cast<std::size_t>(idx[i])];
        if (!f(sub))
            return;
        int i = k - 1;
        // This finds the rightmost index that can still move up, since the largest value of
        // `idx[i]` is m - k + i. With m = 4 and k = 2, {1, 3} becomes {2, 3}, and after that no
        // index can move, so the walk ends.
        while (i >= 0 && idx[i] == m - k + i)
            --i;
        if (i < 0)
            return;
        ++idx[i];
        for (int j = i + 1; j < k; ++j)
            idx[j] = idx[j - 1] + 1;
    }
}
}  // namespace

LastOccurrenceIndex::LastOccurrenceIndex(const DrawTable &table, const PlayWheels &wheels, int sorte, int lastDraw)
    : m_table(table), m_sorte(sorte), m_lastDraw(std::min(lastDraw, table.drawCount()))
{
    for (int w = 0; w < kWheelCount; ++w)
        if (wheels[w])
            m_wheels.push_back(w);
    // For a sorte outside 1..5 no storage is built, and `newestDraw` returns 0.
    if (m_sorte < 1 || m_sorte > 5)
        return;
    if (m_sorte <= 3) {
        std::size_t size = 1;
        for (int i = 0; i < m_sorte; ++i)
            size *= 91;
        // Sorte 2 gives 91 * 91 = 8281 slots, and the largest key, 90 * 91 + 90 = 8280, fits.
        m_dense.assign(size, 0);
    } else {
        // The factor counts at most 5 new four-number keys, or 1 five-number key, per wheel draw.
        const std::size_t entries =
            static_cast<std::size_t>(std::max(1, m_lastDraw)) * m_wheels.size() * (m_sorte == 4 ? 5 : 1);
        // Twice the entries plus 16 keeps the table at most about half full, and the power of two
        // lets `m_mask` replace a modulo. For example, 10000 entries give 20016, which rounds up
        // to 32768, with mask 32767.
        const std::size_t capacity = std::bit_ceil(entries * 2 + 16);
        m_keys.assign(capacity, 0);
        m_values.assign(capacity, 0);
        m_mask = capacity - 1;
    }
    // Draws in ascending order, so the last write of a key is its newest draw.
    for (int d = 1; d <= m_lastDraw; ++d)
        for (int w : m_wheels) {
            const NumberMask m = table.mask(d, w);
            int v[kPositions], c = 0;
            // The numbers are gathered in ascending order, so every subset is ascending, as `pack`
            // needs.
            for (int n = 1; n <= 90 && c < kPositions; ++n)
                if (m.has(n))
                    v[c++] = n;
            // A wheel with fewer numbers than the sorte holds no subset of that size.
            if (c < m_sorte)
                continue;
            forEachSubset(std::span<const int>(v, static_cast<std::size_t>(c)), m_sorte, [&](const int *sub) {
                record(pack(sub, m_sorte), d);
                return true;
            });
        }
}

void LastOccurrenceIndex::record(std::uint64_t key, int draw)
{
    if (!m_dense.empty()) {
        m_dense[key] = draw;
        return;
    }
    // Probing always finds a free or matching slot because the capacity is more than twice the
    // number of entries; a matching key is overwritten with the newer draw.
    for (std::uint64_t i = hashOf(key) & m_mask;; i = (i + 1) & m_mask) {
        if (m_keys[i] == 0 || m_keys[i] == key) {
            m_keys[i] = key;
            m_values[i] = draw;
            return;
        }
    }
}

int LastOccurrenceIndex::lookUp(std::uint64_t key) const
{
    if (!m_dense.empty())
        return m_dense[key];
    for (std::uint64_t i = hashOf(key) & m_mask;; i = (i + 1) & m_mask) {
        if (m_keys[i] == key)
            return m_values[i];
        // Reaching a free slot means the key was never recorded, so 0 reports that the set was
        // never drawn.
        if (m_keys[i] == 0)
            return 0;
    }
}

int LastOccurrenceIndex::walkBack(std::span<const int> numbers) const
{
    NumberMask set;
    for (int n : numbers)
        set.set(n);
    // The walk goes newest first, so the first matching draw is the newest one.
    for (int d = m_lastDraw; d >= 1; --d)
        for (int w : m_wheels)
            if (m_table.mask(d, w).commonWith(set) >= m_sorte)
                return d;
    return 0;
}

int LastOccurrenceIndex::newestDraw(std::span<const int> numbers) const
{
    const int m = static_cast<int>(numbers.size());
    if (m_sorte < 1 || m_sorte > 5 || m < m_sorte || m_wheels.empty() || m_lastDraw < 1)
        return 0;
    // Example: 10 numbers with sorte 2 make 45 pairs; with 4 draws on 10 wheels there are only 40
    // wheel draws, so walking back is cheaper.
    if (binomial(m, m_sorte) > static_cast<long long>(m_lastDraw) * static_cast<long long>(m_wheels.size()))
        return walkBack(numbers);
    int newest = 0;
    forEachSubset(numbers, m_sorte, [&](const int *sub) {
        newest = std::max(newest, lookUp(pack(sub, m_sorte)));
        // The search stops once `m_lastDraw` is found, since no draw can be newer.
        return newest < m_lastDraw;
    });
    return newest;
}

}  // namespace qv
