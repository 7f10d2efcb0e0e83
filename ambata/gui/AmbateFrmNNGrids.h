#pragma once

#include "ambata/NinetyDelayDistribution.h"
#include "ambata/NinetyLastDelays.h"
#include "ambata/NinetyStats.h"
#include "ambata/NinetyWheelList.h"

namespace qv {

class FlexGridModel;

// The grids of the "Tutto sul 90" window: their design at load and how a result is
// written into them. The colours of the marks the computations set are chosen here
// and nowhere else.
namespace AmbateFrmNNGrids {

// Columns of the main table "fg2".
namespace MainCol {
enum : int { Wheel, CurrentDelay, CurrentDate, MaxDelay, MaxDate, Presences, Frequency, Margin, Valid, Count };
}
// Columns of "FG1", the occurrences of one wheel, and of "fg3", its delay histogram.
namespace OccurrenceCol {
enum : int { Date, Draw, Delay };
}
namespace HistogramCol {
enum : int { Delay, Presences };
}
// Columns of "FgUna": the five numbers of the draw follow the date.
namespace ListCol {
enum : int { Wheel, Draw, Date, FirstNumber, Delay = FirstNumber + kPositions };
}
// Columns of "Fg5", one row per position.
namespace PositionCol {
enum : int { Position, Presences, Share };
}
// Columns of "FgZ": the last ten delays follow the span.
namespace DelayCol {
enum : int { Wheel, Current, Span, FirstDelay };
}

// The main table "fg2" as the load leaves it: headers, widths, centred columns.
void setUpMainTable(FlexGridModel &g);
// "ELABORA": the table rebuilt with 20 rows, wheel rows 1..11, "Selezionate" in row 13,
// "Tutte" in row 15, with marks and column tints.
void fillMainTable(FlexGridModel &g, const NinetyStats &stats);

// "FG1" (occurrences) and "fg3" (delay histogram).
void setUpDistributionGrids(FlexGridModel &occurrences, FlexGridModel &histogram);
void fillDistribution(FlexGridModel &occurrences, FlexGridModel &histogram, const DelayDistribution &dist);

// "FgUna", the draws of one wheel; with delays for "ELENCO 90", without for the count
// of the 90 in the five positions.
void setUpWheelList(FlexGridModel &g);
void fillWheelList(FlexGridModel &g, const NinetyWheelList &list, bool withDelays);

// "Fg5", the count of the 90 at each position.
void setUpPositionCounts(FlexGridModel &g);
void fillPositionCounts(FlexGridModel &g, const NinetyWheelList &list);

// "FgZ", the current delay and last ten delays of each wheel.
void setUpLastDelays(FlexGridModel &g);
void fillLastDelays(FlexGridModel &g, const LastDelays &delays);

}  // namespace AmbateFrmNNGrids

}  // namespace qv
