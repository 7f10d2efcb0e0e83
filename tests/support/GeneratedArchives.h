#pragma once

#include "core/DrawTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Archives for comparing a computation with a plain reading of what it computes: small
// seeded random archives in which the 90 comes out often, so that cases crowd, runs of
// consecutive draws, ties and long gaps turn up and windows meet, and archives that hold
// the edges on purpose.
namespace qv::test {

// What a generated archive is made of.
struct ArchiveRecipe {
    int draws = 120;
    std::uint64_t seed = 1;
    int nationalFirstDraw = 1;  // the Nazionale (wheel 10) is not drawn before this draw
    int pool = 89;              // the other numbers come from 1..pool (at most 89): a narrow pool makes sets meet
    double ninetyShare = 0.2;   // the chance that a wheel of a draw holds the 90, at a random position
    // The edges every reading must meet (archives of 3 draws or more): the 90 on Bari in
    // draw 1 and on Venezia in the last draw, on the Nazionale in its first and last draws,
    // the 77 only in draw 1 (Cagliari, position 2), Milano not drawn in the middle draw.
    bool edges = false;
};

// The draws of a recipe, dated every three days from 04/01/2000 as fixtureDate() dates
// them: five different numbers on every wheel that was drawn, all zeros on one that was not.
std::vector<DrawRecord> generatedDraws(const ArchiveRecipe &recipe);

// Puts a number at a position of a wheel of a draw (1-based); a copy of it at another
// place of the wheel takes the number it replaces, so the wheel keeps five different
// numbers. A wheel that was not drawn gets numbers of its own around the one put in.
void putNumber(std::vector<DrawRecord> &draws, int draw, int wheel, int position, int number);
// Takes a number out of every wheel of every draw, each time putting in its place the
// lowest number the wheel does not hold, never the 90 nor a number of `avoid`.
void removeNumber(std::vector<DrawRecord> &draws, int number, NumberMask avoid = {});
// A wheel that was not drawn: all five numbers 0.
void clearWheel(std::vector<DrawRecord> &draws, int draw, int wheel);

// An archive by name, for failure messages.
struct GeneratedArchive {
    std::string name;
    std::vector<DrawRecord> draws;  // what the table was built from
    DrawTable table;
    int nationalFirstDraw = 1;  // the first draw whose Nazionale holds numbers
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
//   "one-draw": a single draw with the 90 on Bari and Nazionale;
//   "dense-60", "edged-120", "sparse-400", "edged-200": random archives with the recipe's
//   edges, the 90 on one wheel in 3, 6, 20 and 8, the Nazionale from draw 21, 41, 150 and 1;
//   "bare-30": 30 random draws without them, the 90 on one wheel in 4.
const std::vector<GeneratedArchive> &referenceArchives();
// One of them by name; a name not in the list stops the test run.
const GeneratedArchive &referenceArchive(std::string_view name);

// The settings the tests walk with each archive: every wheel 0..10, and every set of
// positions 1..5 as bits (bit p for position p), from none to all.
std::vector<int> everyWheel();
std::vector<unsigned> everyPositionMask();

}  // namespace qv::test
