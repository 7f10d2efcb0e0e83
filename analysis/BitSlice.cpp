#include "analysis/BitSlice.h"

namespace qv {

namespace {

#pragma GCC push_options
#pragma GCC target("avx2")

// The counting of markAtLeast on 256-bit vectors, eight words at a time: twice the words
// per instruction of the baseline build, chosen at run time so that the program still
// runs on every processor.
template<int K>
void markAtLeastAvx2(const std::uint64_t *const *rows, std::size_t m, std::size_t begin, std::size_t end,
                     std::uint64_t *out)
{
    using V = std::uint64_t __attribute__((vector_size(32)));
    std::size_t w = begin;
    for (; w + 8 <= end; w += 8) {
        V a[K] = {}, b[K] = {};
        for (std::size_t i = 0; i < m; ++i) {
            V x, y;
            std::memcpy(&x, rows[i] + w, sizeof x);
            std::memcpy(&y, rows[i] + w + 4, sizeof y);
#pragma GCC unroll 5
            for (int l = K - 1; l > 0; --l) {
                a[l] |= a[l - 1] & x;
                b[l] |= b[l - 1] & y;
            }
            a[0] |= x;
            b[0] |= y;
        }
        std::memcpy(out + w, &a[K - 1], sizeof a[K - 1]);
        std::memcpy(out + w + 4, &b[K - 1], sizeof b[K - 1]);
    }
    // The words left over one at a time (the shared template is not called from here, so
    // that no copy of it is compiled for these vectors).
    for (; w < end; ++w) {
        std::uint64_t c[K] = {};
        for (std::size_t i = 0; i < m; ++i) {
            const std::uint64_t x = rows[i][w];
#pragma GCC unroll 5
            for (int l = K - 1; l > 0; --l)
                c[l] |= c[l - 1] & x;
            c[0] |= x;
        }
        out[w] = c[K - 1];
    }
}

void markAtLeastAvx2(int k, const std::uint64_t *const *rows, std::size_t m, std::size_t begin, std::size_t end,
                     std::uint64_t *out)
{
    switch (k) {
    case 1:
        return markAtLeastAvx2<1>(rows, m, begin, end, out);
    case 2:
        return markAtLeastAvx2<2>(rows, m, begin, end, out);
    case 3:
        return markAtLeastAvx2<3>(rows, m, begin, end, out);
    case 4:
        return markAtLeastAvx2<4>(rows, m, begin, end, out);
    default:
        return markAtLeastAvx2<5>(rows, m, begin, end, out);
    }
}

#pragma GCC pop_options

}  // namespace

bool markAtLeastWide(int k, const std::uint64_t *const *rows, std::size_t m, std::size_t begin, std::size_t end,
                     std::uint64_t *out)
{
    static const bool wide = __builtin_cpu_supports("avx2");
    if (!wide)
        return false;
    markAtLeastAvx2(k, rows, m, begin, end, out);
    return true;
}

}  // namespace qv
