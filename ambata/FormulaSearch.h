#pragma once

#include "ambata/AmbataFormula.h"
#include "analysis/CaseRecord.h"
#include "analysis/CaseWindows.h"
#include "core/DrawTable.h"
#include "core/Progress.h"

#include <vector>

namespace qv {

inline constexpr int kKeptFormulas = 200;  // rows of the ranked list
// Per operator: fixed number 0..89, P1, P2 1..5, E1, E2 0..4.
inline constexpr int kFormulasPerOperator = kFixedNumbers * 5 * 5 * kFormulaOffsets * kFormulaOffsets;

// A row of the ranked list: "Oper", "E1", "P1", "E2", "P2", "Fix", "Esiti".
struct FormulaRow {
    AmbataFormula formula;
    int fixedNumber = 0;
    int score = 0;  // "Esiti": the cases whose window holds the formula's ambata
    friend bool operator==(const FormulaRow &, const FormulaRow &) = default;
};

// The formula at a place of the search order (outermost first: fixed number 0..89, P1
// 1..5, P2 1..5, E1 0..4, E2 0..4) (held to 0..kFormulasPerOperator - 1), with the
// given operator.
FormulaRow formulaAt(FormulaOperator op, int index);

// The score of every formula of the operator, in search order: for each case, whether
// its play window ("Inizio" .. "Fine") holds the ambata on some play wheel, the formula
// reading the case's own draws on the wheel. Pending cases count on the part of the
// window listed so far. Every case's window is one number set, and a formula's score
// over the 90 fixed numbers is one bit-sliced count, so the 56,250 formulas cost about
// as much as 625 passes over the cases. An operator outside the three scores 0 everywhere.
std::vector<int> scoreFormulas(const DrawTable &table, const CaseList &cases, int wheel, const PlayWheels &playWheels,
                               FormulaOperator op, ProgressSink *progress = nullptr);

// The ranked list after a search of one operator: the best 200 formulas with a score
// above 0, most first. Equal scores keep the rows already kept first, then the search
// order, which is what entering formulas one by one gives when a formula enters only
// by beating the weakest row and the list is kept sorted by a stable sort. kept holds
// the rows of earlier searches ("Aggiunge"), as the list shows them; they are not rescored.
std::vector<FormulaRow> SearchFormulas(const DrawTable &table, const CaseList &cases, int wheel,
                                       const PlayWheels &playWheels, FormulaOperator op,
                                       const std::vector<FormulaRow> &kept = {}, ProgressSink *progress = nullptr);

// The best rows of scores in search order (as scoreFormulas gives them), merged after kept.
// Every score, kept or new, counts cases and is held to 0..kMaxDraws; scores past the
// operator's last formula, or of an operator outside the three, are not read.
std::vector<FormulaRow> keepBestFormulas(FormulaOperator op, const std::vector<int> &scores,
                                         const std::vector<FormulaRow> &kept);

}  // namespace qv
