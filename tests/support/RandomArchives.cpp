/*
 * Generates seeded random archives and edits draw vectors in place. randomDraws fills each wheel
 * with five distinct numbers 1..89 and adds the 90 at the shape's rate. When edges is set, it
 * plants the boundary cases with putNumber, removeNumber and clearWheel. randomArchive wraps the
 * result in a DrawTable. In all helpers draws and positions are 1-based and wheels 0-based.
 */
#include "tests/support/RandomArchives.h"

#include "core/Random.h"
#include "tests/support/SpyFixtures.h"

#include <algorithm>

namespace qv::test {

namespace {

std::uint8_t &cell(std::vector<DrawRecord> &draws, int draw, int wheel, int position)
{
    return draws[static_cast<std::size_t>(draw - 1)]
        .numbers[static_cast<std::size_t>(wheel)][static_cast<std::size_t>(position - 1)];
}

}  // namespace

std::vector<DrawRecord> randomDraws(const RandomArchiveShape &shape)
{
    Random random(shape.seed);
    std::vector<DrawRecord> out(static_cast<std::size_t>(shape.draws));
    for (int d = 1; d <= shape.draws; ++d) {
        DrawRecord &r = out[static_cast<std::size_t>(d - 1)];
        r.date = fixtureDate(d);
        for (int w = 0; w < kWheelCount; ++w) {
            // The last wheel is skipped before nationalFirstDraw and keeps the values the record
            // was constructed with.
            if (w == kWheelCount - 1 && d < shape.nationalFirstDraw)
                continue;
            NumberMask taken;
            // The 90 only where chosen, so that its frequency is the shape's.
            taken.set(90);
            // Rejection sampling from 1..89 keeps the five numbers distinct; the 90 can never be
            // drawn here because it is marked taken.
            for (int p = 0; p < kPositions; ++p) {
                int n = random.oneTo(89);
                while (taken.has(n))
                    n = random.oneTo(89);
                taken.set(n);
                r.numbers[static_cast<std::size_t>(w)][static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(n);
            }
            // With ninetyOneIn 8, the 90 replaces one random position when oneTo(8) gives 1; all
            // five numbers are below 90, so the wheel stays distinct.
            if (random.oneTo(shape.ninetyOneIn) == 1)
                r.numbers[static_cast<std::size_t>(w)][static_cast<std::size_t>(random.oneTo(kPositions) - 1)] = 90;
        }
    }
    // The order matters: the 90s go in before removeNumber(77), which never substitutes a 90. The
    // 77 is removed everywhere before its single copy goes into draw 1.
    if (shape.edges && shape.draws >= 3) {
        const int last = shape.draws;
        putNumber(out, 1, 0, 1, 90);
        putNumber(out, last, 9, 3, 90);
        if (shape.nationalFirstDraw <= last) {
            putNumber(out, shape.nationalFirstDraw, 10, 5, 90);
            putNumber(out, last, 10, 1, 90);
        }
        removeNumber(out, 77);
        putNumber(out, 1, 1, 2, 77);
        clearWheel(out, last / 2, 4);
    }
    return out;
}

DrawTable randomArchive(const RandomArchiveShape &shape)
{
    return DrawTable(randomDraws(shape));
}

const std::vector<RandomArchiveShape> &referenceShapes()
{
    // The fields in order are name, draws, seed, nationalFirstDraw, ninetyOneIn and edges; the
    // static vector is built once, so the returned reference stays valid.
    static const std::vector<RandomArchiveShape> shapes{
        {"dense, 60 draws, Nazionale from 21", 60, 101, 21, 3, true},
        {"120 draws, Nazionale from 41", 120, 102, 41, 6, true},
        {"400 draws, Nazionale from 150, sparse", 400, 103, 150, 20, true},
        {"200 draws, every wheel from draw 1", 200, 104, 1, 8, true},
        {"30 draws, no edges", 30, 105, 1, 4, false},
    };
    return shapes;
}

void putNumber(std::vector<DrawRecord> &draws, int draw, int wheel, int position, int number)
{
    auto &row = draws[static_cast<std::size_t>(draw - 1)].numbers[static_cast<std::size_t>(wheel)];
    std::uint8_t &target = row[static_cast<std::size_t>(position - 1)];
    // If number already stands elsewhere in the row, that cell takes target's old value: putting
    // 90 at position 1 of {81 90 83 84 85} gives {90 81 83 84 85}.
    for (std::uint8_t &n : row)
        if (n == number && &n != &target)
            n = target;
    target = static_cast<std::uint8_t>(number);
    // A wheel that was not drawn gets numbers of its own around the one put in.
    if (std::count(row.begin(), row.end(), 0) > 0)
        for (int p = 1, next = 1; p <= kPositions; ++p) {
            std::uint8_t &n = cell(draws, draw, wheel, p);
            if (n != 0)
                continue;
            while (next == number || std::find(row.begin(), row.end(), next) != row.end())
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
                    // The substitute is the lowest number the row lacks, skipping number itself,
                    // the 90 and avoid: {77 1 2 81 82} becomes {3 1 2 81 82}.
                    while (other == number || other == 90 || avoid.has(other) ||
                           std::find(row.begin(), row.end(), other) != row.end())
                        ++other;
                    n = static_cast<std::uint8_t>(other);
                }
}

void clearWheel(std::vector<DrawRecord> &draws, int draw, int wheel)
{
    draws[static_cast<std::size_t>(draw - 1)].numbers[static_cast<std::size_t>(wheel)] = {};
}

}  // namespace qv::test
