/*
 * Shows the registry's Monitor window and, when it implements MonitorTarget, hands it the feed;
 * otherwise returns false.
 */
#include "analysis/gui/MonitorTarget.h"

#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"

namespace qv {

bool feedMonitor(WindowRegistry &windows, const MonitorFeed &feed)
{
    auto *target = dynamic_cast<MonitorTarget *>(windows.show(WindowName::Monitor));
    if (!target)
        return false;
    target->feed(feed);
    return true;
}

}  // namespace qv
