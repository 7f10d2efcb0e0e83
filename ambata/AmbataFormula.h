#pragma once

#include "core/DrawTable.h"

#include <QString>

#include <optional>

namespace qv {

// The operator of an ambata formula, as the formula grid offers it.
enum class FormulaOperator { Plus, Minus, Times };

inline constexpr int kFormulaOffsets = 5;  // E1, E2: 0..4 draws back from the base draw
inline constexpr int kFixedNumbers = 90;   // the fixed number: 0..89

// "+", "-" or "X"; empty for a value outside the three.
QString operatorText(FormulaOperator op);
// The operator of a text as the grid holds it; nothing for any other text.
std::optional<FormulaOperator> parseOperator(const QString &text);

// Two numbers of the detection wheel, each named by its draw offset back from the base
// draw and its position, joined by an operator.
struct AmbataFormula {
    FormulaOperator op = FormulaOperator::Plus;
    int e1 = 0;  // 0..4
    int p1 = 1;  // 1..5
    int e2 = 0;
    int p2 = 2;
    friend bool operator==(const AmbataFormula &, const AmbataFormula &) = default;
};

// The operator applied to two numbers 0..90, reduced to 1..90: N1 + N2, N1 + 90 - N2 or
// N1 x N2; 0 for a value outside the three operators.
int formulaResult(FormulaOperator op, int n1, int n2);

// One evaluation of a formula on a base draw.
struct FormulaEvaluation {
    int n1 = 0;
    int n2 = 0;
    int result = 0;  // "Ris": the operator's result, without the fixed number
    int ambata = 0;  // the result plus the fixed number, reduced to 1..90
    friend bool operator==(const FormulaEvaluation &, const FormulaEvaluation &) = default;
};

// Reads N1 at draw base - E1, position P1 and N2 at base - E2, position P2 of the wheel,
// an offset held to 0..4. A wheel that was not drawn, draw 0 and any draw below it, and a
// wheel or position outside its set read 0.
FormulaEvaluation evaluateFormula(const DrawTable &table, const AmbataFormula &formula, int baseDraw, int wheel,
                                  int fixedNumber);

// The formula over two numbers given directly (the five-draw window's cells). A value
// outside the three operators gives result and ambata 0: no forecast.
FormulaEvaluation evaluateFormula(FormulaOperator op, int n1, int n2, int fixedNumber);

}  // namespace qv
