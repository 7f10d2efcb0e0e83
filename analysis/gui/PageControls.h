#pragma once

#include "platform/gui/Buttons.h"

#include "analysis/CaseViews.h"
#include "analysis/CaseWindows.h"
#include "analysis/ForecastList.h"
#include "platform/gui/FlexGrid.h"

#include <QString>
#include <QStringList>
#include <QStyle>

#include <vector>

class QComboBox;
class QPushButton;
class QWidget;

namespace qv {

class AppState;

// The small pieces the analysis windows build their pages from: buttons and
// lists named as the window's controls, result grids with their header row, and the
// play wheels as each command reads them.

// A button with a caption; a button without one shows the icon and carries its
// tooltip as its accessible name.
inline QPushButton *pageButton(const QString &name, const QString &caption, const QString &tip = {},
                               QStyle::StandardPixmap icon = QStyle::SP_DialogApplyButton)
{
    return commandButton(name, caption, tip, icon);
}

// A drop-down list the user can only pick from, with the given entry chosen.
QComboBox *pickList(const QString &name, const QStringList &items, int chosen);
// "first" .. "last" as list entries.
QStringList numberItems(int first, int last);
// The "N° Casi" list of the case windows: 5 .. `most` cases with 12 chosen; what the list
// held before goes.
void fillCaseCounts(QComboBox *list, int most);
// Chooses `cases` in a list that fillCaseCounts filled.
void chooseCaseCount(QComboBox *list, int cases);

// The case windows' frame: the settings band on top and, filling the rest, the case area
// over the lower area, the two sharing the height and neither collapsing.
void layOutCaseWindow(QWidget *window, QWidget *settings, QWidget *cases, QWidget *lower);

// A result grid with one header row, the given header texts and fixed columns, every
// column centred.
FlexGrid *resultGrid(const QString &name, const QStringList &headers, int fixedCols, QWidget *parent);
// Drops every row below the header; the rows that come next are shown from the top.
void keepHeaderOnly(FlexGrid *grid);

// Replaces the rows below the header by one row per item, in one repaint:
// fill(model, gridRow, item) writes row gridRow (1 = the first below the header).
template <class Item, class Fill> void fillRows(FlexGrid *grid, const std::vector<Item> &items, Fill fill)
{
    FlexGridModel *m = grid->grid();
    FlexGridModel::Batch batch(*m);
    keepHeaderOnly(grid);
    m->setRows(m->fixedRows() + static_cast<int>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i)
        fill(*m, m->fixedRows() + static_cast<int>(i), items[i]);
}

// Commands that read a window's play-wheel strip first write it to the shared
// play-wheel flags, then run on those wheels.
PlayWheels takeStripWheels(const PlayWheels &strip, AppState &state);
// Marks on a wheel strip where the reference draw holds the 90: the wheel's caption in
// bold, red at a ticked position, blue at another one, black where it has no 90.
void markStripNinety(FlexGridModel &strip, const ReferenceDisplay &display);
// The shared play-wheel flags as the strip, the case listing or another window last
// wrote them (the group counts, the board forecast and the presences read these).
PlayWheels sharedPlayWheels(const AppState &state);

// Says through the prompter why a command counted nothing: its list of cases holds more
// window draws than any window asks for (the refusal a computation handed back). The
// command shows its empty result all the same, so no earlier one is read as the answer.
// True when there was a refusal to tell.
bool tellCaseListRefusal(const QString &refusal);
// After an add to a forecast list: a list of cases too long to count on is told, the
// other refusals stay silent.
void tellAddRefusal(AddRefusal refusal);

}  // namespace qv
