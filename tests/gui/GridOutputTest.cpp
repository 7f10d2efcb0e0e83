// Grid output: the clipboard text and printed pages (to PDF files read back as text).
#include "platform/gui/FlexGrid.h"
#include "platform/gui/GridOutput.h"
#include "platform/testing/FakePrompter.h"
#include "tests/support/PdfPages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>

using qv::FlexGrid;
using qv::FlexGridModel;

namespace {
// Rows of texts, row 0 the header: "a|b|c" per row.
void fill(FlexGrid &g, const QStringList &rows)
{
    // The column count comes from the header row alone: "N°|Sorte|Coperti" splits into three
    // parts, so the grid gets 3 columns. The row count is the number of strings given.
    FlexGridModel *m = g.grid();
    m->setCols(static_cast<int>(rows.value(0).split(QLatin1Char('|')).size()));
    m->setRows(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        m->setRowTexts(r, rows[r].split(QLatin1Char('|')));
}

// A grid with a header row and n data rows, a hidden column holding "SEGRETO".
void fillLong(FlexGrid &g, int n)
{
    FlexGridModel *m = g.grid();
    // The batch lives until the function returns, so every change below is made while it is held.
    FlexGridModel::Batch batch(*m);
    m->setCols(5);
    // Row 0 is the header and rows 1..n hold the data.
    m->setRows(n + 1);
    m->setRowTexts(0, {u"Prog"_qs, u"Estrazione"_qs, u"Data"_qs, u"Nascosta"_qs, u"Ritardo"_qs});
    for (int r = 1; r <= n; ++r) {
        // Column 3 always holds "SEGRETO" and is hidden further down, so any page that shows it
        // would mean the hidden column was printed. Column 4 wraps at 90: row 95 gets "5".
        m->setRowTexts(r, {QString::number(r), QStringLiteral("E%1").arg(r), u"22/12/2022"_qs, u"SEGRETO"_qs,
                           QString::number(r % 90)});
        // The third argument runs 0..99 along the rows: row 150 gets 50.
        m->setFlood(r, 4, r % 100, QColor(255, 128, 0));
    }
    m->setColHidden(3, true);
    m->setBackColor(1, 1, Qt::yellow);
}

}  // namespace

class GridOutputTest : public QObject {
    Q_OBJECT
private slots:
    void clipboardText_data()
    {
        QTest::addColumn<QStringList>("rows");
        // "c1" hides column 1 and "r1" hides row 1; an empty value hides nothing.
        QTest::addColumn<QString>("hide");  // "r" or "c" and an index, or empty
        QTest::addColumn<QString>("expected");
        // A single row yields its cells joined by tabs, with no newline at the end.
        QTest::newRow("header only, no newline")
            << QStringList{u"N°|Sorte|Coperti"_qs} << QString() << u"N°\tSorte\tCoperti"_qs;
        // The hidden column is copied all the same, and its empty cell in row 1 shows as two tabs
        // in a row.
        QTest::newRow("hidden column and row still copied")
            << QStringList{u"A|B|C"_qs, u"1||3"_qs, u"4|5|6"_qs} << u"c1"_qs << u"A\tB\tC\n1\t\t3\n4\t5\t6"_qs;
        QTest::newRow("hidden row") << QStringList{u"A|B"_qs, u"x|y"_qs} << u"r1"_qs << u"A\tB\nx\ty"_qs;
    }

