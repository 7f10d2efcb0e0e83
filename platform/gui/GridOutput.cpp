#include "platform/gui/GridOutput.h"

#include "platform/gui/FlexGrid.h"
#include "platform/gui/GridPrinter.h"
#include "platform/gui/Prompter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>

namespace qv {

namespace {
constexpr int kDefaultMarginTwips = 720;

double twipsToPoints(int twips)
{
    return (twips < 0 ? kDefaultMarginTwips : twips) / 20.0;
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
    if (orientation == Orientation::Portrait)
        printer.setPageOrientation(QPageLayout::Portrait);
    else if (orientation == Orientation::Landscape)
        printer.setPageOrientation(QPageLayout::Landscape);
    const double lr = twipsToPoints(marginLRTwips), tb = twipsToPoints(marginTBTwips);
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
        if (!Prompter::instance().printDialog(printer))
            return false;
    } else if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) {
        // No printer installed: a print that went nowhere would look like success.
        QString name = documentName.isEmpty() ? QStringLiteral("Stampa") : documentName;
        name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("-"));
        name += QStringLiteral(".pdf");
        const auto file = Prompter::instance().saveFile(QStringLiteral("Salva la stampa come PDF"), name,
                                                        QStringLiteral("Documento PDF (*.pdf)"));
        if (!file)
            return false;
        printer.setOutputFileName(*file);
    }
    return printGridTo(printer, grid, documentName) > 0;
}

}  // namespace qv
