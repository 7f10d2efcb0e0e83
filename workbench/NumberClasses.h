#pragma once

#include "core/DrawTable.h"
#include "analysis/CaseRecord.h"

#include <array>
#include <vector>

namespace qv {

// The classic classes of the numbers 1..90: decades 0..8 (90 in decade 0), cadences
// 0..9 and figures 1..9. A family outside these has no class: no number belongs to one,
// its range of classes is empty, its expected count 0 and its counts no row.
enum class NumberClass { Decade, Cadence, Figure };

inline constexpr int kClassSlots = 10;  // class indices 0..9

// The class of n (1..90) in the family; -1 for 0, which belongs to no class.
int classOf(NumberClass family, int n);
// The first and last class of the family (figures start at 1).
int firstClass(NumberClass family);
int lastClass(NumberClass family);
// The numbers of one class: what a class marks on the number board.
NumberMask classMembers(NumberClass family, int cls);

// The count a class is expected to reach over Colpi draws of five numbers: Colpi x 5 x
// the numbers of the class / 90 (ten for a decade or a figure, nine for a cadence).
double expectedClassCount(NumberClass family, int playCount);

// Where a count lies against the band of 15 per cent around the expected count.
enum class ClassBand { Below, Inside, Above };
ClassBand bandOf(int count, double expected);

// The class counts of one window on the wheel: one row per case, or the current window.
struct ClassCountRow {
    int caseNumber = 0;  // the case's rank; 0 for the current window
    int draw = 0;        // the case draw, or the reference draw
    bool positive = false;
    std::array<int, kClassSlots> counts{};  // by class index
};

// For every case the numbers drawn on the wheel in its window ("Inizio".."End"), by
// class. A wheel not drawn and a draw outside the archive add nothing. A list of cases
// refused by CaseWindows gives no row and its reason in *refusal.
std::vector<ClassCountRow> CountClassesPerCase(const DrawTable &table, const CaseList &cases, int wheel,
                                               NumberClass family, QString *refusal = nullptr);
// The same over the current window: the playCount draws that end at the reference draw.
ClassCountRow CountClassesNow(const DrawTable &table, int wheel, int referenceDraw, int playCount, NumberClass family);

}  // namespace qv
