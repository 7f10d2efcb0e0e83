// The newest draw in which a set of numbers came out with a sorte on a play wheel, against
// a walk back through the draws: small and large sets, every sorte, sets found in the
// newest draws, far back, and never.
#include "analysis/LastOccurrenceIndex.h"
#include "analysis/SelectionBits.h"
#include "core/Random.h"
#include "tests/support/CoverageReference.h"
#include "tests/support/GeneratedArchives.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace qv;

namespace {

int walkBack(const DrawTable &t, const PlayWheels &wheels, int sorte, int lastDraw, const NumberMask &set)
{
    for (int d = std::min(lastDraw, t.drawCount()); d >= 1; --d)
        for (int w = 0; w < kWheelCount; ++w)
            if (wheels[static_cast<std::size_t>(w)] && test::numbersOnWheel(t, d, w, set) >= sorte)
                return d;
    return 0;
}

}  // namespace

TEST(LastOccurrenceIndexReference, NewestDrawAndDelayOfEverySet)
{
    // A long archive, so that most sets at the higher sortes lie beyond the newest draws.
    std::vector<test::GeneratedArchive> archives;
    archives.push_back({"long", {}, DrawTable(test::generatedDraws({2500, 51, 900, 89, 0.1}))});
    // Old wheels holding one to four numbers that no other wheel holds, as archives written
    // elsewhere can: found only through the table of the numbers drawn together.
    std::vector<DrawRecord> narrow = test::generatedDraws({1500, 52, 1, 20, 0.1});
    narrow[4].numbers[0] = {50, 0, 0, 0, 0};
    narrow[6].numbers[0] = {51, 52, 0, 0, 0};
    narrow[8].numbers[3] = {53, 0, 54, 55, 0};
    narrow[10].numbers[10] = {56, 57, 58, 59, 0};
    archives.push_back({"long-narrow", {}, DrawTable(std::move(narrow))});
    const std::vector<std::vector<int>> partial{{1, 2, 50},      {51, 52},         {3, 51, 52, 53},     {53, 54, 55},
                                                {4, 53, 54, 55}, {56, 57, 58, 59}, {21, 56, 57, 58, 59}};
    for (const test::GeneratedArchive &a : test::referenceArchives())
        archives.push_back({a.name, {}, a.table});
    const unsigned wheelSets[] = {kAllWheelBits, 1U, (1U << 10), (1U << 3) | (1U << 7)};
    Random random(8);
    for (const test::GeneratedArchive &a : archives) {
        const DrawTable &t = a.table;
        for (unsigned wheelBits : wheelSets)
            for (int sorte = 1; sorte <= 5; ++sorte)
                for (int lastDraw : {t.drawCount(), t.drawCount() - 7, t.drawCount() / 2}) {
                    if (lastDraw < 1)
                        continue;
                    const PlayWheels wheels = playWheelsOf(wheelBits);
                    LastOccurrenceIndex index(t, wheels, sorte, lastDraw);
                    const int extra = a.name == "long-narrow" ? static_cast<int>(partial.size()) : 0;
                    for (int q = 0; q < 40 + extra; ++q) {
                        std::set<int> numbers;
                        const int size = std::max(sorte, 1 + q % 12) + (q % 10 == 9 ? 8 : 0);
                        const int pool = q % 3 == 0 ? 20 : 90;
                        if (q >= 40)
                            numbers.insert(partial[static_cast<std::size_t>(q - 40)].begin(),
                                           partial[static_cast<std::size_t>(q - 40)].end());
                        while (q < 40 && static_cast<int>(numbers.size()) < size)
                            numbers.insert(random.oneTo(pool));
                        const std::vector<int> list(numbers.begin(), numbers.end());
                        NumberMask set;
                        for (int n : list)
                            set.set(n);
                        SCOPED_TRACE(a.name + " wheels " + std::to_string(wheelBits) + " sorte " +
                                     std::to_string(sorte) + " last " + std::to_string(lastDraw) + " set of " +
                                     std::to_string(size));
                        const int want = walkBack(t, wheels, sorte, lastDraw, set);
                        ASSERT_EQ(index.newestDraw(list), want);
                        ASSERT_EQ(index.delay(list), want > 0 ? std::optional<int>(lastDraw - want) : std::nullopt);
                    }
                }
    }
}