    void clipboardText()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, hide);
        FlexGrid g;
        fill(g, rows);
        if (hide.startsWith(QLatin1Char('c')))
            g.grid()->setColHidden(hide.mid(1).toInt(), true);
        else if (hide.startsWith(QLatin1Char('r')))
            g.grid()->setRowHidden(hide.mid(1).toInt(), true);
        // The clipboard is seeded first, so a copy that writes nothing fails the comparison
        // instead of passing on old text.
        QGuiApplication::clipboard()->setText(QStringLiteral("previous"));
        qv::CopyGridToClipboard(g);
        // QTEST compares against the "expected" column of the current data row.
        QTEST(QGuiApplication::clipboard()->text(), "expected");
    }

    void secondCopyReplacesTheFirst()
    {
        FlexGrid a, b;
        fill(a, {u"uno|due"_qs, u"1|2"_qs});
        fill(b, {u"tre"_qs});
        qv::CopyGridToClipboard(a);
        qv::CopyGridToClipboard(b);
        // Only the last copy is left on the clipboard.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("tre"));
    }

    void longGridPrintsOnSeveralPagesWithItsHeaderOnEach()
    {
        QTemporaryDir dir;
        FlexGrid g;
        // 300 data rows are enough to need at least three pages.
        fillLong(g, 300);
        const QString pdf = dir.filePath(QStringLiteral("griglia.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        qv::setUpGridPrinter(printer, u"Numero 90 al 22/12/2022"_qs, qv::Orientation::Portrait, 450, 450);
        const int pages = qv::printGridTo(printer, g, u"Numero 90 al 22/12/2022"_qs);
        // On failure the message shows the page count reached.
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));

        // Extracts the text of each page, one string per page; the count must match what
        // printGridTo reported.
        const QStringList text = qv::test::pdfPages(pdf);
        QCOMPARE(text.size(), pages);
        for (int i = 0; i < pages; ++i) {
            // The header row is repeated on every page, and "Estrazione" is one of its captions.
            QVERIFY2(text[i].contains(QStringLiteral("Estrazione")), qPrintable(QStringLiteral("page %1").arg(i + 1)));
            QVERIFY(text[i].contains(QStringLiteral("Numero 90 al 22/12/2022")));
            // Each footer carries its own number and the total: the second of five pages reads
            // "Pagina 2 di 5".
            QVERIFY(text[i].contains(QStringLiteral("Pagina %1 di %2").arg(i + 1).arg(pages)));
            QVERIFY(!text[i].contains(QStringLiteral("SEGRETO")));  // hidden column left out
        }
        // Every data row is printed once, in order, across the pages.
        const QString all = text.join(QString());
        // The trailing space keeps "E10", "E100" and the like from matching "E1".
        QVERIFY(all.contains(QStringLiteral("E1 ")) && all.contains(QStringLiteral("E300")));
        QVERIFY(all.indexOf(QStringLiteral("E150")) < all.indexOf(QStringLiteral("E151")));
        // A row split or repeated across a page break would show up here as a count other than 1.
        QCOMPARE(all.count(QStringLiteral("E299 ")), 1);
    }

    // A text wider than its cell is cut at the cell's border, and that cut holds for
    // that cell alone: the cells after it and the page number under them are printed.
    void aTextTooWideForItsCellLeavesTheRestOfThePagePrinted()
    {
        QTemporaryDir dir;
        FlexGrid g;
        fill(g, {u"Numero|Nota"_qs, u"1|una nota troppo lunga per la sua colonna stretta"_qs, u"2|breve"_qs});
        // 400 twips is about 0.28 inch, much narrower than the note's text.
        g.grid()->setColWidthTwips(1, 400);
        const QString pdf = dir.filePath(QStringLiteral("tagliata.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        qv::setUpGridPrinter(printer, u"Note"_qs, qv::Orientation::Portrait);
        // Three short rows fit on a single page.
        QCOMPARE(qv::printGridTo(printer, g, u"Note"_qs), 1);
        const QStringList text = qv::test::pdfPages(pdf);
        QCOMPARE(text.size(), 1);
        // "breve" sits in the row after the cut cell, so finding it shows the cut did not stop the
        // rest of the page.
        QVERIFY2(text[0].contains(QStringLiteral("breve")), qPrintable(text[0]));
        // The page number stands in the lowest fifth of the page, past the cut cell.
        const QImage page = qv::test::pdfFirstPageImage(pdf);
        QVERIFY(!page.isNull());
        bool inked = false;
        // This scans only the bottom fifth of the image: for a height of 1000 that is rows
        // 800..999. Any pixel with a gray level under 128 counts as ink, and both loops stop at
        // the first one found.
        for (int y = page.height() * 4 / 5; y < page.height() && !inked; ++y)
            for (int x = 0; x < page.width() && !inked; ++x)
                inked = qGray(page.pixel(x, y)) < 128;
        QVERIFY(inked);
    }

    void landscapeNeedsFewerColumnsBandsThanPortrait()
    {
        // 80 columns of 1.5 cm are far wider than a page, even scaled down: further
        // bands carry the rest, each with the fixed column repeated.
        QTemporaryDir dir;
        FlexGrid g;
        FlexGridModel *m = g.grid();
        m->setCols(80);
        m->setRows(3);
        // Column 0 is fixed, so every column band must repeat it.
        m->setFixedCols(1);
        for (int c = 0; c < 80; ++c) {
            // 850 twips is about 1.5 cm, which puts the 80 columns at roughly 120 cm.
            m->setColWidthTwips(c, 850);
            m->setText(0, c, QStringLiteral("C%1").arg(c));
            m->setText(1, c, QStringLiteral("v%1").arg(c));
        }
        // This runs after the loop, so "Fisso" replaces the "v0" the loop wrote in row 1.
        m->setText(1, 0, QStringLiteral("Fisso"));
        // Each call builds its own printer and PDF file, and returns the page count printGridTo
        // reports.
        auto print = [&](qv::Orientation o, const QString &name) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir.filePath(name));
            qv::setUpGridPrinter(printer, QString(), o);
            return qv::printGridTo(printer, g, QString());
        };
        const int portrait = print(qv::Orientation::Portrait, u"p.pdf"_qs);
        const int landscape = print(qv::Orientation::Landscape, u"l.pdf"_qs);
        QVERIFY(portrait > landscape);
        QVERIFY(landscape >= 2);
        const QStringList text = qv::test::pdfPages(dir.filePath(u"p.pdf"_qs));
        QCOMPARE(text.size(), portrait);
        // "Fisso" on every portrait page shows the fixed column heads each band.
        for (const QString &page : text)
            QVERIFY(page.contains(QStringLiteral("Fisso")));
        // "v79" is in the last column, so finding it shows the final band was printed.
        QVERIFY(text.join(QString()).contains(QStringLiteral("v79")));
    }

    void cancelledPrintDialogPrintsNothing()
    {
        qv::FakePrompter prompter;
        // The prompter answers the print dialog with a refusal.
        prompter.answerPrint(false);
        FlexGrid g;
        fillLong(g, 5);
        QVERIFY(!qv::PrintGrid(g, u"Ultimi ritardi"_qs, true, qv::Orientation::Landscape, 350, 350));
        // Exactly one prompt is shown: the print dialog, which carries the grid's title as its
        // text.
        QCOMPARE(prompter.shown().size(), std::size_t{1});
        QCOMPARE(prompter.shown()[0].kind, qv::FakePrompter::Shown::Print);
        QCOMPARE(prompter.shown()[0].text, QStringLiteral("Ultimi ritardi"));
    }

    void acceptedPrintDialogPrintsWhereTheUserChose()
    {
        QTemporaryDir dir;
        qv::FakePrompter prompter;
        const QString pdf = dir.filePath(QStringLiteral("scelta.pdf"));
        // The prompter accepts the print dialog and names this file as the output.
        prompter.answerPrintToFile(pdf);
        FlexGrid g;
        fillLong(g, 5);
        QVERIFY(qv::PrintGrid(g, QString(), true, qv::Orientation::Printer));
        const QStringList text = qv::test::pdfPages(pdf);
        // Five data rows fit on one page.
        QCOMPARE(text.size(), 1);
        QVERIFY(text[0].contains(QStringLiteral("E5")));
    }

    // A PDF file chosen in the dialog is made apart and written whole; its pages are the
    // ones the printer itself makes: the same size, margins and breaks.
    void printToFileMakesThePagesOfTheDirectPrint()
    {
        QTemporaryDir dir;
        FlexGrid g;
        fillLong(g, 300);
        qv::FakePrompter prompter;
        const QString chosen = dir.filePath(QStringLiteral("scelta.pdf"));
        prompter.answerPrintToFile(chosen);
        // This is the dialog path, and it writes to the chosen file.
        QVERIFY(qv::PrintGrid(g, u"Ritardi"_qs, true, qv::Orientation::Landscape, 1400, 300));

        const QString direct = dir.filePath(QStringLiteral("diretta.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(direct);
        // A direct print with the same title, orientation and numbers, for comparison.
        qv::setUpGridPrinter(printer, u"Ritardi"_qs, qv::Orientation::Landscape, 1400, 300);
        QVERIFY(qv::printGridTo(printer, g, u"Ritardi"_qs) >= 2);
        // Equal lists of page texts mean the same page count and the same breaks.
        QCOMPARE(qv::test::pdfPages(chosen), qv::test::pdfPages(direct));
    }

    void withoutDialogOrPrinterTheUserChoosesAPdfFile()
    {
        // Without this skip, a dialog-less print could reach a real printer.
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("a printer is installed here: printing without a dialog would reach it");
        QTemporaryDir dir;
        qv::FakePrompter prompter;
        FlexGrid g;
        fillLong(g, 5);
        // No file answer has been set yet when this call runs.
        QVERIFY(!qv::PrintGrid(g, u"Previsioni"_qs, false, qv::Orientation::Printer, 450, 450));  // Cancel
        const QString pdf = dir.filePath(QStringLiteral("previsioni.pdf"));
        prompter.answerFile(pdf);
        QVERIFY(qv::PrintGrid(g, u"Previsioni"_qs, false, qv::Orientation::Printer, 450, 450));
        // Both calls together show two prompts, and the second one is a save-file prompt.
        QCOMPARE(prompter.shown().size(), std::size_t{2});
        QCOMPARE(prompter.shown()[1].kind, qv::FakePrompter::Shown::SaveFile);
        QCOMPARE(qv::test::pdfPages(pdf).size(), 1);
    }
};

// Builds the main function that creates the application and runs each private slot in turn.
QTEST_MAIN(GridOutputTest)
#include "GridOutputTest.moc"
