#pragma once

#include "core/DrawTable.h"
#include "analysis/OccurrenceIndex.h"
#include "analysis/SelectionBits.h"

#include <array>
#include <optional>
#include <vector>

namespace qv {

// What "RICAVA PRESENZE" reads: the range first..last, the wheels studied and the
// positions at which the 90 counts.
struct PresenceSettings {
    int first = 1;
    int last = 0;
    unsigned wheels = 1;
    unsigned positions = kAllPositionBits;
    bool everyDraw = false;  // list the draws without an occurrence too
};

// One listed draw, newest first.
struct PresenceRow {
    int draw = 0;
    unsigned wheels = 0;    // studied wheels holding the 90 at an enabled position
    int progr = 0;          // running number of the draws with an occurrence (1 = newest); 0 for others
    int gap = kNeverDrawn;  // one wheel: draws back to the previous occurrence, kNeverDrawn when none
    bool hasOccurrence() const { return wheels != 0; }
};

// The figures of one wheel over the range.
struct WheelPresenceStats {
    int presences = 0;
    int currentDelay = kNeverDrawn;  // the delay at last; kNeverDrawn without an occurrence
    double spacing = -1;             // (last - first) / presences; -1 without presence
};

struct PresenceListing {
    std::vector<PresenceRow> rows;
    int total = 0;  // occurrences summed over the studied wheels
    std::array<WheelPresenceStats, kWheelCount> stats{};
    // By wheel and number 0..90: the numbers drawn on the wheel with its 90 (the 90 under 90).
    std::array<std::array<int, 91>, kWheelCount> companions{};
    int largestGap = 0;  // one wheel: the largest gap, 0 without one
};

// The occurrences of the 90 on a set of wheels over a range, their figures and their
// companions. A wheel not drawn never holds the 90.
PresenceListing listPresences(const DrawTable &table, const OccurrenceIndex &index, const PresenceSettings &s);

// One wheel: the occurrence draws with their gaps. The gap of an occurrence is its draw
// minus the previous occurrence's (1 for consecutive draws); the oldest one in the range
// measures to the occurrence before the range, and has none when the archive holds none.
PresenceListing ListWheelPresences(const DrawTable &table, const OccurrenceIndex &index, int first, int last, int wheel,
                                   unsigned positions);

// The colour classes of a gap: below 15, 15..21, 22..40, above 40.
enum class GapClass { Short, Medium, Long, VeryLong };
GapClass gapClassOf(int gap);
// The bar of a gap as a share of the largest gap in percent; 0 when the largest is 0.
double gapBarPercent(int gap, int largestGap);

// What "ELABORA" reads: the precursor wheel, its used positions and the Colpi.
struct PrecursorSettings {
    int wheel = 0;
    unsigned positions = kAllPositionBits;
    int colpi = 4;
};

// An occurrence draw and how many times its precursor draws count (once per wheel
// holding the 90 in it).
struct CountedOccurrence {
    int draw = 0;
    int times = 1;  // the wheels it stands on, held to 0..11 by the counts
};
// The occurrences of a listing on the wheels chosen now.
std::vector<CountedOccurrence> occurrencesOf(const PresenceListing &listing, unsigned wheels);

// By number 0..90: the times it came out on the precursor wheel at a used position in the
// Colpi draws before each occurrence; index 0 counts the empty fields of wheels not drawn.
// A number a wheel holds twice counts once: its second place counts nowhere. Draws outside
// the table are not read.
using PrecursorCounts = std::array<int, 91>;
PrecursorCounts CountWheelPrecursors(const DrawTable &table, const std::vector<CountedOccurrence> &occurrences,
                                     const PrecursorSettings &s);

// "Situazione attuale": the last Colpi draws of the range on the precursor wheel (0 where a
// position is not used), the numbers they mark in the counts and the mean count over
// their five cells each, truncated; no mean without a draw. An unused position or an empty
// field adds the count of index 0; the second place of a number held twice adds nothing.
struct SituationRow {
    int draw = 0;
    std::array<int, kPositions> numbers{};
};
struct CurrentSituation {
    std::vector<SituationRow> rows;
    std::optional<int> mean;
    NumberMask marked;
    bool emptyMarked = false;  // some cell was empty
};
CurrentSituation currentSituationOf(const DrawTable &table, const PrecursorCounts &counts, int last,
                                    const PrecursorSettings &s);

// For every wheel the draws from last to the next 90 at any position, 1 for the draw
// right after it; 0 when none came out up to lastDrawIndex.
std::array<int, kWheelCount> drawsToNextNinety(const OccurrenceIndex &index, int last, int lastDrawIndex);

}  // namespace qv