// Sets that stand together only in draw 1 or only in the last draw of an archive long
// enough that draw 1 lies past the newest draws searched first: draw 1 is then found by
// the table of the numbers drawn together or by the search of the older draws, whichever
// the set's size makes cheaper.
TEST(LastOccurrenceIndexReference, DrawOneAndTheLastDrawOfALongArchive)
{
    constexpr int kLong = 4500;
    // Numbers 1..60 fill every draw; 61..89 stand only where put below.
    std::vector<DrawRecord> draws = test::generatedDraws({kLong, 61, 1, 60, 0.0});
    for (int p = 1; p <= kPositions; ++p) {
        test::putNumber(draws, 1, 4, p, 80 + p);                     // Milano, draw 1: 81..85
        test::putNumber(draws, kLong, 10, p, p == 5 ? 61 : 85 + p);  // Nazionale, last draw: 86..89, 61
    }
    const DrawTable t(std::move(draws));
    std::vector<int> never;  // 62..80 are never drawn
    for (int n = 62; n <= 80; ++n)
        never.push_back(n);
    const auto joined = [](std::vector<int> a, const std::vector<int> &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<int> first{81, 82, 83, 84, 85}, last{86, 87, 88, 89, 61};
    const unsigned wheelSets[] = {kAllWheelBits, 1U << 4, (1U << 4) | (1U << 10), 1U << 10};
    for (unsigned wheelBits : wheelSets)
        for (int lastDraw : {kLong, 4100})
            for (int sorte = 1; sorte <= 5; ++sorte) {
                const PlayWheels wheels = playWheelsOf(wheelBits);
                LastOccurrenceIndex index(t, wheels, sorte, lastDraw);
                const std::vector<int> prefix(first.begin(), first.begin() + sorte);
                const std::vector<int> lastPrefix(last.begin(), last.begin() + sorte);
                const std::vector<std::vector<int>> sets{
                    prefix,     joined(prefix, never),     joined(first, never),
                    lastPrefix, joined(lastPrefix, never), joined(joined(first, last), never),
                    never};
                for (const std::vector<int> &list : sets) {
                    NumberMask set;
                    for (int n : list)
                        set.set(n);
                    SCOPED_TRACE("wheels " + std::to_string(wheelBits) + " last " + std::to_string(lastDraw) +
                                 " sorte " + std::to_string(sorte) + " set of " + std::to_string(list.size()) +
                                 " from " + std::to_string(list.front()));
                    const int want = walkBack(t, wheels, sorte, lastDraw, set);
                    ASSERT_EQ(index.newestDraw(list), want);
                    ASSERT_EQ(index.delay(list), want > 0 ? std::optional<int>(lastDraw - want) : std::nullopt);
                }
            }
}

// A sorte outside 1..5 or no play wheel finds nothing.
TEST(LastOccurrenceIndexReference, NothingToFind)
{
    const DrawTable &t = test::referenceArchive("random-30").table;
    const std::vector<int> numbers{1, 2, 3, 4, 5, 6, 90};
    for (int sorte : {0, 6}) {
        LastOccurrenceIndex index(t, playWheelsOf(kAllWheelBits), sorte, t.drawCount());
        EXPECT_EQ(index.newestDraw(numbers), 0) << sorte;
        EXPECT_EQ(index.delay(numbers), std::nullopt);
    }
    LastOccurrenceIndex none(t, playWheelsOf(0U), 1, t.drawCount());
    EXPECT_EQ(none.newestDraw(numbers), 0);
}
