#pragma once

namespace qv {

// The number of k-element subsets of n elements, as a double (0 outside 0 <= k <= n).
// Used to weigh one way of counting against another, and to size lists of subsets.
inline double binomial(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    double r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

}  // namespace qv
