#pragma once

#include "core/DrawTable.h"
#include "analysis/ForecastList.h"

#include <QString>
#include <QStringList>

namespace qv {

// The spy window's settings as its controls show them when the report is asked for.
struct MethodReport {
    QString referenceCaption;  // the reference-draw label, as referenceCaption() writes it
    QString casesText;         // the cases box ("12")
    QString wheelText;         // the detection-wheel box ("BA")
    QString colpiText;         // the window's Colpi box ("10")
    unsigned positions = 0;    // bit p: position box p ticked
    unsigned playWheels = 0;   // bit w: wheel w green in the play-wheel strip
};

// The reference-draw label: the index, " del " and the date.
QString referenceCaption(const DrawTable &table, int draw);

// The settings lines every method description opens with: reference draw, cases,
// detection wheel, Colpi, positions and play wheels, each followed by an empty line.
QStringList methodSettingsLines(const MethodReport &report);

// The method description for the clipboard: the settings and every forecast, active
// or not, one line each, every line ended by "\n".
QString CopyMethodDescription(const MethodReport &report, const ForecastList &forecasts);

}  // namespace qv
