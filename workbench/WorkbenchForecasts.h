#pragma once

#include "analysis/CaseRecord.h"
#include "analysis/ForecastList.h"
#include "analysis/ForecastVerification.h"
#include "core/DrawTable.h"

#include <QString>

#include <vector>

namespace qv {

// The counts "Positivi" and "Negativi" beside the workbench's forecast list.
struct CaseTally {
    bool shown = false;  // false: both captions empty
    int positive = 0;    // "Positivi": covered cases, or the sum of "Esiti" after an add
    int requested = 0;   // N, the cases the last "CERCA 90" asked for
    int negative() const { return requested - positive; }
    // "Positivi" turns green when it reaches the cases asked for.
    bool complete() const { return shown && positive == requested; }
    QString positiveText() const { return shown ? QString::number(positive) : QString(); }
    QString negativeText() const { return shown ? QString::number(negative()) : QString(); }
};

// The numbers of a forecast in cell order, without empty cells.
std::vector<int> forecastNumbers(const Forecast &forecast);

// What each command of the list reads from the window when it runs.
struct WorkbenchPlay {
    const DrawTable &table;
    unsigned playWheels = 1;  // bit w: green cell of the play-wheel strip
    int referenceDraw = 0;    // RE: the verification reads no draw after it
};

// The workbench's forecast list on the shared list and verification: at most 9
// forecasts verified on the precursor windows of the listed cases, with the add rules,
// the counts and the "Pr" texts of this window. Holds references to the window's case
// list and forecast list; every command gets the draw table it reads.
class WorkbenchForecasts {
public:
    WorkbenchForecasts(CaseList &cases, ForecastList &forecasts);

    // Double-click on a candidate: refused when both N1 and N2 are 90, when the list is
    // full, when the row holds no number, or when "Positivi" already reaches N. Sorte 1
    // for a candidate of one number, else 2. Then verifies.
    AddRefusal addCandidate(const ForecastCandidate &candidate, const WorkbenchPlay &play);
    // "Aggiunge previsione" of the board: the marked numbers ascending with the sorte of
    // the options; refused only when the list is full or no number is marked. Then verifies.
    AddRefusal addBoard(const std::vector<int> &numbers, int sorte, const WorkbenchPlay &play);
    // Removes a forecast row and renumbers the rest; the counts empty when none is left,
    // else the list is verified again. checksOutdated tells whether the sum of "Esiti"
    // fell below N (the check listing is then rebuilt).
    bool remove(int row, const WorkbenchPlay &play, bool *checksOutdated = nullptr);
    // "Azzera": empties the list and every "Pr", then verifies.
    void clear(const WorkbenchPlay &play);
    // Verifies the active forecasts on every case; false (nothing changed) without cases.
    bool verify(const WorkbenchPlay &play);
    // A configuration load: the rows replace the list, all active, then verified.
    // Returns how many rows could not be taken (no number, a number outside 1..90 or
    // twice, more rows than the list holds).
    int restore(const std::vector<Forecast> &rows, const WorkbenchPlay &play);

    // The Sorte of a row: 0 is no sorte (the forecast is not played).
    bool setSorte(int row, int sorte);

    const CaseTally &tally() const { return m_tally; }

private:
    void afterAdd(const AddResult &result, const WorkbenchPlay &play);
    void countCovered();

    CaseList &m_cases;
    ForecastList &m_forecasts;
    CaseTally m_tally;
};

}  // namespace qv
