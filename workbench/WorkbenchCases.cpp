#include "workbench/WorkbenchCases.h"

#include "analysis/CaseSearch.h"

namespace qv {

CaseList listWorkbenchCases(const DrawTable &table, const WorkbenchSearch &search)
{
    CaseSearchSettings settings;
    settings.referenceDraw = search.referenceDraw;
    settings.detectionWheel = search.detectionWheel;
    settings.playWheels = 1U << search.detectionWheel;
    settings.positions = search.positions;
    settings.requestedCases = search.requestedCases;
    settings.playCount = search.playCount;
    settings.avoidOverlaps = false;
    CaseList cases = ListSignalCases(table, settings);
    // The window's values hold even when nothing was found.
    cases.requestedCases = search.requestedCases;
    cases.playCount = search.playCount;
    cases.detectionWheel = search.detectionWheel;
    cases.referenceDraw = search.referenceDraw;
    return cases;
}

}  // namespace qv
