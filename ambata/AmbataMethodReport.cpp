/*
 * Builds the ambata method's clipboard text by appending the formula's labelled fields to the
 * settings lines shared with the other reports.
 */
#include "ambata/AmbataMethodReport.h"

namespace qv {

QString describeAmbataMethod(const MethodReport &settings, const AmbataFormulaTexts &f)
{
    QStringList lines = methodSettingsLines(settings);
    // A heading underlined by 38 equals signs, then an empty line; each later field line is also
    // followed by an empty line.
    lines << QStringLiteral("Formula:") << QString(38, QLatin1Char('=')) << QString();
    lines << QStringLiteral("1° Estrazione: ") + f.e1 + QStringLiteral("    1° Estratto: ") + f.p1 << QString();
    lines << QStringLiteral("Operatore: ") + f.op << QString();
    lines << QStringLiteral("2° Estrazione: ") + f.e2 + QStringLiteral("     2° Estratto: ") + f.p2 << QString();
    lines << QStringLiteral("Fisso: ") + f.fixed;
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

}  // namespace qv
