#include "analysis/BitSlice.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

using namespace qv;

namespace {

// The bits set in at least k of the rows, counted bit by bit.
std::vector<std::uint64_t> countedBitByBit(const std::vector<std::vector<std::uint64_t>> &rows, std::size_t words,
                                           int k)
{
    std::vector<std::uint64_t> out(words, 0);
    for (std::size_t w = 0; w < words; ++w)
        for (int b = 0; b < 64; ++b) {
            int n = 0;
            for (const auto &r : rows)
                n += static_cast<int>((r[w] >> b) & 1U);
            if (n >= k)
                out[w] |= std::uint64_t{1} << b;
        }
    return out;
}

}  // namespace

// The counting for a k known at run time and for a k fixed at compile time agree with a
// plain count, on ranges that start and end inside a vector.
TEST(BitSliceTest, EveryWidthCountsLikeAPlainCount)
{
    std::mt19937_64 random(5);
    struct Case {
        std::size_t rows, words, begin;
    };
    const Case cases[] = {{12, 61, 0}, {5, 8, 0}, {7, 3, 1}, {1, 17, 5}, {9, 40, 13}};
    for (const Case &c : cases) {
        std::vector<std::vector<std::uint64_t>> rows(c.rows, std::vector<std::uint64_t>(c.words));
        for (auto &r : rows)
            for (auto &x : r)
                x = random() & random();  // about a quarter of the bits, so every k is met somewhere
        std::vector<const std::uint64_t *> ptrs;
        for (const auto &r : rows)
            ptrs.push_back(r.data());
        for (int k = 1; k <= 5; ++k) {
            std::vector<std::uint64_t> want = countedBitByBit(rows, c.words, k);
            std::vector<std::uint64_t> runtime(c.words, 0), baseline(c.words, 0);
            markAtLeast(k, ptrs.data(), ptrs.size(), c.begin, c.words, runtime.data());
            switch (k) {
            case 1:
                markAtLeast<1>(ptrs.data(), ptrs.size(), c.begin, c.words, baseline.data());
                break;
            case 2:
                markAtLeast<2>(ptrs.data(), ptrs.size(), c.begin, c.words, baseline.data());
                break;
            case 3:
                markAtLeast<3>(ptrs.data(), ptrs.size(), c.begin, c.words, baseline.data());
                break;
            case 4:
                markAtLeast<4>(ptrs.data(), ptrs.size(), c.begin, c.words, baseline.data());
                break;
            default:
                markAtLeast<5>(ptrs.data(), ptrs.size(), c.begin, c.words, baseline.data());
                break;
            }
            for (std::size_t w = 0; w < c.begin; ++w)
                want[w] = 0;
            EXPECT_EQ(runtime, want) << "rows " << c.rows << " words " << c.words << " k " << k;
            EXPECT_EQ(baseline, want) << "rows " << c.rows << " words " << c.words << " k " << k;
        }
    }
}
