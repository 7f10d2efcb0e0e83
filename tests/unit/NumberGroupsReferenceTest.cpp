// The number groups against the family table, and "ELABORA" against the plain reading of
// its steps on every generated list.
#include "spy/NumberGroups.h"
#include "core/Tables.h"
#include "tests/support/CoverageReference.h"
#include "tests/support/GeneratedCases.h"

#include <gtest/gtest.h>

#include <string>

using namespace qv;

namespace {

// The rows of a family as the family table gives them.
std::vector<NumberGroup> familyTable(GroupFamily family)
{
    std::vector<NumberGroup> rows;
    // Builds one row per label from first to last, holding in ascending order the numbers 1..90
    // that the class function maps to that label.
    const auto byClass = [&](int first, int last, int (*classOf)(int)) {
        for (int label = first; label <= last; ++label) {
            NumberGroup g{label, {}};
            for (int n = 1; n <= 90; ++n)
                if (classOf(n) == label)
                    g.numbers.push_back(n);
            rows.push_back(g);
        }
    };
    // Builds rows 1..count, where row a holds a plus each offset. Triplets with offsets 0, 30 and
    // 60 give row 1 = {1, 31, 61} and row 30 = {30, 60, 90}.
    const auto steps = [&](int count, std::vector<int> offsets) {
        for (int a = 1; a <= count; ++a) {
            NumberGroup g{a, {}};
            for (int o : offsets)
                g.numbers.push_back(a + o);
            rows.push_back(g);
        }
    };
    switch (family) {
    case GroupFamily::Decades:
        byClass(0, 8, [](int n) { return decadeOf(n); });
        break;
    case GroupFamily::Figures:
        byClass(1, 9, [](int n) { return figureOf(n); });
        break;
    case GroupFamily::Cadences:
        byClass(0, 9, [](int n) { return cadenceOf(n); });
        break;
    case GroupFamily::SymmetricTriplets:
        steps(30, {0, 30, 60});
        break;
    case GroupFamily::Radicals:
        // Radical row a is {a, 10a, 11a, 10a + 9}, for example {2, 20, 22, 29} for a = 2.
        for (int a = 1; a <= 8; ++a)
            rows.push_back({a, {a, 10 * a, 11 * a, 10 * a + 9}});
        break;
    case GroupFamily::PentagonalQuintets:
        steps(18, {0, 18, 36, 54, 72});
        break;
    case GroupFamily::HexagonalSextets:
        steps(15, {0, 15, 30, 45, 60, 75});
        break;
    }
    return rows;
}

}  // namespace

TEST(NumberGroupsReference, FamiliesFollowTheirTable)
{
    // names is read at the index of kGroupFamilies, so the two lists must stay in the same order.
    const char *names[] = {
        "Decine", "Figure", "Cadenze", "Terzine simmetriche", "Radicali", "Cinquine pentagonali", "Sestine esagonali"};
    for (std::size_t i = 0; i < kGroupFamilies.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(groupFamilyName(kGroupFamilies[i]), QString::fromUtf8(names[i]));
        // The vectors must match in labels, in numbers and in the order of both.
        EXPECT_EQ(BuildNumberGroups(kGroupFamilies[i]), familyTable(kGroupFamilies[i]));
    }
}

TEST(NumberGroupsReference, ElaboraOnEveryListAndSorte)
{
    for (const test::GeneratedCases &g : test::generatedCaseLists())
        for (GroupFamily family : kGroupFamilies) {
            const std::vector<NumberGroup> groups = BuildNumberGroups(family);
            // Sortes 0 and 6 lie just outside 1..5, so they test the empty answer on both sides.
            for (int sorte = 0; sorte <= 6; ++sorte) {
                SCOPED_TRACE(g.name + " " + groupFamilyName(family).toStdString() + " sorte " + std::to_string(sorte));
                const std::vector<GroupCoverage> got = RankGroupCoverage(groups, *g.table, g.cases, g.wheels, sorte);
                if (sorte < 1 || sorte > 5) {
                    EXPECT_TRUE(got.empty());
                    continue;
                }
                ASSERT_EQ(got.size(), groups.size());
                for (std::size_t r = 0; r < groups.size(); ++r) {
                    // Each group becomes a number mask. The reference is read with the Uncovered
                    // case filter and no draw limit, which is the setting RankGroupCoverage is
                    // held to here. Only the reference's counts are kept.
                    NumberMask set;
                    for (int n : groups[r].numbers)
                        set.set(n);
                    const SetCoverage want = test::referenceCoverage(*g.table, g.cases, g.wheels,
                                                                     {CaseFilter::Uncovered, kNoDrawLimit}, set, sorte)
                                                 .counts;
                    // Each row must carry the sorte asked for, then the reference hits and covered
                    // counts, with rows in the same order as the groups.
                    ASSERT_EQ(got[r], (GroupCoverage{sorte, want.hits, want.covered})) << "row " << r;
                }
            }
        }
}
