#pragma once

#include <QString>

class QPrinter;

namespace qv {

class FlexGrid;

// Page orientation of a printed grid; Printer keeps the printer's own setting.
enum class Orientation { Printer, Portrait, Landscape };

// Empties the clipboard, then puts the whole grid on it as plain text: every cell
// from (0, 0), header and hidden cells included, a tab between cells, a newline
// between rows, nothing after the last cell.
void CopyGridToClipboard(const FlexGrid &grid);

// Prints the grid as shown (see GridPrinter) with documentName as the job's name and
// the pages' title. With showDialog the print dialog comes first and Cancel prints
// nothing. Margins are in twips (1/1440 inch); -1 keeps the default of 720 (half an
// inch). Without a dialog and with no printer installed, the user is asked for a PDF
// file instead. A PDF file is written whole or not at all: a failed write is told and
// leaves an older file as it was. Returns true when pages were printed.
bool PrintGrid(FlexGrid &grid, const QString &documentName, bool showDialog, Orientation orientation,
               int marginLRTwips = -1, int marginTBTwips = -1);

// Sets the job name, orientation and margins of a printer as PrintGrid does.
void setUpGridPrinter(QPrinter &printer, const QString &documentName, Orientation orientation, int marginLRTwips = -1,
                      int marginTBTwips = -1);

// Prints the grid on an already configured printer (a PDF file, say); returns the
// number of pages printed, 0 when the printer could not be started.
int printGridTo(QPrinter &printer, FlexGrid &grid, const QString &documentName);

}  // namespace qv
