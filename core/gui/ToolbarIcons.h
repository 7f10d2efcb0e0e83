#pragma once

#include <QIcon>

namespace qv {

// The pictures of the main window's window buttons, drawn rather than taken from the
// icon theme so that each one shows what its window does, in strong colours on any
// theme. The disabled look is the same picture in pale grey.
enum class ToolbarIcon {
    Archive,            // a database drum
    Spy,                // a magnifying glass
    Cycles,             // a circular arrow
    Last360,            // a map of cells, some of them marked
    AmbataMethod,       // a wand with a star
    AllAbout90,         // a bar chart
    WheelCombinations,  // three linked wheels
    AbsentNumbers,      // an hourglass: numbers long awaited
    PivotAmbo,          // two balls side by side: an ambo
    MiniDrawList,       // a sheet of draw rows
};

QIcon toolbarIcon(ToolbarIcon icon);

}  // namespace qv
