#pragma once

#include "analysis/CaseRecord.h"
#include "analysis/ForecastList.h"
#include "analysis/MonitorFeed.h"

namespace qv {

// What "MONITOR SPAZIOMETRICO" hands the space-metric monitor: the listed cases with
// their positive marks, the wheel W chosen now, the reference draw as the bar stands,
// the current Colpi, and one marker set per forecast of the list (active or not) with
// its Sorte as the minimum. A forecast without a sorte plays nowhere and marks nothing.
// The play-wheel strip and the precursor labels of the monitor are left as they are. The
// wheel is cut to 0..10 and the Colpi to what an archive can hold.
MonitorFeed workbenchMonitorFeed(const CaseList &cases, const ForecastList &forecasts, int wheel, int referenceDraw,
                                 int playCount);

}  // namespace qv
