#pragma once

#include "core/DrawTable.h"
#include "tests/support/GeneratedArchives.h"

#include <cstdint>
#include <vector>

namespace qv::test {

// Made-up archives for the tests that set a computation beside a plain reading of what
// it computes: small, with the 90 far more frequent than by chance, so that runs of
// consecutive draws, ties and long gaps all turn up in a few hundred draws.
struct RandomArchiveShape {
    const char *name = "";
    int draws = 100;
    std::uint64_t seed = 1;
    int nationalFirstDraw = 1;  // the Nazionale holds zeros before this draw, as in real archives
    int ninetyOneIn = 8;        // about one wheel in this many holds the 90 in each draw
    // The edges every reading must meet: the 90 on Bari in draw 1 and on Venezia in the
    // last draw, on the Nazionale in its first and last draws, the 77 only in draw 1
    // (Cagliari, position 2), Milano not drawn in the middle draw.
    bool edges = true;
};

// Five different numbers 1..90 on every wheel of draws 1..n, dated as fixtureDate() dates them.
std::vector<DrawRecord> randomDraws(const RandomArchiveShape &shape);
DrawTable randomArchive(const RandomArchiveShape &shape);

// The shapes the reference tests run through.
const std::vector<RandomArchiveShape> &referenceShapes();

// Puts a number at a position of a wheel of a draw; a copy of it at another place of
// the wheel takes the number it replaces, so the wheel keeps five different numbers.
void putNumber(std::vector<DrawRecord> &draws, int draw, int wheel, int position, int number);
// Takes a number out of every wheel of every draw, each time putting in its place the
// lowest number the wheel does not hold, never the 90 nor a number of `avoid`.
void removeNumber(std::vector<DrawRecord> &draws, int number, NumberMask avoid = {});
// A wheel that was not drawn: all five fields 0.
void clearWheel(std::vector<DrawRecord> &draws, int draw, int wheel);

}  // namespace qv::test
