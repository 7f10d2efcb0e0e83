/*
 * Sends a FlexGrid to the clipboard or to a printer. PrintGrid sets up a QPrinter through
 * setUpGridPrinter, then either shows the print dialog or, when the default output is PDF with no
 * file name, asks for a PDF file. A PDF file is rendered in memory by printToPdfFile and written
 * in one call; any other output is printed through printGridTo. Both printing paths build a
 * GridPrinter over the grid.
 */
#include "platform/gui/GridOutput.h"

#include "platform/files/FileWriter.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/GridPrinter.h"
#include "platform/gui/Prompter.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>

namespace qv {

namespace {
constexpr int kDefaultMarginTwips = 720;

double twipsToPoints(int twips)
{
    // A negative value takes the default; twips are twentieths of a point, so the default 720
    // gives 36 points and 1440 gives 72.
    return (twips < 0 ? kDefaultMarginTwips : twips) / 20.0;
}

// A PDF file is made in memory, on the printer's pages, and written whole: the printer
// would write it straight into the file and cut it silently on a full disk, over an
// older file of that name.
bool printToPdfFile(const QPrinter &printer, FlexGrid &grid, const QString &documentName)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives only in this inner block, so its work on the buffer is over before the
        // buffer's bytes are read below.
        QPdfWriter pdf(&buffer);
        pdf.setResolution(printer.resolution());
        pdf.setPageLayout(printer.pageLayout());
        pdf.setTitle(printer.docName());
        pdf.setCreator(printer.creator());
        // No pages printed means nothing is written, and a file of that name stays as it was.
        if (GridPrinter(grid, documentName).print(pdf) == 0)
            return false;
    }
    const FileWriteResult written = writeWholeFile(printer.outputFileName(), buffer.data());
    if (!written.ok) {
        // A failed write is reported with the writer's own message, and the call returns false.
        Prompter::instance().message(written.message, QStringLiteral("Stampa"), MsgIcon::Critical);
        return false;
    }
    return true;
}
}  // namespace

void CopyGridToClipboard(const FlexGrid &grid)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(grid.grid()->clipText());
}

void setUpGridPrinter(QPrinter &printer, const QString &documentName, Orientation orientation, int marginLRTwips,
                      int marginTBTwips)
{
    printer.setDocName(documentName.isEmpty() ? QStringLiteral("Quirvale") : documentName);
    // Orientation::Printer sets nothing, so the printer keeps its own orientation.
    if (orientation == Orientation::Portrait)
        printer.setPageOrientation(QPageLayout::Portrait);
    else if (orientation == Orientation::Landscape)
        printer.setPageOrientation(QPageLayout::Landscape);
    const double lr = twipsToPoints(marginLRTwips), tb = twipsToPoints(marginTBTwips);
    // The same margin goes on both sides and on top and bottom, given in points.
    printer.setPageMargins(QMarginsF(lr, tb, lr, tb), QPageLayout::Point);
}

int printGridTo(QPrinter &printer, FlexGrid &grid, const QString &documentName)
{
    GridPrinter job(grid, documentName);
    return job.print(printer);
}

bool PrintGrid(FlexGrid &grid, const QString &documentName, bool showDialog, Orientation orientation, int marginLRTwips,
               int marginTBTwips)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpGridPrinter(printer, documentName, orientation, marginLRTwips, marginTBTwips);
    if (showDialog) {
        // Cancel returns false before anything is printed.
        if (!Prompter::instance().printDialog(printer))
            return false;
    } else if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) {
        // No printer installed: a print that went nowhere would look like success.
        QString name = documentName.isEmpty() ? QStringLiteral("Stampa") : documentName;
        // Characters not allowed in file names become '-', so "Saldi 1/2" suggests "Saldi
        // 1-2.pdf".
        name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("-"));
        name += QStringLiteral(".pdf");
        const auto file = Prompter::instance().saveFile(QStringLiteral("Salva la stampa come PDF"), name,
                                                        QStringLiteral("Documento PDF (*.pdf)"));
        // No file chosen prints nothing and returns false.
        if (!file)
            return false;
        printer.setOutputFileName(*file);
    }
    // A PDF file chosen in the dialog takes this path too, so it is written whole as well.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return printToPdfFile(printer, grid, documentName);
    // A printer that could not be started prints 0 pages and gives false.
    return printGridTo(printer, grid, documentName) > 0;
}

}  // namespace qv
