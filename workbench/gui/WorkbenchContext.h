#pragma once

#include "analysis/CaseRecord.h"
#include "analysis/CaseWindows.h"
#include "analysis/ForecastCandidate.h"
#include "analysis/ForecastList.h"
#include "core/DrawTable.h"

#include <array>

class QComboBox;

namespace qv {

class AppState;
class FlexGrid;
class NumberBoard;
class WindowRegistry;

// Position flags of the workbench, indexed 1..5 (index 0 unused).
using WorkbenchPositions = std::array<bool, kPositions + 1>;

// What the pages of the forecast workbench need of the window around them: the case
// list of the last "CERCA 90", the forecast list and its commands, and the window
// values (detection wheel, reference draw, cases asked for, positions, play wheels).
// The window owns all of it; pages read it and act through it.
class WorkbenchContext {
public:
    virtual ~WorkbenchContext() = default;

    virtual AppState &appState() = 0;
    const DrawTable &draws();

    // The cases as the last "CERCA 90" listed them, newest first; covered flags as the
    // last verification left them.
    virtual CaseList &cases() = 0;
    virtual ForecastList &forecasts() = 0;

    // W as last read ("CERCA 90" or readDetectionWheel()).
    virtual int detectionWheel() const = 0;
    // Reads the wheel list "Ruota" into W and returns it (commands that start from the
    // list's current choice).
    virtual int readDetectionWheel() = 0;
    // RE: the reference bar's value.
    virtual int referenceDraw() const = 0;
    // N: "N° Casi" as the last "CERCA 90" read it (0 before the first search).
    virtual int requestedCases() const = 0;
    // Position flags as last read from the labels "1".."5".
    virtual WorkbenchPositions positions() const = 0;
    // Reads the position labels now and returns them.
    virtual WorkbenchPositions readPositions() = 0;

    // Green cells of the (hidden) play-wheel strip, wheel 0..10.
    virtual PlayWheels playWheels() const = 0;
    // Writes the strip into the shared wheel flags 0..10 and returns it, as every
    // command that plays the forecasts does first.
    virtual PlayWheels takePlayWheels() = 0;

    // The number board of "Selezione libera" (a class of numbers can be shown on it).
    virtual NumberBoard *numberBoard() = 0;
    // The case grid "FgV" and the month list "Mensile" of the window.
    virtual FlexGrid *caseGrid() = 0;
    virtual QComboBox *monthlyList() = 0;

    // Adds a candidate of the precursor searches (sorte 1 for one number, else 2) under
    // the window's add rules, then verifies. Silent refusal; true when added.
    virtual bool addCandidate(const ForecastCandidate &candidate) = 0;
    // "Copia tabella" / "Stampa grid" of the case grid.
    virtual void copyCaseGrid() = 0;
    virtual void printCaseGrid() = 0;

    // The registry that shows the windows the workbench fills; null without one.
    virtual WindowRegistry *windows() = 0;
    // Reads the Colpi list into the shared playCount and returns it (the commands that
    // start from the list's current choice).
    virtual int readPlayCount() = 0;
    // Brings the lower tabs to "Selezione libera", where the number board stands.
    virtual void showBoardTab() = 0;
};

// A page of the workbench that hears of the window's events.
class WorkbenchPage {
public:
    virtual ~WorkbenchPage() = default;
    // "CERCA 90" listed new cases (possibly none).
    virtual void casesListed() {}
    // A verification ran (the case rows and the forecast list were redrawn).
    virtual void forecastsVerified() {}
    // A removal left fewer positive cases than asked for: the check listing is rebuilt.
    virtual void checksOutdated() {}
};

}  // namespace qv
