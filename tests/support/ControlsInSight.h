#pragma once

#include <QStringList>

class QWidget;

namespace qv::test {

// What a user could not see or reach in window at its present size: each named
// control and each caption shown (on the tab pages shown) must lie whole inside the
// window and clear of every other one, and a grid that cannot scroll sideways must show all its
// columns, and a control whose parent has a layout must be placed by it. One line per
// fault; empty when every control is in sight.
QStringList controlsOutOfSight(QWidget *window);

}  // namespace qv::test
