#pragma once

#include <QString>

namespace qv::test {

class WindowTour;

// Steps some windows need beyond the ones every tour has; each does what a user does
// and then records a step of the tour.

// A row of a list box (QListWidget) picked with a click.
void chooseRow(WindowTour &tour, const QString &list, int row);
// A value picked in the drop-down of an editable grid cell, as the cell's editor commits it.
void pickInCell(WindowTour &tour, const QString &grid, int row, int col, const QString &text);
// A step that reads what a copy button left on the clipboard: its number of lines, a
// checksum of the whole text and the text itself up to shown characters; the
// clipboard is then emptied.
void readClipboard(WindowTour &tour, int shown = 120);
// The draw deleted from the archive and the draws reloaded, as the archive window's
// deletion does: every later draw moves one place down.
void deleteDraw(WindowTour &tour, int draw);

}  // namespace qv::test
