#pragma once

#include "core/DrawTable.h"

#include <cstdint>
#include <string>
#include <vector>

// Archives for comparing a computation with a plain reading of what it computes: small
// seeded random archives in which the 90 comes out often, so that cases crowd and windows
// meet, and hand-made archives that hold the edges on purpose.
namespace qv::test {

// What a generated archive is made of.
struct ArchiveRecipe {
    int draws = 120;
    std::uint64_t seed = 1;
    int nationalFirstDraw = 1;  // the Nazionale (wheel 10) is not drawn before this draw
    int pool = 89;              // the other numbers come from 1..pool (at most 89): a narrow pool makes sets meet
    double ninetyShare = 0.2;   // the chance that a wheel of a draw holds the 90, at a random position
};

// The draws of a recipe, dated every three days from 04/01/2000: five different numbers
// on every wheel that was drawn, all zeros on one that was not.
std::vector<DrawRecord> generatedDraws(const ArchiveRecipe &recipe);

// Puts n at a position of a wheel of a draw (1-based), moving the number it displaces to
// the place n held, so that the wheel keeps five different numbers.
void place(std::vector<DrawRecord> &draws, int draw, int wheel, int position, int n);
// Replaces n wherever it stands by a number of 1..89 that the wheel does not hold.
void removeEverywhere(std::vector<DrawRecord> &draws, int n);
// Empties a wheel of a draw: all five numbers 0.
void notDrawn(std::vector<DrawRecord> &draws, int draw, int wheel);

// An archive by name, for failure messages.
struct GeneratedArchive {
    std::string name;
    std::vector<DrawRecord> draws;  // what the table was built from
    DrawTable table;
};

// The archives the reference tests walk, made once:
//   "random-30" .. "random-400": seeded random archives of 30 to 400 draws, the 90 on
//   about a tenth to a third of the wheels, the Nazionale starting at a later draw in most;
//   "narrow-pool": 200 draws from 14 numbers and the 90, so that pairs, triples and whole
//   wheels repeat;
//   "edges": 60 draws in which 17 comes out only in draw 1 (Bari, position 3), the 90
//   stands in the first and in the last draw (Bari 1 and 5, Nazionale 2 in draw 60), the
//   Nazionale is first drawn in draw 20 with the 90 at position 4, Milano is not drawn in
//   draw 25, and the 90 on Roma at 30, 34, 37, 38 and 48 gives windows that meet at one
//   draw, touch and overlap for Colpi 3 to 10;
//   "no-ninety": 40 draws without the 90;
//   "one-draw": a single draw with the 90 on Bari and Nazionale.
const std::vector<GeneratedArchive> &referenceArchives();

// The settings the tests walk with each archive: every wheel 0..10, and every set of
// positions 1..5 as bits (bit p for position p), from none to all.
std::vector<int> everyWheel();
std::vector<unsigned> everyPositionMask();

}  // namespace qv::test
