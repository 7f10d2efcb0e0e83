#pragma once

#include "analysis/ForecastVerification.h"
#include "analysis/Outcomes.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

namespace qv {

// How a window shows its forecast list: the spy window's full area, or the workbench's
// plain list with its own headers, active colour and clearing button.
struct ForecastAreaLook {
    QStringList headers;           // the four columns before the numbers
    QColor activeColor;            // the "N°" cell of an active forecast
    QColor coveredBack;            // back colour of the third column; invalid: plain
    QColor eventsBack;             // back colour of the fourth column; invalid: plain
    bool summaries = true;         // "FgEsiti" and "Fg10" beside the list
    bool reportButton = true;      // "Command30"
    bool activateAllLabel = true;  // "Lbl_ET"
    bool clearButton = false;      // "Command28"
    bool title = true;             // "ELENCO DELLE PREVISIONI"
    bool flood = true;             // the "Coperti" bar
    QString verifyTip;             // "Cmd_VerificaPrevisioni"
    bool printDialog = false;      // "Command6" asks for the printer first
    bool printLandscape = false;   // else the printer's own orientation
    bool sorteTyped = false;       // the Sorte cell also takes typed digits

    static ForecastAreaLook spy();
    static ForecastAreaLook workbench();
};

class ColorLabel;
class FlexGrid;
class ForecastList;

// The spy window's forecast area "ELENCO DELLE PREVISIONI": the forecast grid "Fg_ZZ"
// with its buttons, the outcome summary "FgEsiti" and the hit table "Fg10". It draws
// what the forecast list and the last verification hold and reports the user's
// commands; the window changes the list and verifies.
class ForecastArea : public QWidget {
    Q_OBJECT
public:
    explicit ForecastArea(QWidget *parent, const ForecastAreaLook &look = ForecastAreaLook::spy());

    // The load: the grids' fixed texts and the Sorte column's drop-down list.
    void load();

    void drawForecasts(const ForecastList &forecasts);
    void drawOutcomes(const OutcomeTable &table);
    // Empty hit table cells for an empty table.
    void drawHitTable(const HitTable &table);
    void clearHitTable();

    // The forecast row of the current cell (0-based), -1 when it is the header or none.
    int currentForecast() const;

signals:
    void removeRequested();                 // Cmd_Rimuove
    void verifyRequested();                 // Cmd_VerificaPrevisioni
    void reportRequested();                 // Command30
    void activateAllRequested();            // Lbl_ET
    void clearRequested();                  // Command28
    void toggleRequested(int forecast);     // a click on "N°"
    void highlightRequested(int forecast);  // a click on another cell of a forecast row
    void sorteEdited(int forecast, int sorte);

private:
    ForecastAreaLook m_look;
    FlexGrid *m_forecasts = nullptr;      // Fg_ZZ
    FlexGrid *m_outcomes = nullptr;       // FgEsiti
    FlexGrid *m_hits = nullptr;           // Fg10
    ColorLabel *m_activateAll = nullptr;  // Lbl_ET
};

}  // namespace qv
