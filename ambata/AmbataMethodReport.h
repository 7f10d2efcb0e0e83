#pragma once

#include "analysis/MethodReport.h"

#include <QString>

namespace qv {

// The formula as its grid row and the fixed-number list show it.
struct AmbataFormulaTexts {
    QString e1;
    QString p1;
    QString op;
    QString e2;
    QString p2;
    QString fixed;
};

// The ambata method's description for the clipboard: the settings lines shared with the
// other method reports, then the formula; every line ended by "\n".
QString describeAmbataMethod(const MethodReport &settings, const AmbataFormulaTexts &formula);

}  // namespace qv
