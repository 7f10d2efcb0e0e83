#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace qv {

// Bit-sliced counting: out[w] gets the bits that are set in at least K of the m rows,
// for the words begin..end-1. Counter cl holds the bits seen in at least l rows so far;
// written out so that the counters stay in registers.
template <int K>
void markAtLeast(const std::uint64_t *const *rows, std::size_t m, std::size_t begin, std::size_t end,
                 std::uint64_t *out)
{
    static_assert(K >= 1 && K <= 5);
    // Four words at a time in two 128-bit vectors, so that every counter stays in registers.
    using V = std::uint64_t __attribute__((vector_size(16)));
    std::size_t w = begin;
    for (; w + 4 <= end; w += 4) {
        V a1{}, a2{}, a3{}, a4{}, a5{}, b1{}, b2{}, b3{}, b4{}, b5{};
        for (std::size_t i = 0; i < m; ++i) {
            V x, y;
            std::memcpy(&x, rows[i] + w, sizeof x);
            std::memcpy(&y, rows[i] + w + 2, sizeof y);
            if constexpr (K >= 5) {
                a5 |= a4 & x;
                b5 |= b4 & y;
            }
            if constexpr (K >= 4) {
                a4 |= a3 & x;
                b4 |= b3 & y;
            }
            if constexpr (K >= 3) {
                a3 |= a2 & x;
                b3 |= b2 & y;
            }
            if constexpr (K >= 2) {
                a2 |= a1 & x;
                b2 |= b1 & y;
            }
            a1 |= x;
            b1 |= y;
        }
        const V a = K == 1 ? a1 : K == 2 ? a2 : K == 3 ? a3 : K == 4 ? a4 : a5;
        const V b = K == 1 ? b1 : K == 2 ? b2 : K == 3 ? b3 : K == 4 ? b4 : b5;
        std::memcpy(out + w, &a, sizeof a);
        std::memcpy(out + w + 2, &b, sizeof b);
    }
    for (; w < end; ++w) {
        std::uint64_t c1 = 0, c2 = 0, c3 = 0, c4 = 0, c5 = 0;
        for (std::size_t i = 0; i < m; ++i) {
            const std::uint64_t x = rows[i][w];
            if constexpr (K >= 5)
                c5 |= c4 & x;
            if constexpr (K >= 4)
                c4 |= c3 & x;
            if constexpr (K >= 3)
                c3 |= c2 & x;
            if constexpr (K >= 2)
                c2 |= c1 & x;
            c1 |= x;
        }
        out[w] = K == 1 ? c1 : K == 2 ? c2 : K == 3 ? c3 : K == 4 ? c4 : c5;
    }
}

// The same for a k of 1..5 known only at run time.
inline void markAtLeast(int k, const std::uint64_t *const *rows, std::size_t m, std::size_t begin, std::size_t end,
                        std::uint64_t *out)
{
    switch (k) {
    case 1:
        return markAtLeast<1>(rows, m, begin, end, out);
    case 2:
        return markAtLeast<2>(rows, m, begin, end, out);
    case 3:
        return markAtLeast<3>(rows, m, begin, end, out);
    case 4:
        return markAtLeast<4>(rows, m, begin, end, out);
    default:
        return markAtLeast<5>(rows, m, begin, end, out);
    }
}

}  // namespace qv
