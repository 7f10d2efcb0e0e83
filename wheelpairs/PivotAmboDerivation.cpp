/*
 * Turns a generating ambo and the ambo found for it into the ambata and its two companions through
 * a fixed chain of sums, differences and cyclometric distances, with repeatedDistance choosing
 * which side distance of the quadrature the chain goes on with.
 */
#include "wheelpairs/PivotAmboDerivation.h"

#include "core/Tables.h"

#include <algorithm>
#include <cstdlib>

namespace qv {

int repeatedDistance(const std::array<int, 4> &sides, bool larger)
{
    // Distinct non-zero distances in ascending order with their counts.
    std::array<int, 4> distance{};
    std::array<int, 4> count{};
    int n = 0;
    std::array<int, 4> sorted = sides;
    // Sorting puts equal distances side by side, so one pass builds the distinct values with their
    // counts; sides 5, 12, 12, 30 give 12 (count 2), while 5, 12, 30, 40 give 5, because the list
    // is ascending and a later equal count never replaces the first.
    std::sort(sorted.begin(), sorted.end());
    for (int s : sorted) {
        if (s <= 0)
            continue;
        if (n > 0 && distance[static_cast<std::size_t>(n - 1)] == s)
            ++count[static_cast<std::size_t>(n - 1)];
        else {
            distance[static_cast<std::size_t>(n)] = s;
            count[static_cast<std::size_t>(n)] = 1;
            ++n;
        }
    }
    if (n == 0)
        return 0;
    // Two distances twice each, such as 5, 5, 12, 12, are the one tie the flag settles: 12 when
    // larger is asked, else 5.
    if (n == 2 && count[0] == count[1])
        return larger ? distance[1] : distance[0];
    int best = 0;
    for (int i = 1; i < n; ++i)
        if (count[static_cast<std::size_t>(i)] > count[static_cast<std::size_t>(best)])
            best = i;
    return distance[static_cast<std::size_t>(best)];
}

PivotAmboDerivation derivePivotAmbo(int n1, int n2, int r, int s, bool majorMinor, bool largerDistance)
{
    // The four numbers are lotto numbers: anything else is cut to 0..90 first, so that
    // no sum or difference of the chain can overflow.
    n1 = std::clamp(n1, 0, 90);
    n2 = std::clamp(n2, 0, 90);
    r = std::clamp(r, 0, 90);
    s = std::clamp(s, 0, 90);
    PivotAmboDerivation v;
    v.n1 = n1;
    v.n2 = n2;
    v.n3 = ReduceTo90(n1 + n2);
    v.n4 = std::abs(n1 - n2);
    v.n5 = ReduceTo90(r + s);
    v.n6 = std::abs(r - s);
    // Integer halving: n5 40 with n6 20 gives n7 10, and 41 with 20 gives 10 too.
    v.n7 = std::abs(v.n5 - v.n6) / 2;
    const int hi = std::max(n1, n2);
    const int lo = std::min(n1, n2);
    if (majorMinor) {
        v.n8 = ReduceTo90(hi + v.n7);
        v.n9 = std::abs(lo - v.n7);
        // A zero difference, for example lo 10 with n7 10, is taken as 90, the same rule the
        // ambata follows below.
        if (v.n9 == 0)
            v.n9 = 90;
        v.a = hi;
        v.b = lo;
        v.c = std::min(v.n8, v.n9);
        v.d = std::max(v.n8, v.n9);
    } else {
        v.n8 = ReduceTo90(n1 + v.n7);
        v.n9 = ReduceTo90(n2 + v.n7);
        v.a = std::max(v.n8, v.n9);
        v.b = std::min(v.n8, v.n9);
        v.c = lo;
        v.d = hi;
    }
    v.sides = {cyclometricDistance(v.a, v.b), cyclometricDistance(v.b, v.c), cyclometricDistance(v.c, v.d),
               cyclometricDistance(v.d, v.a)};
    v.n10 = repeatedDistance(v.sides, largerDistance);
    v.n11 = ReduceTo90(v.a + v.n10);
    // Adding 90 keeps the argument above 0 even when n10 is larger than b.
    v.n12 = ReduceTo90(v.b + 90 - v.n10);
    v.n13 = diametral(v.n11);
    v.n14 = diametral(v.n12);
    v.e = {v.n11, v.n12, v.n13, v.n14};
    std::sort(v.e.begin(), v.e.end());
    v.v1 = ReduceTo90(v.e[0] + v.e[2]);
    v.v2 = ReduceTo90(v.e[1] + v.e[3]);
    v.aa = std::abs(v.v1 - v.v2);
    if (v.aa == 0)
        v.aa = 90;
    return v;
}

}  // namespace qv
