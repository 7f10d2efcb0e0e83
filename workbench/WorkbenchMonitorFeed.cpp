#include "workbench/WorkbenchMonitorFeed.h"

#include "workbench/WorkbenchForecasts.h"

namespace qv {

MonitorFeed workbenchMonitorFeed(const CaseList &cases, const ForecastList &forecasts, int wheel, int referenceDraw,
                                 int playCount)
{
    MonitorFeed feed;
    feed.wheel = wheel;
    feed.referenceDraw = referenceDraw;
    feed.playCount = playCount;
    for (const CaseRecord &c : cases.cases)
        feed.cases.push_back({c.draw, c.draw - playCount, c.covered ? MonitorCaseMark::Marked : MonitorCaseMark::None});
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
