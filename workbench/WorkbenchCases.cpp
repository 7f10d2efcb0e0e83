#include "workbench/WorkbenchCases.h"

#include "analysis/CaseSearch.h"
#include "core/DrawBounds.h"

#include <algorithm>

namespace qv {

CaseList listWorkbenchCases(const DrawTable &table, const WorkbenchSearch &search)
{
    const int wheel = clampWheel(search.detectionWheel);
    // As every case search holds it: no window is longer than an archive can be.
    const int playCount = clampCount(search.playCount);
    CaseSearchSettings settings;
    settings.referenceDraw = search.referenceDraw;
    settings.detectionWheel = wheel;
    settings.playWheels = 1U << wheel;
    settings.positions = search.positions;
    settings.requestedCases = search.requestedCases;
    settings.playCount = playCount;
    settings.avoidOverlaps = false;
    CaseList cases = ListSignalCases(table, settings);
    // The window's values hold even when nothing was found.
    cases.requestedCases = search.requestedCases;
    cases.playCount = playCount;
    cases.detectionWheel = wheel;
    cases.referenceDraw = search.referenceDraw;
    return cases;
}

}  // namespace qv
