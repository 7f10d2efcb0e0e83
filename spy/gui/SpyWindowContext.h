#pragma once

#include "analysis/CaseWindows.h"
#include "analysis/ForecastList.h"
#include "analysis/CaseRecord.h"

namespace qv {

class AppState;

// What the candidate pages of the spy window ("Ambate", "Ambi", "Formazioni",
// "Selezione", "Numeri") need of the window around them: the last case list, the
// play wheels, the search end rule and the forecast list's add. The window owns all
// of it; the pages read it and add candidates through it.
class SpyWindowContext {
public:
    virtual ~SpyWindowContext() = default;

    virtual AppState &appState() = 0;
    // The cases of the last "ELENCO" (covered flags as the last verification left them).
    virtual CaseList &cases() = 0;
    virtual ForecastList &forecasts() = 0;

    // Green cells of the play-wheel strip, wheel 0..10.
    virtual PlayWheels playWheels() const = 0;
    virtual int referenceDraw() const = 0;
    // The search end the last case list used.
    virtual int searchEnd() const = 0;
    // Recomputes the search end from "Fine ricerca" and the reference draw, stores it
    // and returns it (the pair and triple searches do this before they run).
    virtual int refreshSearchEnd() = 0;
    virtual int requestedCases() const = 0;

    // The sorte the add gives a candidate of two or more numbers (2 after "AMBI" or
    // "2", 3 after "TERNI").
    virtual int searchSorte() const = 0;
    virtual void setSearchSorte(int sorte) = 0;

    // Adds a candidate to the forecast list under the common add contract, then runs
    // the verification when "Verifica automatica" is ticked and redraws the list and
    // the case grid. Refusals are silent; returns whether the forecast was added.
    virtual bool addCandidate(const ForecastCandidate &candidate, int sorte) = 0;
};

// A candidate page: told when "ELENCO" lists new cases, so it empties the results
// that belonged to the previous list.
class SpyCandidatePage {
public:
    virtual ~SpyCandidatePage() = default;
    virtual void casesListed() = 0;
};

}  // namespace qv
