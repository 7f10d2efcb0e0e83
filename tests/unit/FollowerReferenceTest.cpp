// The followers' computations against plain readings: which numbers followed which cases
// in the Colpi draws after them, the pair counts, the ranking of the uncovered cases and
// the coverage labels after a verification.
#include "analysis/ForecastVerification.h"
#include "precursors/FollowerForecasts.h"
#include "precursors/FollowerMap.h"
#include "tests/support/CoverageReference.h"
#include "tests/support/GeneratedCases.h"
#include "tests/support/PrecursorReference.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace qv;

// For each generated list and a Colpi of 1, 5 and 20, rebuilds the followed sets by scanning every
// position of every played wheel in draws d+1 to d+colpi after each case draw d.
TEST(FollowerReference, MapAndPairsOverTheDrawsAfterEachCase)
{
    for (const test::GeneratedCases &g : test::generatedCaseLists())
        for (int colpi : {1, 5, 20}) {
            SCOPED_TRACE(g.name + " colpi " + std::to_string(colpi));
            const DrawTable &t = *g.table;
            const FollowerMap map(t, g.cases, colpi, g.wheelBits);
            ASSERT_EQ(map.caseCount(), g.cases.size());
            std::vector<std::array<bool, 91>> followed(g.cases.cases.size());
            for (std::size_t c = 0; c < followed.size(); ++c) {
                followed[c].fill(false);
                const int d = g.cases.cases[c].draw;
                for (int x = d + 1; x <= d + colpi; ++x)
                    for (int w = 0; w < kWheelCount; ++w)
                        for (int p = 1; p <= kPositions; ++p)
                            if (g.wheelBits >> w & 1U)
                                followed[c][static_cast<std::size_t>(t.number(x, w, p))] = true;
                // Slot 0 is forced off, so a 0 read from the table never counts as a followed
                // number.
                followed[c][0] = false;
            }
            // n runs over 0 and 91 too: outside 1..90, followed must read false and cases must be
            // empty.
            for (int n = 0; n <= 91; ++n) {
                int cases = 0;
                for (std::size_t c = 0; c < followed.size(); ++c) {
                    const bool f = n >= 1 && n <= 90 && followed[c][static_cast<std::size_t>(n)];
                    ASSERT_EQ(map.followed(n, static_cast<int>(c)), f) << n << " case " << c;
                    cases += f;
                }
                ASSERT_EQ(map.cases(n), n >= 1 && n <= 90 ? std::optional<int>(cases) : std::nullopt) << n;
            }
            // Case indexes just outside 0 to caseCount-1 read false rather than failing.
            EXPECT_FALSE(map.followed(1, -1));
            EXPECT_FALSE(map.followed(1, map.caseCount()));
            const std::vector<FollowerPairCount> pairs = countFollowerPairs(map);
            ASSERT_EQ(pairs, test::followerPairsByScanning(t, g.cases, colpi, g.wheelBits));
            // casesEither is sampled only on pairs whose first number is a multiple of 11.
            for (const FollowerPairCount &p : pairs)
                if (p.first % 11 == 0) {
                    ASSERT_EQ(map.casesEither(p.first, p.second), p.cases);
                }
        }
}

