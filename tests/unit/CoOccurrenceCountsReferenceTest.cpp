// The co-occurrence counts of the formation searches against a plain count over the
// chosen windows: every play wheel of every draw, each pair and triple of its different
// numbers in every order, a draw in two windows counted twice.
#include "analysis/CoOccurrenceCounts.h"
#include "tests/support/CoverageReference.h"
#include "tests/support/GeneratedCases.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace qv;

// Each generated list is checked under both filters; lists counts the lists seen so far, so
// triples are checked on lists 0, 4, 8 and so on.
TEST(CoOccurrenceCountsReference, SinglesPairsAndTriplesOfTheChosenWindows)
{
    int lists = 0;
    for (const test::GeneratedCases &g : test::generatedCaseLists()) {
        // The triples are checked in full on every fourth list, which is enough to reach
        // each archive; the singles and pairs on all of them.
        const bool triples = lists++ % 4 == 0;
        for (CaseFilter filter : {CaseFilter::Uncovered, CaseFilter::All}) {
            SCOPED_TRACE(g.name + " filter " + std::to_string(static_cast<int>(filter)));
            const DrawTable &t = *g.table;
            // The scope ends at the first case's draw, or at kNoDrawLimit when the list has no
            // cases. CaseWindows and the plain count read the same scope, so both see the same
            // window draws.
            const WindowScope scope{filter, g.cases.empty() ? kNoDrawLimit : g.cases.cases.front().draw};
            const CaseWindows windows(t, g.cases, g.wheels, scope);
            // The tables are indexed by number 0..90: a pair at a*91+b and a triple at
            // (a*91+b)*91+c. For example, the pair (17, 30) sits at 17*91+30 = 1577. The triple
            // table stays empty on lists that skip triples.
            std::vector<int> single(91, 0), pair(91 * 91, 0), triple(triples ? 91 * 91 * 91 : 0, 0);
            long long total = 0;
            for (const CaseRecord &c : g.cases.cases) {
                if (!test::chosenCase(c, filter))
                    continue;
                // Windows are walked per chosen case. A draw that falls in two windows is visited
                // twice, so it adds its counts twice.
                const auto [first, last] = test::windowDraws(t, c, scope.lastDraw);
                for (int x = first; x <= last; ++x)
                    for (int w = 0; w < kWheelCount; ++w) {
                        if (!g.wheels[static_cast<std::size_t>(w)])
                            continue;
                        // v holds the wheel's different nonzero numbers in the order drawn. A
                        // number repeated on the wheel counts once, and zeros are skipped.
                        std::vector<int> v;
                        for (int n : t.wheel(x, w))
                            if (n != 0 && std::find(v.begin(), v.end(), n) == v.end())
                                v.push_back(n);
                        for (int a : v) {
                            ++single[static_cast<std::size_t>(a)];
                            ++total;
                            // Pairs and triples are ordered: (a,b) and (b,a) both count. A wheel
                            // of five different numbers adds 5 singles, 20 pairs and 60 triples.
                            for (int b : v) {
                                if (b == a)
                                    continue;
                                ++pair[static_cast<std::size_t>(a * 91 + b)];
                                if (triples)
                                    for (int c3 : v)
                                        if (c3 != a && c3 != b)
                                            ++triple[static_cast<std::size_t>((a * 91 + b) * 91 + c3)];
                            }
                        }
                    }
            }
            const CoOccurrenceCounts singles(FormationScore::Single, t, windows);
            const CoOccurrenceCounts pairs(FormationScore::Pair, t, windows);
            EXPECT_EQ(singles.kind(), FormationScore::Single);
            // The singles are all zero exactly when no number was met in any window.
            EXPECT_EQ(singles.allZero(), total == 0);
            // The pairs are also all zero when numbers were met but no wheel held two different
            // ones.
            EXPECT_EQ(pairs.allZero(), total == 0 || std::count(pair.begin(), pair.end(), 0) == 91 * 91);
            // Number 0 has no single or pair value (nullopt), yet its entry in the rows must equal
            // the reference's zero.
            for (int a = 0; a <= 90; ++a) {
                ASSERT_EQ(singles.single(a),
                          a >= 1 ? std::optional<int>(single[static_cast<std::size_t>(a)]) : std::nullopt)
                    << a;
                ASSERT_EQ(singles.singleRow()[a], single[static_cast<std::size_t>(a)]) << a;
                for (int b = 0; b <= 90; ++b) {
                    ASSERT_EQ(pairs.pair(a, b), a >= 1 && b >= 1
                                                    ? std::optional<int>(pair[static_cast<std::size_t>(a * 91 + b)])
                                                    : std::nullopt)
                        << a << " " << b;
                    ASSERT_EQ(pairs.pairRow(a)[b], pair[static_cast<std::size_t>(a * 91 + b)]) << a << " " << b;
                }
            }
            if (triples) {
                const CoOccurrenceCounts counts(FormationScore::Triple, t, windows);
                for (int a = 1; a <= 90; ++a)
                    for (int b = 1; b <= 90; ++b) {
                        // tripleRow(a, b) gives 91 counts indexed by the third number, and its
                        // entry 0 must be zero.
                        const std::int32_t *row = counts.tripleRow(a, b);
                        for (int c3 = 0; c3 <= 90; ++c3)
                            ASSERT_EQ(row[c3], c3 == 0 ? 0 : triple[static_cast<std::size_t>((a * 91 + b) * 91 + c3)])
                                << a << " " << b << " " << c3;
                    }
            }
        }
    }
}
