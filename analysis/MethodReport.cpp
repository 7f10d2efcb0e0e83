/*
 * Turns the spy window's settings, as a MethodReport holds them, and a forecast list into the
 * plain text of a method description. methodSettingsLines builds the settings block, and
 * CopyMethodDescription adds a heading, a rule of equals signs and one line per forecast, then
 * ends every line with a newline.
 */
#include "analysis/MethodReport.h"

#include "core/Tables.h"

namespace qv {

QString referenceCaption(const DrawTable &table, int draw)
{
    return QString::number(draw) + QStringLiteral(" del ") + table.date(draw);
}

QStringList methodSettingsLines(const MethodReport &r)
{
    QStringList lines;
    lines << QStringLiteral("Estrazione di riferimento: ") + r.referenceCaption << QString();
    lines << QStringLiteral("Numero casistiche: ") + r.casesText << QString();
    lines << QStringLiteral("Ruota rilevazione: ") + r.wheelText << QString();
    lines << QStringLiteral("Colpi di gioco: ") + r.colpiText << QString();

    QString positions = QStringLiteral("Posizioni: ");
    // Bit p stands for position p, so bit 0 is never read: positions = 0b100110 gives "Posizioni:
    // 1 2 5".
    for (int p = 1; p <= kPositions; ++p)
        if ((r.positions >> p) & 1U)
            positions += QLatin1Char(' ') + QString::number(p);
    lines << positions << QString();

    QString wheels = QStringLiteral("Ruote gioco: ");
    // Bit w stands for wheel index w, which starts at 0, unlike the positions.
    for (int w = 0; w < kWheelCount; ++w)
        if ((r.playWheels >> w) & 1U)
            wheels += QLatin1Char(' ') + wheelAbbrev(w);
    lines << wheels << QString();
    return lines;
}

QString CopyMethodDescription(const MethodReport &r, const ForecastList &forecasts)
{
    QStringList lines = methodSettingsLines(r);
    lines << QStringLiteral("Numeri da giocare:") << QString(38, QLatin1Char('='));
    for (const Forecast &f : forecasts.items()) {
        QString line = QStringLiteral("Sorte: ") + f.sorteText() + QStringLiteral(" : ");
        // Zeros are skipped and each number is padded to two digits, so the numbers 12, 0, 7 read
        // " 12 07" after the sorte.
        for (int n : f.numbers)
            if (n != 0)
                line += QLatin1Char(' ') + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        lines << line;
    }

    QString text;
    for (const QString &line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

}  // namespace qv
