// The commands of "Tutto sul 90": each reads the window's controls when it starts,
// asks a computation and writes the result into its grids.

#include "ambata/gui/AmbateFrmNNWindow.h"

#include "ambata/NinetyDelayDistribution.h"
#include "ambata/NinetyLastDelays.h"
#include "ambata/NinetyStats.h"
#include "ambata/NinetyWheelList.h"
#include "ambata/gui/AmbateFrmNNDelayChart.h"
#include "ambata/gui/AmbateFrmNNGrids.h"
#include "analysis/gui/PageControls.h"
#include "core/AppState.h"
#include "core/Tables.h"
#include "core/gui/DrawRangeBars.h"
#include "core/gui/WheelSelectionGrid.h"
#include "platform/gui/FlexGrid.h"

#include <QLabel>

namespace qv {

namespace {

// Every command computes on 90; only the row-click slot reads the stored studied number, which
// onComputeNinetyStats sets to 90 first.
constexpr int kNinety = 90;
// Tint of the wheel row last clicked in the main table.
const QColor kMarkedRow = Palette::SelectYellow;

}  // namespace

// Stores 90 as the studied number before anything else, so later row clicks read it; the
// distribution grids and the chart are emptied because they describe a row of the previous table.
void AmbateFrmNNWindow::onComputeNinetyStats()
{
    const PlayWheels selected = takeStripWheels(m_wheels->selection(), m_state);
    m_state.setWindowValue(studiedNumberKey(), kNinety);

    NinetyStatsInput input;
    input.first = m_range->start();
    input.last = m_range->end();
    input.positions = positionBits();
    input.selectedWheels = wheelBits(selected);

    AmbateFrmNNGrids::fillDistribution(*m_occurrences->grid(), *m_histogram->grid(), DelayDistribution{});
    m_chart->clear();
    const NinetyStats stats = qv::ComputeNinetyStats(index(kNinety), m_state.draws(), input);
    AmbateFrmNNGrids::fillMainTable(*m_main->grid(), stats);
    // Set only after the table is filled; until then onNinetyDelayDistribution ignores clicks.
    m_statsComputed = true;
    // Dates and the combined rows' names are wider than the headers.
    m_main->autoSizeColumns();
}

void AmbateFrmNNWindow::onNinetyDelayDistribution(int row)
{
    FlexGridModel *g = m_main->grid();
    // Only the wheel rows of a computed table have a distribution; the combined rows and
    // an empty table leave everything as it is.
    if (!m_statsComputed || row < 1 || row > kWheelCount)
        return;
    // Whitens column 0 from row 1 to the last row before marking the clicked row, so only one
    // wheel is marked at a time.
    g->setBackColor(1, 0, g->rows() - 1, 0, Palette::White);
    g->setBackColor(row, 0, kMarkedRow);

    // Row 1 is wheel 0: wheel rows 1..kWheelCount map to wheels 0..kWheelCount-1.
    const int wheel = row - 1;
    // Uses the current range and positions, which may differ from those the main table was
    // computed with.
    const DelayDistribution dist = ninetyDelayDistribution(index(studiedNumber()), m_state.draws(), wheel,
                                                           m_range->start(), m_range->end(), positionBits());
    AmbateFrmNNGrids::fillDistribution(*m_occurrences->grid(), *m_histogram->grid(), dist);
    m_chart->setDistribution(dist);
}

void AmbateFrmNNWindow::onListNinetyOnWheel()
{
    const NinetyWheelList list = qv::ListNinetyOnWheel(index(kNinety), m_state.draws(), chosenWheel(), m_range->start(),
                                                       m_range->end(), positionBits());
    AmbateFrmNNGrids::fillWheelList(*m_wheelList->grid(), list, true);
    m_wheelList->autoSizeColumns();
}

void AmbateFrmNNWindow::onCountNinetyByPosition()
{
    const NinetyWheelList list = qv::CountNinetyByPosition(index(kNinety), m_state.draws(), chosenWheel(),
                                                           m_range->start(), m_range->end(), positionBits());
    // The same list fills the wheel list without delay column, the per-position counts and the
    // total label.
    AmbateFrmNNGrids::fillWheelList(*m_wheelList->grid(), list, false);
    m_wheelList->autoSizeColumns();
    AmbateFrmNNGrids::fillPositionCounts(*m_positionCounts->grid(), list);
    m_total->setText(QString::number(list.total));
}

void AmbateFrmNNWindow::onLastTenDelays()
{
    // Only the end of the range reaches the computation; the start bar plays no part here.
    AmbateFrmNNGrids::fillLastDelays(*m_lastDelays->grid(),
                                     qv::LastTenDelays(index(kNinety), m_range->end(), positionBits()));
}

}  // namespace qv
