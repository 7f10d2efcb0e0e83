#include "analysis/Binomial.h"
#include "analysis/OccurrenceIndexCache.h"
#include "core/AppState.h"
#include "tests/support/GeneratedArchives.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace qv;

// The index follows the table the state holds and the number asked for: the same index
// while neither changes, a new one after a reload, even of a table equal to the old one.
TEST(OccurrenceIndexCache, RebuiltForANewTableOrAnotherNumberOnly)
{
    QTemporaryDir dir;
    AppState state(dir.path());
    const DrawTable &small = test::referenceArchive("random-30").table;
    const DrawTable &large = test::referenceArchive("random-400").table;
    state.setDraws(std::make_shared<DrawTable>(small));
    OccurrenceIndexCache cache(state);

    const OccurrenceIndex *first = &cache.get();
    EXPECT_EQ(first->number(), 90);
    EXPECT_EQ(first->drawCount(), small.drawCount());
    EXPECT_EQ(first->list().draws(), OccurrenceIndex(small).list().draws());
    EXPECT_EQ(&cache.get(90), first) << "asked again, the same index";

    const OccurrenceIndex &seventeen = cache.get(17);
    EXPECT_EQ(seventeen.number(), 17);
    EXPECT_EQ(seventeen.list().draws(), OccurrenceIndex(small, 17).list().draws());
    EXPECT_EQ(cache.get(90).number(), 90);

    state.setDraws(std::make_shared<DrawTable>(large));
    EXPECT_EQ(cache.get().drawCount(), large.drawCount());
    EXPECT_EQ(cache.get().list().draws(), OccurrenceIndex(large).list().draws());

    // A reload of as many draws, with other numbers: the index is the new table's.
    const DrawTable other(test::generatedDraws({large.drawCount(), 99, 1, 89, 0.2}));
    state.setDraws(std::make_shared<DrawTable>(other));
    EXPECT_EQ(cache.get().list().draws(), OccurrenceIndex(other).list().draws());
    EXPECT_NE(cache.get().list().draws(), OccurrenceIndex(large).list().draws());
}

// The number of k-subsets against Pascal's triangle.
TEST(Binomial, EveryCountOfSubsetsOfNinety)
{
    std::vector<std::vector<double>> pascal(91, std::vector<double>(92, 0));
    for (int n = 0; n <= 90; ++n) {
        pascal[static_cast<std::size_t>(n)][0] = 1;
        for (int k = 1; k <= n; ++k)
            pascal[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] =
                pascal[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k - 1)] +
                pascal[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k)];
    }
    for (int n = 0; n <= 90; ++n)
        for (int k = -1; k <= n + 1; ++k) {
            const double want = k < 0 || k > n ? 0 : pascal[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
            ASSERT_NEAR(binomial(n, k), want, want * 1e-12) << n << " " << k;
        }
    EXPECT_EQ(binomial(90, 5), 43949268.0);
}
