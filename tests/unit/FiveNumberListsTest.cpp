#include "analysis/FiveNumberLists.h"
#include "core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

using namespace qv;

namespace {

// Five different numbers from 1..pool, ascending.
std::vector<int> randomFive(Random &random, int pool)
{
    std::set<int> s;
    while (s.size() < 5)
        s.insert(random.oneTo(pool));
    return {s.begin(), s.end()};
}

}  // namespace

// Sets kept by their three smallest numbers: asking for some numbers visits, under each
// triple of them, the sets of that triple in the order they were added, and says which
// lie within the numbers; a visit that answers false leaves that triple's list.
TEST(FiveNumberLists, VisitsTheSetsOfEveryTripleOfTheNumbers)
{
    Random random(41);
    std::vector<std::vector<int>> sets;
    FiveNumberLists lists;
    for (std::uint32_t v = 0; v < 3000; ++v) {
        // Narrow pools make many sets share a triple and lie within a query.
        std::vector<int> five = randomFive(random, v % 3 == 0 ? 12 : v % 3 == 1 ? 30 : 90);
        if (v % 2 == 0) {
            std::uint8_t bytes[5];
            for (int i = 0; i < 5; ++i)
                bytes[i] = static_cast<std::uint8_t>(five[static_cast<std::size_t>(i)]);
            lists.addAscending(bytes, v);
        } else {
            NumberMask m;
            for (int n : five)
                m.set(n);
            lists.add(m, v);
        }
        sets.push_back(five);
    }
    // What is no set of five is kept nowhere.
    NumberMask four;
    for (int n : {1, 2, 3, 4})
        four.set(n);
    lists.add(four, 99999);
    const std::uint8_t none[5] = {0, 0, 0, 0, 0};
    lists.addAscending(none, 99998);
    lists.finish();

    for (int q = 0; q < 300; ++q) {
        std::set<int> numbers;
        const int size = 3 + q % 12;
        while (static_cast<int>(numbers.size()) < size)
            numbers.insert(random.oneTo(q % 2 ? 14 : 90));
        const std::vector<int> query(numbers.begin(), numbers.end());
        SCOPED_TRACE(q);

        // Every set whose three smallest numbers are among the query's, in order of addition
        // within its triple.
        std::map<std::vector<int>, std::vector<std::uint32_t>> want;
        for (std::uint32_t v = 0; v < sets.size(); ++v) {
            const std::vector<int> &s = sets[v];
            if (numbers.count(s[0]) && numbers.count(s[1]) && numbers.count(s[2]))
                want[{s[0], s[1], s[2]}].push_back(v);
        }
        std::map<std::vector<int>, std::vector<std::uint32_t>> got;
        std::vector<std::uint32_t> order;
        lists.visit(query, [&](std::uint32_t v, bool within) {
            EXPECT_LT(v, sets.size());
            const std::vector<int> &s = sets[v];
            EXPECT_EQ(within, std::all_of(s.begin(), s.end(), [&](int n) { return numbers.count(n) > 0; }));
            got[{s[0], s[1], s[2]}].push_back(v);
            order.push_back(v);
            return true;
        });
        ASSERT_EQ(got, want);
        // A triple's sets come one after the other.
        for (std::size_t i = 1; i < order.size(); ++i) {
            const auto &a = sets[order[i - 1]], &b = sets[order[i]];
            const bool sameTriple = a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
            if (sameTriple) {
                EXPECT_LT(order[i - 1], order[i]);
            }
        }

        // Leaving each list at its first set not within the numbers.
        std::map<std::vector<int>, std::vector<std::uint32_t>> cut;
        for (const auto &[triple, values] : want)
            for (std::uint32_t v : values) {
                cut[triple].push_back(v);
                const std::vector<int> &s = sets[v];
                if (!numbers.count(s[3]) || !numbers.count(s[4]))
                    break;
            }
        std::map<std::vector<int>, std::vector<std::uint32_t>> left;
        lists.visit(query, [&](std::uint32_t v, bool within) {
            const std::vector<int> &s = sets[v];
            left[{s[0], s[1], s[2]}].push_back(v);
            return within;
        });
        ASSERT_EQ(left, cut);
    }

    FiveNumberLists empty;
    empty.finish();
    int visits = 0;
    const std::vector<int> all{1, 2, 3, 4, 5, 6};
    empty.visit(all, [&](std::uint32_t, bool) { return ++visits > 0; });
    EXPECT_EQ(visits, 0);
}
