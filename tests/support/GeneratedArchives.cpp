/*
 * Builds seeded test archives as plain DrawRecord vectors and edits them in place. generatedDraws
 * fills each wheel with distinct random numbers, and putNumber, removeNumber and clearWheel then
 * place or remove single numbers while each drawn wheel keeps five different numbers.
 * referenceArchives makes every archive once, in a fixed order, and pairs it with its DrawTable
 * and first Nazionale draw. The edits change only the vector, so a table must be built after the
 * last edit.
 */
#include "tests/support/GeneratedArchives.h"

#include "core/Random.h"
#include "tests/support/SpyFixtures.h"

#include <algorithm>
#include <stdexcept>

namespace qv::test {

namespace {

std::array<std::uint8_t, kPositions> &cells(std::vector<DrawRecord> &draws, int draw, int wheel)
{
    // Draws are 1-based, and at() checks both indexes, so a draw or wheel outside the archive
    // throws std::out_of_range.
    return draws.at(static_cast<std::size_t>(draw - 1)).numbers.at(static_cast<std::size_t>(wheel));
}

bool holds(const std::array<std::uint8_t, kPositions> &w, int n)
{
    return std::find(w.begin(), w.end(), static_cast<std::uint8_t>(n)) != w.end();
}

void putEdges(std::vector<DrawRecord> &out, int nationalFirstDraw)
{
    constexpr int BA = 0, CA = 1, MI = 4, VE = 9, NZ = 10;
    const int last = static_cast<int>(out.size());
    putNumber(out, 1, BA, 1, 90);
    putNumber(out, last, VE, 3, 90);
    if (nationalFirstDraw <= last) {
        putNumber(out, nationalFirstDraw, NZ, 5, 90);
        putNumber(out, last, NZ, 1, 90);
    }
    // The 77 is first taken out of every draw, so putting it back leaves it in draw 1 alone;
    // removeNumber never puts in a 90, so the 90s placed above stay.
    removeNumber(out, 77);
    putNumber(out, 1, CA, 2, 77);
    clearWheel(out, last / 2, MI);
}

int firstNationalDraw(const std::vector<DrawRecord> &draws)
{
    std::size_t d = 0;
    // An undrawn Nazionale is all zeros, so the number of leading undrawn draws plus one is its
    // first drawn draw; it is drawCount + 1 when the Nazionale is never drawn.
    while (d < draws.size() && draws[d].numbers[kWheelCount - 1] == std::array<std::uint8_t, kPositions>{})
        ++d;
    return static_cast<int>(d) + 1;
}

}  // namespace

std::vector<DrawRecord> generatedDraws(const ArchiveRecipe &recipe)
{
    Random random(recipe.seed);
    // At least five numbers, so a wheel can always be filled without repeats; at most 89, so the
    // 90 enters only through the share step below or through later edits.
    const int pool = std::clamp(recipe.pool, kPositions, 89);
    std::vector<DrawRecord> out(static_cast<std::size_t>(std::max(recipe.draws, 0)));
    for (int d = 1; d <= recipe.draws; ++d) {
        DrawRecord &r = out[static_cast<std::size_t>(d - 1)];
        r.date = fixtureDate(d);
        for (int w = 0; w < kWheelCount; ++w) {
            if (w == kWheelCount - 1 && d < recipe.nationalFirstDraw)
                continue;
            auto &row = r.numbers[static_cast<std::size_t>(w)];
            for (int p = 0; p < kPositions; ++p) {
                int n;
                // A number the wheel already holds is drawn again; the loop ends because the pool
                // has at least five numbers.
                do
                    n = random.oneTo(pool);
                while (holds(row, n));
                row[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(n);
            }
            // The 90 overwrites one position; it cannot repeat a number, since the pool stops at
            // 89.
            if (random.next() < recipe.ninetyShare)
                row[static_cast<std::size_t>(random.oneTo(kPositions) - 1)] = 90;
        }
    }
    if (recipe.edges && recipe.draws >= 3)
        putEdges(out, recipe.nationalFirstDraw);
    return out;
}

void putNumber(std::vector<DrawRecord> &draws, int draw, int wheel, int position, int number)
{
    auto &row = cells(draws, draw, wheel);
    std::uint8_t &target = row.at(static_cast<std::size_t>(position - 1));
    // A copy of the number elsewhere takes the target's old value, so the two swap places: putting
    // 90 at position 1 of {4, 9, 90, 12, 30} gives {90, 9, 4, 12, 30}.
    for (std::uint8_t &n : row)
        if (n == number && &n != &target)
            n = target;
    target = static_cast<std::uint8_t>(number);
    // A wheel that was not drawn gets numbers of its own around the one put in.
    for (int next = 1; std::uint8_t & n : row) {
        if (n != 0)
            continue;
        while (next == number || holds(row, next))
            ++next;
        n = static_cast<std::uint8_t>(next);
    }
}

void removeNumber(std::vector<DrawRecord> &draws, int number, NumberMask avoid)
{
    for (DrawRecord &r : draws)
        for (auto &row : r.numbers)
            for (std::uint8_t &n : row)
                if (n == number) {
                    int other = 1;
                    while (other == number || other == 90 || avoid.has(other) || holds(row, other))
                        ++other;
                    n = static_cast<std::uint8_t>(other);
                }
}

void clearWheel(std::vector<DrawRecord> &draws, int draw, int wheel)
{
    cells(draws, draw, wheel).fill(0);
}

const std::vector<GeneratedArchive> &referenceArchives()
{
    // Built on the first call and kept for the whole run; being const, it never changes, so
    // references and table pointers into it stay valid.
    static const std::vector<GeneratedArchive> archives = [] {
        constexpr int BA = 0, MI = 4, RO = 7, NZ = 10;
        std::vector<GeneratedArchive> out;
        const auto add = [&out](std::string name, std::vector<DrawRecord> draws) {
            // The table and the first Nazionale draw are read from draws before draws is moved
            // into the entry.
            DrawTable table(draws);
            const int national = firstNationalDraw(draws);
            out.push_back({std::move(name), std::move(draws), std::move(table), national});
        };
        add("random-30", generatedDraws({30, 11, 1, 89, 0.3}));
        add("random-120", generatedDraws({120, 12, 40, 89, 0.15}));
        add("random-400", generatedDraws({400, 13, 150, 89, 0.1}));
        add("narrow-pool", generatedDraws({200, 14, 1, 14, 0.25}));

        std::vector<DrawRecord> edges = generatedDraws({60, 15, 21, 40, 0.0});
        removeNumber(edges, 17);
        putNumber(edges, 1, BA, 3, 17);
        putNumber(edges, 1, BA, 1, 90);
        putNumber(edges, 60, BA, 5, 90);
        putNumber(edges, 60, NZ, 2, 90);
        // Index 19 is draw 20; the Nazionale, undrawn before 21 by the recipe, is first drawn
        // here, with the 90 at position 4.
        edges[19].numbers[NZ] = {3, 9, 27, 90, 81};
        clearWheel(edges, 25, MI);
        // The position is 1 + d % 5: 30 gives 1, 34 gives 5, 37 gives 3, and both 38 and 48 give
        // 4.
        for (int d : {30, 34, 37, 38, 48})
            putNumber(edges, d, RO, 1 + d % kPositions, 90);
        add("edges", std::move(edges));

        add("no-ninety", generatedDraws({40, 16, 1, 89, 0.0}));
        std::vector<DrawRecord> one = generatedDraws({1, 17, 1, 89, 0.0});
        putNumber(one, 1, BA, 2, 90);
        putNumber(one, 1, NZ, 5, 90);
        add("one-draw", std::move(one));

        add("dense-60", generatedDraws({60, 101, 21, 89, 1.0 / 3, true}));
        add("edged-120", generatedDraws({120, 102, 41, 89, 1.0 / 6, true}));
        add("sparse-400", generatedDraws({400, 103, 150, 89, 1.0 / 20, true}));
        add("edged-200", generatedDraws({200, 104, 1, 89, 1.0 / 8, true}));
        add("bare-30", generatedDraws({30, 105, 1, 89, 1.0 / 4, false}));
        return out;
    }();
    return archives;
}

const GeneratedArchive &referenceArchive(std::string_view name)
{
    for (const GeneratedArchive &a : referenceArchives())
        if (a.name == name)
            return a;
    throw std::out_of_range("no reference archive named " + std::string(name));
}

std::vector<int> everyWheel()
{
    std::vector<int> out;
    for (int w = 0; w < kWheelCount; ++w)
        out.push_back(w);
    return out;
}

std::vector<unsigned> everyPositionMask()
{
    std::vector<unsigned> out;
    for (unsigned m = 0; m < 32; ++m)
        out.push_back(m << 1);
    return out;
}

}  // namespace qv::test