// Random is seeded, so the marks drawn below repeat from run to run.
TEST(FollowerReference, RankingVerificationAndCoverage)
{
    Random random(121);
    for (const test::GeneratedCases &g : test::generatedCaseLists()) {
        SCOPED_TRACE(g.name);
        const DrawTable &t = *g.table;
        CaseList cases = g.cases;
        // "Pr" as the adds leave it: ids, empty, or texts whose leading digits read 0.
        const QString marks[] = {QString(),
                                 QStringLiteral("3"),
                                 QStringLiteral("0"),
                                 QStringLiteral("12"),
                                 QStringLiteral(" 4"),
                                 QStringLiteral("x5"),
                                 QStringLiteral("007")};
        for (CaseRecord &c : cases.cases)
            c.coveredBy = marks[static_cast<std::size_t>(random.oneTo(7) - 1)];
        // This is the plain reading of Pr: trim, take the leading digits, and call the case
        // covered when they make more than 0. So " 4" gives 4 and "007" gives 7, while "x5", "0"
        // and empty give 0.
        const auto covered = [](const CaseRecord &c) {
            const QString text = c.coveredBy.trimmed();
            int v = 0;
            for (QChar ch : text) {
                if (!ch.isDigit())
                    break;
                v = v * 10 + ch.digitValue();
            }
            return v > 0;
        };
        for (const CaseRecord &c : cases.cases)
            ASSERT_EQ(followerCaseCovered(c), covered(c)) << c.coveredBy.toStdString();

        std::vector<FollowerRankRow> want;
        // For each number, its count is the uncovered cases whose window shows it on a play wheel.
        // These are found by a reference coverage of that case alone, with the one-number set and
        // sorte 1.
        for (int n = 1; n <= 90; ++n) {
            NumberMask set;
            set.set(n);
            int cc = 0;
            for (const CaseRecord &c : cases.cases) {
                if (covered(c))
                    continue;
                CaseList one;
                one.cases.push_back(c);
                cc += test::referenceCoverage(t, one, g.wheels, {CaseFilter::All, kNoDrawLimit}, set, 1).counts.covered;
            }
            want.push_back({cc, n});
        }
        // A stable sort by descending count keeps ties in ascending number order. So the whole
        // vector must match RankFollowers, ties included.
        std::stable_sort(want.begin(), want.end(),
                         [](const FollowerRankRow &a, const FollowerRankRow &b) { return a.cases > b.cases; });
        ASSERT_EQ(RankFollowers(t, cases, g.wheelBits), want);

        // With the flag set, the given end is used; without it, the end is the archive's draw
        // count.
        const int searchEnd = followerSearchEnd(true, t.drawCount() - 3, t);
        ASSERT_EQ(searchEnd, t.drawCount() - 3);
        ASSERT_EQ(followerSearchEnd(false, 5, t), t.drawCount());
        ForecastList forecasts = test::randomForecasts(random, 4);
        const CaseList before = cases;
        CaseList verified = cases;
        ForecastList verifiedForecasts = forecasts;
        // The general verification with the follower policy runs on copies. This lets its hit
        // fields be compared with VerifyFollowerForecasts run on the originals.
        VerifyForecasts(verified, verifiedForecasts, t, followerVerifyPolicy(searchEnd, g.wheelBits));
        const std::optional<FollowerCoverage> coverage =
            VerifyFollowerForecasts(cases, forecasts, t, searchEnd, g.wheelBits);
        ASSERT_EQ(coverage.has_value(), !cases.empty());
        if (!coverage)
            continue;
        int byPr = 0;
        for (int i = 0; i < cases.size(); ++i) {
            const CaseRecord &c = cases.cases[static_cast<std::size_t>(i)];
            const CaseRecord &v = verified.cases[static_cast<std::size_t>(i)];
            ASSERT_EQ(c.hitDraw, v.hitDraw);
            ASSERT_EQ(c.hitNumbers, v.hitNumbers);
            ASSERT_EQ(c.coveredBy, before.cases[static_cast<std::size_t>(i)].coveredBy) << "the adds' marks stay";
            byPr += covered(c);
        }
        EXPECT_EQ(coverage->covered, byPr);
        // Uncovered is counted against the cases requested, not the cases listed, so a short list
        // still shows the missing ones as uncovered.
        EXPECT_EQ(coverage->uncovered, cases.requestedCases - byPr);
        EXPECT_EQ(coverage->allCovered, byPr == cases.requestedCases);

        // Every case asked for named in "Pr": "Coperti" turns green.
        for (CaseRecord &c : cases.cases)
            c.coveredBy = QStringLiteral("1");
        // requestedCases equals the list size here, so allCovered can hold.
        cases.requestedCases = cases.size();
        const std::optional<FollowerCoverage> all =
            VerifyFollowerForecasts(cases, forecasts, t, searchEnd, g.wheelBits);
        EXPECT_EQ(all->covered, cases.size());
        EXPECT_EQ(all->uncovered, 0);
        EXPECT_TRUE(all->allCovered);
    }
}
