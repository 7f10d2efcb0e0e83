#pragma once

#include "analysis/ForecastList.h"

#include <QWidget>

class QPushButton;
class QToolButton;

namespace qv {

class ColorLabel;
class FlexGrid;

// The forecast corner of the followers window: the list "Fg_ZZ" (no command of the
// window fills it), the green "ELABORA" of the ranking, "Visualizza sfaldamenti", the
// row removal and the counts "Coperti" / "Scoperti".
class DopoForecastBox : public QWidget {
    Q_OBJECT
public:
    explicit DopoForecastBox(QWidget *parent);

    // The list's rows: a header and 49 rows at least, the forecasts first.
    void drawForecasts(const ForecastList &forecasts);
    // The counts after a verification; "Coperti" turns green when every case asked for is covered.
    void showCoverage(int covered, int uncovered, bool allCovered);
    // The forecast row of the current cell (0-based), -1 for none.
    int currentForecast() const;

signals:
    void rankRequested();    // Command27
    void verifyRequested();  // Cmd_VerificaPrevisioni
    void removeRequested();  // Cmd_Rimuove

private:
    FlexGrid *m_grid = nullptr;
    ColorLabel *m_covered = nullptr;    // Lbl_T
    ColorLabel *m_uncovered = nullptr;  // Lbl_S
};

}  // namespace qv
