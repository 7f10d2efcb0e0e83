#include "workbench/WorkbenchMonitorFeed.h"

#include "workbench/WorkbenchForecasts.h"

#include "core/DrawBounds.h"

#include <algorithm>

namespace qv {

MonitorFeed workbenchMonitorFeed(const CaseList &cases, const ForecastList &forecasts, int wheel, int referenceDraw,
                                 int playCount)
{
    MonitorFeed feed;
    // No window is longer than an archive can be and case draws are held, so e - C never
    // overflows.
    playCount = clampCount(playCount);
    feed.wheel = clampWheel(wheel);
    feed.referenceDraw = referenceDraw;
    feed.playCount = playCount;
    for (const CaseRecord &c : cases.cases) {
        const int d = clampCaseDraw(c.draw);
        feed.cases.push_back({d, d - playCount, c.covered ? MonitorCaseMark::Marked : MonitorCaseMark::None});
    }
    for (const Forecast &f : forecasts.items()) {
        if (!f.played())
            continue;
        MarkerSet set;
        set.numbers = forecastNumbers(f);
        set.minimumHits = f.sorte;
        feed.markers.push_back(std::move(set));
    }
    return feed;
}

}  // namespace qv
