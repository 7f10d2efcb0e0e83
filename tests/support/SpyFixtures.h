#pragma once

#include "core/DrawTable.h"
#include "core/Random.h"

#include <QString>

#include <array>
#include <vector>

namespace qv::test {

// Numbers every wheel of a fixture holds unless a test sets it: tests keep their own
// numbers out of 81..85.
inline constexpr std::array<int, kPositions> kFillerNumbers{81, 82, 83, 84, 85};

// The date a fixture gives draw d (1-based): a draw every three days from 04/01/2000.
QString FixtureDate(int draw);

// A small archive built by hand: every wheel of every draw holds the filler numbers
// until a test writes it.
class SpyArchiveBuilder {
public:
    explicit SpyArchiveBuilder(int drawCount);

    // The five numbers of a wheel in a draw (0 for an empty field).
    SpyArchiveBuilder &wheel(int draw, int wheel, std::array<int, kPositions> numbers);
    // The 90 at a position of a wheel, the other positions keeping their numbers.
    SpyArchiveBuilder &ninety(int draw, int wheel, int position = 1);
    // A wheel that was not drawn: all five fields 0.
    SpyArchiveBuilder &notDrawn(int draw, int wheel);

    DrawTable build() const { return DrawTable(m_draws); }

private:
    std::vector<DrawRecord> m_draws;
};

// A synthetic archive of random draws (five distinct numbers per wheel) made with the
// program's generator, for benchmarks on a full archive.
DrawTable RandomSpyArchive(int drawCount, Random &random);

}  // namespace qv::test
