#include "tests/support/GeneratedArchives.h"

#include "core/Random.h"
#include "tests/support/SpyFixtures.h"

#include <algorithm>

namespace qv::test {

namespace {

std::array<std::uint8_t, kPositions> &cells(std::vector<DrawRecord> &draws, int draw, int wheel)
{
    return draws.at(static_cast<std::size_t>(draw - 1)).numbers.at(static_cast<std::size_t>(wheel));
}

bool holds(const std::array<std::uint8_t, kPositions> &w, int n)
{
    return std::find(w.begin(), w.end(), static_cast<std::uint8_t>(n)) != w.end();
}

}  // namespace

std::vector<DrawRecord> generatedDraws(const ArchiveRecipe &recipe)
{
    Random random(recipe.seed);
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
                do
                    n = random.oneTo(pool);
                while (holds(row, n));
                row[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(n);
            }
            if (random.next() < recipe.ninetyShare)
                row[static_cast<std::size_t>(random.oneTo(kPositions) - 1)] = 90;
        }
    }
    return out;
}

void place(std::vector<DrawRecord> &draws, int draw, int wheel, int position, int n)
{
    auto &w = cells(draws, draw, wheel);
    auto &at = w[static_cast<std::size_t>(position - 1)];
    const auto it = std::find(w.begin(), w.end(), static_cast<std::uint8_t>(n));
    if (it != w.end())
        *it = at;
    at = static_cast<std::uint8_t>(n);
}

void removeEverywhere(std::vector<DrawRecord> &draws, int n)
{
    for (DrawRecord &r : draws)
        for (auto &w : r.numbers)
            for (auto &v : w)
                if (v == n) {
                    int k = 1;
                    while (k == n || holds(w, k))
                        ++k;
                    v = static_cast<std::uint8_t>(k);
                }
}

void notDrawn(std::vector<DrawRecord> &draws, int draw, int wheel)
{
    cells(draws, draw, wheel).fill(0);
}

const std::vector<GeneratedArchive> &referenceArchives()
{
    static const std::vector<GeneratedArchive> archives = [] {
        constexpr int BA = 0, MI = 4, RO = 7, NZ = 10;
        std::vector<GeneratedArchive> out;
        const auto add = [&out](std::string name, std::vector<DrawRecord> draws) {
            DrawTable table(draws);
            out.push_back({std::move(name), std::move(draws), std::move(table)});
        };
        add("random-30", generatedDraws({30, 11, 1, 89, 0.3}));
        add("random-120", generatedDraws({120, 12, 40, 89, 0.15}));
        add("random-400", generatedDraws({400, 13, 150, 89, 0.1}));
        add("narrow-pool", generatedDraws({200, 14, 1, 14, 0.25}));

        std::vector<DrawRecord> edges = generatedDraws({60, 15, 21, 40, 0.0});
        removeEverywhere(edges, 17);
        place(edges, 1, BA, 3, 17);
        place(edges, 1, BA, 1, 90);
        place(edges, 60, BA, 5, 90);
        place(edges, 60, NZ, 2, 90);
        edges[19].numbers[NZ] = {3, 9, 27, 90, 81};
        notDrawn(edges, 25, MI);
        for (int d : {30, 34, 37, 38, 48})
            place(edges, d, RO, 1 + d % kPositions, 90);
        add("edges", std::move(edges));

        add("no-ninety", generatedDraws({40, 16, 1, 89, 0.0}));
        std::vector<DrawRecord> one = generatedDraws({1, 17, 1, 89, 0.0});
        place(one, 1, BA, 2, 90);
        place(one, 1, NZ, 5, 90);
        add("one-draw", std::move(one));
        return out;
    }();
    return archives;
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
