#pragma once

#include "analysis/MonitorFeed.h"

namespace qv {

class WindowRegistry;

// The space-metric monitor as its feeders see it. The monitor window implements it; a
// feeder reaches it through the window registry with feedMonitor and never includes
// the monitor's own headers.
class MonitorTarget {
public:
    virtual ~MonitorTarget() = default;
    // Rebuilds the strips from the feed (moving the main window's two bars) and shows
    // them; a feed without cases shows an empty monitor and says so.
    virtual void feed(const MonitorFeed &feed) = 0;
};

// Opens the monitor window (or takes the open one), feeds it and brings it to the
// front. False when no monitor is registered.
bool feedMonitor(WindowRegistry &windows, const MonitorFeed &feed);

}  // namespace qv
