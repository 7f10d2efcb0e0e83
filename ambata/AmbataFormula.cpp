#include "ambata/AmbataFormula.h"

#include "core/DrawBounds.h"
#include "core/Tables.h"

#include <algorithm>

namespace qv {

QString operatorText(FormulaOperator op)
{
    switch (op) {
    case FormulaOperator::Plus:
        return QStringLiteral("+");
    case FormulaOperator::Minus:
        return QStringLiteral("-");
    case FormulaOperator::Times:
        return QStringLiteral("X");
    }
    return {};
}

std::optional<FormulaOperator> parseOperator(const QString &text)
{
    const QString t = text.trimmed();
    if (t == u"+")
        return FormulaOperator::Plus;
    if (t == u"-")
        return FormulaOperator::Minus;
    if (t.compare(u"X", Qt::CaseInsensitive) == 0)
        return FormulaOperator::Times;
    return std::nullopt;
}

int formulaResult(FormulaOperator op, int n1, int n2)
{
    switch (op) {
    case FormulaOperator::Plus:
        return ReduceTo90(static_cast<long long>(n1) + n2);
    case FormulaOperator::Minus:
        return ReduceTo90(static_cast<long long>(n1) + 90 - n2);
    case FormulaOperator::Times:
        return ReduceTo90(static_cast<long long>(n1) * n2);
    }
    return 0;
}

FormulaEvaluation evaluateFormula(FormulaOperator op, int n1, int n2, int fixedNumber)
{
    FormulaEvaluation e;
    e.n1 = n1;
    e.n2 = n2;
    // No operator, no result: the ambata stays 0, which no draw holds.
    if (!isKnownKind(op, FormulaOperator::Times))
        return e;
    e.result = formulaResult(op, n1, n2);
    e.ambata = ReduceTo90(static_cast<long long>(e.result) + fixedNumber);
    return e;
}

FormulaEvaluation evaluateFormula(const DrawTable &table, const AmbataFormula &f, int baseDraw, int wheel,
                                  int fixedNumber)
{
    // The table answers 0 below draw 1, so the first draws of the archive read 0 there,
    // and a base draw below 1 reads 0 whatever the offset. An offset is held to 0..4.
    const int base = std::max(baseDraw, 0);
    const auto operand = [&](int e, int p) {
        return table.number(base - std::clamp(e, 0, kFormulaOffsets - 1), wheel, p);
    };
    return evaluateFormula(f.op, operand(f.e1, f.p1), operand(f.e2, f.p2), fixedNumber);
}

}  // namespace qv
